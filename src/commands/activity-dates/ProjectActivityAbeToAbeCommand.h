/*
 * Moves an Abe between rows by one shared routine, Place, which Do runs forwards and Undo runs
 * with the rows swapped and the old range. Each run is enclosed by the Aspect's Before and After,
 * with the dirty state marked or restored before After.
 */
#pragma once

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "commands/structure/TaskOfRow.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/plan/PlanSchemaRow.h"

// Moves a dropped Abe that found no free day to its new row and range; it stays an Abe.
template <class TimeT, class Aspect> class ProjectActivityAbeToAbeCommand : public Command, public Aspect
{
public:
    using Days = Range<Day<TimeT>>;
    using RowT = PlanSchemaRow<Task, Resource, TimeT>;

    // The row and range to return to are read here, so the Abe must still be in its old place at
    // construction.
    ProjectActivityAbeToAbeCommand(ProjectActivityAbe<TimeT>* abe, RowT* target, const Days& range)
        : Command(PlanKeyOf(abe->GetPlanInstance())), dirty_(*abe), abe_(abe), oldRow_(abe->GetRow()),
          target_(target), range_(range), oldRange_(abe->GetDayRange())
    {
    }

    int Do() override
    {
        this->Before();
        Place(oldRow_, target_, range_);
        dirty_.Mark();
        this->After();
        return 1;
    }
    void Undo() override
    {
        this->Before();
        Place(target_, oldRow_, oldRange_);
        dirty_.Restore();
        this->After();
    }
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Place(RowT* from, RowT* to, const Days& range)
    {
        // Published before the setters, so that listeners to the removal still find the Abe with
        // its former row and range.
        PublishEvent(ProjectActivityEvents<TimeT>::RemoveAbe(TaskOfRow(from), abe_));
        abe_->SetRange(range);
        abe_->SetRow(to);
        PublishEvent(ProjectActivityEvents<TimeT>::AddAbe(TaskOfRow(to), abe_));
    }

    DirtyHandler dirty_;
    ProjectActivityAbe<TimeT>* abe_;
    RowT* oldRow_;
    RowT* target_;
    Days range_;
    Days oldRange_;
};
