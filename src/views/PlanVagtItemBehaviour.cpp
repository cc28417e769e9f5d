#include "views/PlanVagtItemBehaviour.h"

#include "core/ActualPlan.h"
#include "core/EventBus.h"
#include "core/ModifiedEvent.h"
#include "core/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/IndicateProjectActivityEvent.h"
#include "graphics/RowPictureBuilders.h"
#include "graphics/ToggleDutyIndicator.h"
#include "views/DeletePlanVagtAssignmentMenuCommand.h"
#include "views/DeletePlanVagtItemMenuCommand.h"
#include "views/IPlanView.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/RedrawItemEvent.h"
#include "views/SelectPlanVagtItemsMenuCommand.h"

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
