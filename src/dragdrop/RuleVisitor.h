/*
 * Turns the visit for a graphic's class into one call of the derived visitor's Apply, so that a
 * rule is written once as a template or overload set instead of once per visit. The graphic's
 * Accept picks the visit at run time; the pointer's static type then picks the Apply at compile
 * time. Plan and template graphics are covered side by side, and what Apply returns goes back
 * through Accept unchanged.
 */
#pragma once

#include "graphics/Visitor.h"

// A visitor that puts every graphic a drop rule may be asked of alike: each visit hands the
// graphic, as its own class, to the derived visitor's Apply, which picks the rule by that class.
template <class Derived> class RuleVisitor : public Visitor
{
public:
    // The bodies look alike but can not be merged: in each of them g has a different type, and
    // that type selects the Apply.
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* g) override { return Self().Apply(g); }
    int VisitPlanProjectGraphic(PlanProjectGraphic* g) override { return Self().Apply(g); }
    int VisitTemplateVagtCollapsedGraphic(TemplateVagtCollapsedGraphic* g) override
    {
        return Self().Apply(g);
    }
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* g) override
    {
        return Self().Apply(g);
    }
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* g) override { return Self().Apply(g); }
    int VisitTemplateVagtPicture(TemplateVagtPicture* g) override { return Self().Apply(g); }
    int VisitTemplateActivityCollapsedGraphic(TemplateActivityCollapsedGraphic* g) override
    {
        return Self().Apply(g);
    }
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* g) override
    {
        return Self().Apply(g);
    }
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* g) override { return Self().Apply(g); }
    int VisitTemplateActivityPicture(TemplateActivityPicture* g) override { return Self().Apply(g); }
    int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* g) override { return Self().Apply(g); }
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* g) override { return Self().Apply(g); }
    int VisitPlanVagtGraphic(PlanVagtGraphic* g) override { return Self().Apply(g); }
    int VisitPlanVagtPicture(PlanVagtPicture* g) override { return Self().Apply(g); }
    int VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic* g) override
    {
        return Self().Apply(g);
    }
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* g) override
    {
        return Self().Apply(g);
    }
    int VisitPlanActivityGraphic(PlanActivityGraphic* g) override { return Self().Apply(g); }
    int VisitPlanActivityPicture(PlanActivityPicture* g) override { return Self().Apply(g); }

private:
    // The cast holds only when Derived names the class that inherits from this one. Apply may be
    // private there if this base is a friend, as in TryCanDrop.
    Derived& Self() { return static_cast<Derived&>(*this); }
};
