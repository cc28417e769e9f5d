#include "allocation/AllocateCommand.h"

#include "allocation/AllocationPass.h"
#include "allocation/RowNumbering.h"
#include "app/settings/Options.h"
#include "commands/composite/PlanChangedEvent.h"
#include "core/catalogues/TurnusCalculator.h"
#include "core/events/EventBus.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/PlanSchema.h"
#include "core/time/Day.h"
#include "platform/win/base/WaitCursor.h"

AllocateCommand<Resource, Task, Time>::AllocateCommand(DutySchema& dutySchema, ActivitySchema& activitySchema,
                                                       const Time& start, const Time& end,
                                                       AllocationPath path)
    : Command(PlanKeyOf(dutySchema.GetPlanInstance())), dutySchema_(dutySchema),
      activitySchema_(activitySchema), start_(start), end_(end), path_(path)
{
}

AllocateCommand<Resource, Task, Time>::~AllocateCommand() = default;

int AllocateCommand<Resource, Task, Time>::Do()
{
    CWaitCursor wait;
    const int timeSlice = GetOptions().GetTimeSlice();
    const int days = WholeDaysBetween(Day<Time>(end_).AsTime(), Day<Time>(start_).AsTime());
    SetStatusProgressText("Allocate");
    BeginStatusProgress(0, 3 * days);

    NumberResources(dutySchema_.GetStructure());
    NumberTasks(activitySchema_.GetStructure());
    BuildRotas(dutySchema_.GetStructure());

    struct PassFlags {
        int partial;
        int equalPeriods;
    };
    for (const PassFlags flags : {PassFlags{0, 1}, PassFlags{0, 0}, PassFlags{1, 0}})
        AllocationPass(dutySchema_, activitySchema_, start_, end_, flags.partial, flags.equalPeriods,
                       dutyRecord_, activityRecord_, timeSlice, path_);

    EndStatusProgress();
    PublishChanged();
    return 1;
}

void AllocateCommand<Resource, Task, Time>::Undo()
{
    CWaitCursor wait;
    // The reverse of the tracking order, which began on the duty side: flags shared by both sides
    // (the plan's) end as they were before the first change.
    activityRecord_.Undo();
    dutyRecord_.Undo();
    PublishChanged();
}

void AllocateCommand<Resource, Task, Time>::Redo()
{
    CWaitCursor wait;
    dutyRecord_.Redo();
    activityRecord_.Redo();
    PublishChanged();
}

void AllocateCommand<Resource, Task, Time>::PublishChanged()
{
    PublishEvent(new PlanChangedEvent(dutySchema_.GetPlanInstance()));
}
