/*
 * Swaps an activity's notes between two texts held by the command. The constructor reads the old
 * text, so it must run before the notes are changed; Do and Undo then go through Store and set or
 * take back the modified mark.
 */
#include "graphics/activity-edits/EditNotesCommand.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"

template <class TimeT>
EditNotesCommand<TimeT>::EditNotesCommand(ProjectActivity<TimeT>* activity, const char* text)
    : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(activity->NotesRef()), activity_(activity),
      newText_(text), oldText_(activity->NotesRef().GetText())
{
}

template <class TimeT> void EditNotesCommand<TimeT>::Store(const SimpleString& text)
{
    activity_->NotesRef().SetText(text.Chars());
    // Comes after SetText, so that listeners read the new text.
    PublishEvent(new PlanProjectActivityChangedEvent(activity_));
}

template <class TimeT> int EditNotesCommand<TimeT>::Do()
{
    Store(newText_);
    dirty_.Mark();
    return 1;
}

template <class TimeT> void EditNotesCommand<TimeT>::Undo()
{
    Store(oldText_);
    dirty_.Restore();
}

template class EditNotesCommand<Time>;
