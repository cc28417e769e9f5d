#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

template <class TimeT> class ProjectActivity;

// Adds a newly drawn activity to a project with one bar per day of the range (working days
// only unless all days are asked for); owns the activity while undone. A bar its row refuses,
// or a range without a counting day, refuses the whole command, which then changes nothing.
template <class TimeT> class AddProjectActivityCommand : public Command
{
public:
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    AddProjectActivityCommand(RowT* row, Project<TimeT>* project, const Range<Day<TimeT>>& days, int allDays);
    ~AddProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivity<TimeT>* GetActivity() const { return activity_; }
    const ChildCommands& GetChildren() const { return children_; }

private:
    DirtyHandler dirty_;
    RowT* row_;
    Project<TimeT>* project_;
    ProjectActivity<TimeT>* activity_;
    ChildCommands children_;
    int done_ = 0;
};

extern template class AddProjectActivityCommand<Time>;
extern template class AddProjectActivityCommand<TimeSpan>;
