#include "views/TemplateLeafActivityItemBehaviour.h"

#include "core/Plan.h"
#include "core/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/HideProjectGraphic.h"
#include "graphics/PlanItemPicture.h"
#include "graphics/RemovePertMode.h"
#include "graphics/SetTemplatePertMode.h"
#include "graphics/ShowProjectGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "views/DeleteTemplateActivityAssignmentMenuCommand.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/ProjectModeEvent.h"
#include "views/TemplatePertModeEvent.h"

TemplateLeafActivityItemBehaviour::TemplateLeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep,
                                                                     Plan<TimeSpan>* plan, Task* task)
    : LeafActivityItemBehaviour(view, rep, task), plan_(plan)
{
    AddEntry(new TypedOnEventEntry<TemplateLeafActivityItemBehaviour, ProjectModeEvent>(
        this, &TemplateLeafActivityItemBehaviour::OnProjectMode));
    AddEntry(new TypedOnEventEntry<TemplateLeafActivityItemBehaviour, TemplatePertModeEvent>(
        this, &TemplateLeafActivityItemBehaviour::OnTemplatePertMode));
    GetMenu().Add(new DeleteTemplateActivityAssignmentMenuCommand(plan, task));
    auto* picture =
        new TemplateActivityPicture(plan->GetActivitySchema().FindRow(task), &rep->GetItemIndex());
    rep->SetPicture(new PlanItemPicture(picture, view));
}

void TemplateLeafActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateLeafActivityItem(*this);
}

Structure<Task>* TemplateLeafActivityItemBehaviour::GetTaskStructure()
{
    return &plan_->GetActivitySchema().GetStructure();
}

void TemplateLeafActivityItemBehaviour::OnProjectMode(ProjectModeEvent* event)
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

void TemplateLeafActivityItemBehaviour::OnTemplatePertMode(TemplatePertModeEvent* event)
{
    if (event->GetPlan() != PlanInstanceOf(plan_)) return;
    if (Graphic* picture = GetRep()->GetPicture()) {
        if (event->IsOn()) {
            SetTemplatePertMode set(event->GetProject());
            picture->AcceptAll(&set);
        } else {
            RemovePertMode remove;
            picture->AcceptAll(&remove);
        }
    }
    PublishRedrawItem();
}
