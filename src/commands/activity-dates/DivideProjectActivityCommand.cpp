/*
 * Swaps an activity for a fresh one in its project and can swap them back. The constructor
 * prepares the new activity and the handlers that remember the flags, Do puts the new activity in
 * the old one's place and hands it the plan items, and Undo and Redo replay that in either
 * direction. The constraint commands are the one part built in Do, so Do has to come before the
 * other two. Both activities exist for the command's whole life; done_ tells the destructor which
 * of them is outside the project.
 */
#include "commands/activity-dates/DivideProjectActivityCommand.h"

#include "commands/activities/ProjectActivityEvents.h"
#include "commands/activity-dates/DivideConstraintCommands.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"

template <class TimeT>
DivideProjectActivityCommand<TimeT>::DivideProjectActivityCommand(ProjectActivity<TimeT>* activity,
                                                                  SharedDividedActivities<TimeT> together)
    : Command(PlanKeyOf(activity->GetPlanInstance())),
      owner_(activity->GetRow() ? activity->GetRow()->GetItem() : nullptr), old_(activity),
      together_(together ? std::move(together) : std::make_shared<DividedActivities<TimeT>>())
{
    // The fresh activity shares the old one's requirements, title and site, but gets no plan items
    // yet; those stay with the old one until Do.
    Project<TimeT>* project = activity->GetProject();
    auto fresh =
        ProjectActivity<TimeT>::ProjectActivityWithRequirements(project, activity->RequirementsRef());
    fresh->TitleRef().Assign(activity->TitleRef());
    fresh->SiteRef().Assign(activity->SiteRef());
    new_ = fresh.release();
    for (const auto& entry : activity->PlanItemsRef())
        items_.push_back({entry.second, std::make_unique<DirtyHandler>(*entry.second)});
    oldDirty_ = std::make_unique<DirtyHandler>(*old_);
    newDirty_ = std::make_unique<DirtyHandler>(*new_);
    // Entered at construction but read only in Do: divides that share one list know each other's
    // activities if all are constructed before the first runs.
    together_->push_back(old_);
    together_->push_back(new_);
}

template <class TimeT> DivideProjectActivityCommand<TimeT>::~DivideProjectActivityCommand()
{
    // The handlers were made on the two activities, so they go while both still exist.
    oldDirty_.reset();
    newDirty_.reset();
    commands_.DeleteForward();
    items_.clear();
    if (!done_) {
        delete new_;
    } else if (old_->GetId() != 0) {
        // Its stored row keeps the part before the plan period.
        old_->GetProject()->GetProjectList()->GetHandedOverActivities().Append(old_);
    } else {
        delete old_;
    }
}

template <class TimeT> void DivideProjectActivityCommand<TimeT>::BuildConstraintCommands()
{
    // Built when the divide runs, from the constraints the activity has then: a divide of its
    // predecessor that ran just before has already replaced the constraint between them, so no
    // constraint is deleted twice.
    AddDivideConstraintCommands(*old_, new_, *together_, commands_);
}

template <class TimeT> void DivideProjectActivityCommand<TimeT>::MoveItemsTo(ProjectActivity<TimeT>* to)
{
    // Goes by the list taken at construction, so the same items move whichever activity holds them
    // now.
    for (ItemHandler& handler : items_) {
        handler.item->ReleaseProjectActivity();
        handler.item->SetProjectActivity(to);
    }
}

template <class TimeT>
void DivideProjectActivityCommand<TimeT>::Announce(ProjectActivity<TimeT>* removed,
                                                   ProjectActivity<TimeT>* added)
{
    PublishEvent(ProjectActivityEvents<TimeT>::Remove(owner_, removed));
    PublishEvent(ProjectActivityEvents<TimeT>::Add(owner_, added));
}

template <class TimeT> int DivideProjectActivityCommand<TimeT>::Do()
{
    Project<TimeT>* project = old_->GetProject();
    BuildConstraintCommands();
    previous_ = nullptr;
    // Must run before the removal, while old_ still has its place. With A, B, C and B divided,
    // previous_ ends as A; with A divided it stays null.
    for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
        if (activity == old_) break;
        previous_ = activity;
    }
    // The release keeps the returned owner from deleting old_, which Undo needs again.
    static_cast<void>(project->RemoveActivity(old_).release());
    project->AddActivity(new_);
    MoveItemsTo(new_);
    for (ItemHandler& handler : items_)
        handler.dirty->Mark();
    static_cast<void>(commands_.DoAll()); // constraint steps do not refuse
    oldDirty_->Mark();
    newDirty_->Mark();
    Announce(old_, new_);
    done_ = 1;
    return 1;
}

template <class TimeT> void DivideProjectActivityCommand<TimeT>::Undo()
{
    MoveItemsTo(old_);
    for (ItemHandler& handler : items_)
        handler.dirty->Restore();
    commands_.UndoAll();
    Project<TimeT>* project = old_->GetProject();
    static_cast<void>(project->RemoveActivity(new_).release());
    // Back at its former place in the project's list.
    project->ActivitiesRef().InsertAfter(previous_, old_);
    oldDirty_->Restore();
    newDirty_->Restore();
    Announce(new_, old_);
    done_ = 0;
}

template <class TimeT> void DivideProjectActivityCommand<TimeT>::Redo()
{
    // Replays the constraint commands built in Do instead of building them anew; previous_ also
    // stays as Do found it.
    Project<TimeT>* project = old_->GetProject();
    static_cast<void>(project->RemoveActivity(old_).release());
    project->AddActivity(new_);
    MoveItemsTo(new_);
    for (ItemHandler& handler : items_)
        handler.dirty->Mark();
    static_cast<void>(commands_.RedoAll()); // constraint steps do not refuse
    oldDirty_->Mark();
    newDirty_->Mark();
    Announce(old_, new_);
    done_ = 1;
}

// The member bodies are in this source file, so another time type needs its own instantiation
// here.
template class DivideProjectActivityCommand<Time>;
