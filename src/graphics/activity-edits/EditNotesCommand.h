#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"

// Replaces the notes of a plan activity as one undo step; an unchanged text still makes one.
template <class TimeT> class EditNotesCommand : public Command
{
public:
    EditNotesCommand(ProjectActivity<TimeT>* activity, const char* text);

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Store(const SimpleString& text);

    DirtyHandler dirty_;
    ProjectActivity<TimeT>* activity_; // not owned
    SimpleString newText_;
    SimpleString oldText_;
};

extern template class EditNotesCommand<Time>;
