#include "views/rows/PlanVagtItemBehaviour.h"

#include "core/events/EventBus.h"
#include "core/events/ModifiedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/bars/IndicateProjectActivityEvent.h"
#include "graphics/bars/ToggleDutyIndicator.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "views/menus/DeletePlanVagtAssignmentMenuCommand.h"
#include "views/menus/DeletePlanVagtItemMenuCommand.h"
#include "views/menus/SelectPlanVagtItemsMenuCommand.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"

PlanVagtItemBehaviour::PlanVagtItemBehaviour(IPlanView* view, PlanItemRep* rep, ActualPlan* plan,
                                             Resource* resource)
    : VagtItemBehaviour(view, rep, resource), plan_(plan)
{
    using Self = PlanVagtItemBehaviour;
    AddEntry(
        new TypedOnEventEntry<Self, IndicateProjectActivityEvent>(this, &Self::OnIndicateProjectActivity));
    AddEntry(new TypedOnEventEntry<Self, ModifiedEvent>(this, &Self::OnModified));
    GetMenu().Add(new DeletePlanVagtAssignmentMenuCommand(plan, resource));
    GetMenu().Add(new DeletePlanVagtItemMenuCommand(plan, resource));
    GetMenu().Add(new SelectPlanVagtItemsMenuCommand(view, rep));
    BuildPlanVagtPicture(view, rep, plan, resource);
}

void PlanVagtItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanVagtItem(*this);
}

Structure<Resource>* PlanVagtItemBehaviour::GetResourceStructure()
{
    return &plan_->GetDutySchema().GetStructure();
}

void PlanVagtItemBehaviour::OnIndicateProjectActivity(IndicateProjectActivityEvent* event)
{
    Indicate(event->GetActivity());
}

// Any change of the plan may have moved the work the marks show: they go.
void PlanVagtItemBehaviour::OnModified(ModifiedEvent*)
{
    Indicate(nullptr);
}

void PlanVagtItemBehaviour::Indicate(ProjectActivity<Time>* activity)
{
    // Only this row puts marks on its picture: where none went on since they all went, a change of
    // the plan has none to take off, the row's many bars need not be walked and the row looks as
    // it did, so it is not painted again either.
    if (!activity && !mayHoldMarks_) return;
    if (GetRep()->GetPicture()) ToggleDutyIndicator(GetRep()->GetPicture(), activity);
    mayHoldMarks_ = activity != nullptr;
    PublishEvent(new RedrawItemEvent(GetView()->GetWindow(), GetRep()->GetRow()));
}
