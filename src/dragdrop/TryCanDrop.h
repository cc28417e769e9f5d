#pragma once

#include "dragdrop/DropAnswer.h"
#include "dragdrop/DropContext.h"
#include "dragdrop/DropRules.h"
#include "graphics/Graphic.h"
#include "graphics/Visitor.h"

// May the dragged object be dropped on the graphic: applied to the graphic at once, the answer
// read afterwards. The graphic's class picks the rule; requirement bars and every graphic without
// a rule leave (0, 0).
template <class T> class TryCanDrop : public Visitor
{
public:
    TryCanDrop(Graphic* graphic, T* payload, const DropContext& context)
        : payload_(payload), context_(context)
    {
        graphic->Accept(this);
    }

    const DropAnswer& GetAnswer() const { return answer_; }

    int VisitTemplateProjectGraphic(TemplateProjectGraphic* g) override { return Ask(g); }
    int VisitPlanProjectGraphic(PlanProjectGraphic* g) override { return Ask(g); }
    int VisitTemplateVagtCollapsedGraphic(TemplateVagtCollapsedGraphic* g) override { return Ask(g); }
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* g) override { return Ask(g); }
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* g) override { return Ask(g); }
    int VisitTemplateVagtPicture(TemplateVagtPicture* g) override { return Ask(g); }
    int VisitTemplateActivityCollapsedGraphic(TemplateActivityCollapsedGraphic* g) override { return Ask(g); }
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* g) override
    {
        return Ask(g);
    }
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* g) override { return Ask(g); }
    int VisitTemplateActivityPicture(TemplateActivityPicture* g) override { return Ask(g); }
    int VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* g) override { return Ask(g); }
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* g) override { return Ask(g); }
    int VisitPlanVagtGraphic(PlanVagtGraphic* g) override { return Ask(g); }
    int VisitPlanVagtPicture(PlanVagtPicture* g) override { return Ask(g); }
    int VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic* g) override { return Ask(g); }
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* g) override { return Ask(g); }
    int VisitPlanActivityGraphic(PlanActivityGraphic* g) override { return Ask(g); }
    int VisitPlanActivityPicture(PlanActivityPicture* g) override { return Ask(g); }

private:
    template <class G> int Ask(G* graphic)
    {
        answer_ = drop_rules::Can(payload_, graphic, context_);
        return 0;
    }

    T* payload_; // not owned
    const DropContext& context_;
    DropAnswer answer_;
};
