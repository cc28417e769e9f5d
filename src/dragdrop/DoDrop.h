#pragma once

#include "dragdrop/DropContext.h"
#include "dragdrop/DropRules.h"
#include "graphics/Visitor.h"

class Command;

// The command of dropping the dragged object on the graphic the visitor is applied to, written
// into the result slot (owned by the caller); none where the graphic's class has no rule.
template <class T> class DoDrop : public Visitor
{
public:
    DoDrop(T* payload, const DropContext& context, Command** result)
        : payload_(payload), context_(context), result_(result)
    {
        *result_ = nullptr;
    }

    int VisitTemplateProjectGraphic(TemplateProjectGraphic* g) override { return Make(g); }
    int VisitPlanProjectGraphic(PlanProjectGraphic* g) override { return Make(g); }
    int VisitTemplateVagtCollapsedGraphic(TemplateVagtCollapsedGraphic* g) override { return Make(g); }
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* g) override { return Make(g); }
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* g) override { return Make(g); }
    int VisitTemplateVagtPicture(TemplateVagtPicture* g) override { return Make(g); }
    int VisitTemplateActivityCollapsedGraphic(TemplateActivityCollapsedGraphic* g) override
    {
        return Make(g);
    }
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* g) override
    {
        return Make(g);
    }
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* g) override { return Make(g); }
    int VisitTemplateActivityPicture(TemplateActivityPicture* g) override { return Make(g); }
    int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* g) override { return Make(g); }
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* g) override { return Make(g); }
    int VisitPlanVagtGraphic(PlanVagtGraphic* g) override { return Make(g); }
    int VisitPlanVagtPicture(PlanVagtPicture* g) override { return Make(g); }
    int VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic* g) override { return Make(g); }
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* g) override { return Make(g); }
    int VisitPlanActivityGraphic(PlanActivityGraphic* g) override { return Make(g); }
    int VisitPlanActivityPicture(PlanActivityPicture* g) override { return Make(g); }

private:
    template <class G> int Make(G* graphic)
    {
        *result_ = drop_rules::Make(payload_, graphic, context_);
        return 1;
    }

    T* payload_; // not owned
    const DropContext& context_;
    Command** result_;
};
