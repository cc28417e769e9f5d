#pragma once

#include "allocation/AllocationPath.h"
#include "allocation/AllocationTypes.h"
#include "core/framework/Command.h"

// Automatic allocation over one plan: three passes match, day by day, the free time of the
// employees' duty applications with the open activity requirements and write the matches as linked
// automatic assignments. Undo and Redo put back every requirement the run touched. Only the duty
// side as the proposing side exists.
template <class Row, class Other, class TimeT> class AllocateCommand;

template <> class AllocateCommand<Resource, Task, Time> : public Command
{
public:
    AllocateCommand(DutySchema& dutySchema, ActivitySchema& activitySchema, const Time& start,
                    const Time& end, AllocationPath path = AllocationPath::Indexed);
    ~AllocateCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const DutyChangeRecord& GetDutyRecord() const { return dutyRecord_; }
    const ActivityChangeRecord& GetActivityRecord() const { return activityRecord_; }

private:
    void PublishChanged();

    DutySchema& dutySchema_;
    ActivitySchema& activitySchema_;
    Time start_;
    Time end_;
    AllocationPath path_;
    DutyChangeRecord dutyRecord_;
    ActivityChangeRecord activityRecord_;
};

using DutyAllocateCommand = AllocateCommand<Resource, Task, Time>;
