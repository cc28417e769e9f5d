#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/projects/ProgressRecord.h"

template <class TimeT> class Progress;

// Enters a new progress statement for an activity as one undo step; undo puts back every entered
// value, an empty period too.
template <class TimeT> class EditProgressCommand : public Command
{
public:
    EditProgressCommand(Progress<TimeT>* progress, const ProgressRecord& record);

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Apply(const ProgressRecord& record);

    DirtyHandler dirty_;
    Progress<TimeT>* progress_; // not owned
    ProgressRecord old_;
    ProgressRecord new_;
};

extern template class EditProgressCommand<Time>;
