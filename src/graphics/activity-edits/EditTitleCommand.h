/*
 * Holds the texts from before and after one edit, so that the command can be done, undone and
 * redone without asking for them again.
 */
#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"

// Gives an activity a new title and site as one undo step.
template <class TimeT> class EditTitleCommand : public Command
{
public:
    EditTitleCommand(ProjectActivity<TimeT>* activity, const char* title, const char* site);

    int Do() override;
    void Undo() override;
    // The new texts are fixed at construction, so a second Do gives the same result.
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    // Counts as a change even when the new texts equal the old ones.
    int HasEffect() override { return 1; }

private:
    void Assign(const SimpleString& title, const SimpleString& site);

    DirtyHandler dirty_;
    ProjectActivity<TimeT>* activity_; // not owned
    SimpleString newTitle_;
    SimpleString oldTitle_;
    SimpleString newSite_;
    SimpleString oldSite_;
};

extern template class EditTitleCommand<Time>;
extern template class EditTitleCommand<TimeSpan>;
