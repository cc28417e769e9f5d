/*
 * Makes an edit of a constraint's range undoable; the edit is already made when the command is
 * built, so new_ copies the current range and the caller supplies the old one.
 */
#include "graphics/absolute-constraints/EditAbsoluteConstraintCommand.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/ProjectActivity.h"

EditAbsoluteConstraintCommand::EditAbsoluteConstraintCommand(AbsoluteConstraint<Time>* constraint,
                                                             const Range<Day<Time>>& old)
    : Command(PlanKeyOf(constraint->GetActivity()->GetPlanInstance())), dirty_(*constraint),
      constraint_(constraint), new_(*constraint), old_(old)
{
}

void EditAbsoluteConstraintCommand::Changed()
{
    PublishEvent(new PlanProjectActivityChangedEvent(constraint_->GetActivity()));
}

int EditAbsoluteConstraintCommand::Do()
{
    // Do only announces the change, since the range is already in place.
    Changed();
    dirty_.Mark();
    return 1;
}

void EditAbsoluteConstraintCommand::Undo()
{
    // Assigning through the range base replaces the days alone and leaves the constraint's other
    // members as they are.
    static_cast<Range<Day<Time>>&>(*constraint_) = old_;
    Changed();
    dirty_.Restore();
}

void EditAbsoluteConstraintCommand::Redo()
{
    static_cast<Range<Day<Time>>&>(*constraint_) = new_;
    Changed();
    dirty_.Mark();
}
