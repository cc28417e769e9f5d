#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>

template <class TimeT> class ProjectActivityAbe;

// Adds a newly drawn activity that does not fit its row as an Abe wrapping a new activity;
// owns the Abe, and through it the activity, while undone.
template <class TimeT> class AddProjectActivityAbeCommand : public Command
{
public:
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    AddProjectActivityAbeCommand(RowT* row, Project<TimeT>* project, const Range<Day<TimeT>>& days,
                                 int workingDays);
    ~AddProjectActivityAbeCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivityAbe<TimeT>* GetAbe() const { return abe_; }

private:
    RowT* row_;
    Project<TimeT>* project_;
    ProjectActivityAbe<TimeT>* abe_;
    std::unique_ptr<DirtyHandler> dirty_;
    int done_ = 0;
};

extern template class AddProjectActivityAbeCommand<Time>;
extern template class AddProjectActivityAbeCommand<TimeSpan>;
