#include "views/PlanLeafActivityItemBehaviour.h"

#include "core/Plan.h"
#include "core/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/HideProjectGraphic.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanItemPicture.h"
#include "graphics/RemovePertMode.h"
#include "graphics/SetPlanPertMode.h"
#include "graphics/ShowProjectGraphic.h"
#include "views/DeletePlanActivityAssignmentMenuCommand.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/PlanPertModeEvent.h"
#include "views/ProjectModeEvent.h"

PlanLeafActivityItemBehaviour::PlanLeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep,
                                                             Plan<Time>* plan, Task* task)
    : LeafActivityItemBehaviour(view, rep, task), plan_(plan)
{
    AddEntry(new TypedOnEventEntry<PlanLeafActivityItemBehaviour, ProjectModeEvent>(
        this, &PlanLeafActivityItemBehaviour::OnProjectMode));
    AddEntry(new TypedOnEventEntry<PlanLeafActivityItemBehaviour, PlanPertModeEvent>(
        this, &PlanLeafActivityItemBehaviour::OnPlanPertMode));
    GetMenu().Add(new DeletePlanActivityAssignmentMenuCommand(plan, task));
    auto* picture = new PlanActivityPicture(plan->GetActivitySchema().FindRow(task), &rep->GetItemIndex());
    rep->SetPicture(new PlanItemPicture(picture, view));
}

void PlanLeafActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanLeafActivityItem(*this);
}

Structure<Task>* PlanLeafActivityItemBehaviour::GetTaskStructure()
{
    return &plan_->GetActivitySchema().GetStructure();
}

void PlanLeafActivityItemBehaviour::OnProjectMode(ProjectModeEvent* event)
{
    if (event->GetPlan() != PlanInstanceOf(plan_)) return;
    if (Graphic* picture = GetRep()->GetPicture()) {
        if (event->IsOn()) {
            ShowProjectGraphic show;
            picture->AcceptAll(&show);
        } else {
            HideProjectGraphic hide;
            picture->AcceptAll(&hide);
        }
    }
    PublishRedrawItem();
}

void PlanLeafActivityItemBehaviour::OnPlanPertMode(PlanPertModeEvent* event)
{
    if (Graphic* picture = GetRep()->GetPicture()) {
        if (event->IsOn()) {
            SetPlanPertMode set(event->GetProject());
            picture->AcceptAll(&set);
        } else {
            RemovePertMode remove;
            picture->AcceptAll(&remove);
        }
    }
    PublishRedrawItem();
}
