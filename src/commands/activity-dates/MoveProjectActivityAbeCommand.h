/*
 * Sets an Abe's day range and the working-day count that goes with it, and puts both back on Undo.
 * The constructor saves the old range, the old count and the flags; Do and Undo then write whole
 * values rather than differences. Each change is announced between Before and After of the aspect.
 */
#pragma once

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/time/WorkingDayWalk.h"

// Gives an Abe a new range and recounts its length from it.
template <class TimeT, class Aspect> class MoveProjectActivityAbeCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;

    // The state to return to is read here, not in Do, so the Abe should not change between
    // construction and Do.
    MoveProjectActivityAbeCommand(ProjectActivityAbe<TimeT>* abe, const Days& range, int ignoreWeekends)
        : Command(PlanKeyOf(abe->GetPlanInstance())), dirty_(*abe),
          task_(abe->GetRow() ? abe->GetRow()->GetItem() : nullptr), abe_(abe), range_(range),
          oldRange_(abe->GetDayRange()), ignoreWeekends_(ignoreWeekends), oldDays_(abe->GetDays())
    {
    }

    int Do() override
    {
        this->Before();
        abe_->SetRange(range_);
        abe_->WorkingDays() = CountWorkingDays(range_, ignoreWeekends_);
        dirty_.Mark();
        PublishEvent(ProjectActivityEvents<TimeT>::MoveAbe(task_, abe_));
        this->After();
        return 1;
    }
    void Undo() override
    {
        this->Before();
        abe_->SetRange(oldRange_);
        abe_->WorkingDays() = oldDays_;
        dirty_.Restore();
        PublishEvent(ProjectActivityEvents<TimeT>::MoveAbe(task_, abe_));
        this->After();
    }
    // Do can simply run again, since it depends only on the stored range and weekend setting.
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    Task* task_;
    // Not owned: the Abe must outlive the command.
    ProjectActivityAbe<TimeT>* abe_;
    Days range_;
    Days oldRange_;
    int ignoreWeekends_;
    int oldDays_;
};
