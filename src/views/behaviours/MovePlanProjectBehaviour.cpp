#include "views/behaviours/MovePlanProjectBehaviour.h"

#include "commands/plan-items/FreeRefusedPlanItemsCommand.h"
#include "commands/plan-items/RefusedPlanItems.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/DoRemoveMarkDecorator.h"
#include "graphics/projects/PaintGraphicBlack.h"
#include "views/planview/IPlanView.h"

#include <algorithm>

MovePlanProjectBehaviour::MovePlanProjectBehaviour(IPlanView* view, ProjectActivity<Time>* activity,
                                                   ProjectActivityCopyMap* moveData)
    : view_(view), activity_(activity), moveData_(moveData)
{
    Collect(activity_);
    MarkStayingActivities();
}

MovePlanProjectBehaviour::~MovePlanProjectBehaviour()
{
    if (PlanViewPicture* picture = view_ ? view_->GetPicture() : nullptr) {
        DoRemoveMarkDecorator unmark;
        picture->AcceptAll(&unmark);
    }
    // The drop posted the gesture's command before the behaviour goes: a command posted after it,
    // which runs after it, frees what the put-back refused.
    RefusedPlanItems<Time> refused = PutBack();
    if (!refused.IsEmpty() && view_)
        view_->PostCommand(new FreeRefusedPlanItemsCommand<Time>(PlanKeyOf(activity_->GetPlanInstance()),
                                                                 std::move(refused)));
}

RefusedPlanItems<Time> MovePlanProjectBehaviour::PutBack()
{
    // Nothing enters the rows while the gesture lasts; an item whose start was taken all the same
    // stays off the row rather than push the other out, kept in the list answered.
    RefusedPlanItems<Time> refused;
    for (const Taken& taken : taken_)
        static_cast<void>(refused.PutBack(taken.row, taken.item));
    taken_.clear();
    return refused;
}

CompositeCommand* MovePlanProjectBehaviour::GetCommand()
{
    if (!command_) command_ = new ProjectCompositeCommand<Time>(activity_->GetProject());
    return command_;
}

bool MovePlanProjectBehaviour::IsMoving(const ProjectActivity<Time>* activity) const
{
    return std::find(moving_.begin(), moving_.end(), activity) != moving_.end();
}

// Depth first, predecessors before successors; each constraint is followed once, and an activity
// that refuses to move ends the walk along that path.
void MovePlanProjectBehaviour::Collect(ProjectActivity<Time>* activity)
{
    if (activity != activity_ && !activity->CanMove()) return;
    if (IsMoving(activity)) return;
    moving_.push_back(activity);
    TakeOutItems(activity);
    for (const auto* list : {&activity->IncomingRef(), &activity->OutgoingRef()}) {
        for (RelativeConstraint<Time>* constraint : *list) {
            int& seen = visited_[constraint];
            if (seen) continue;
            seen = 1;
            Collect(constraint->GetLhs() == activity ? constraint->GetRhs() : constraint->GetLhs());
        }
    }
}

void MovePlanProjectBehaviour::TakeOutItems(ProjectActivity<Time>* activity)
{
    Row* row = activity->GetRow();
    if (!row) return;
    for (const auto& entry : activity->PlanItemsRef()) {
        Item* item = entry.second;
        const Time start = item->GetPeriod().From();
        // Only the activity's own item leaves the index; another one under that start stays.
        if (row->Find(start) != item) continue;
        static_cast<void>(row->Remove(start).release());
        item->MarkHeld();
        taken_.push_back(Taken{row, item});
    }
}

void MovePlanProjectBehaviour::MarkStayingActivities()
{
    PlanViewPicture* picture = view_ ? view_->GetPicture() : nullptr;
    if (!picture) return;
    for (ProjectActivity<Time>* other : activity_->GetProject()->GetActivities())
        if (!IsMoving(other)) PaintGraphicBlack(picture, other);
}
