#pragma once

#include "commands/assignments/AssignmentSnapshot.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

#include <memory>
#include <vector>

// Gives a whole plan item a new period: its open pieces are rebuilt over the new period around the
// assigned ones, which keep their times, and the row files the item under its new start. Undo and
// Redo put back every requirement's pieces as they were, counterparts included. Each step
// publishes the item's move event. A step whose start another item holds, or whose period would
// overlap another item of the row, is refused, the same in every build: it changes nothing, Do
// answers 0, and so does Reapply for a redo that meets it.
template <class Row, class Other, class TimeT> class PlanItemPeriodCommand : public Command
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    ~PlanItemPeriodCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;

    ItemT* GetItem() const { return item_; }

protected:
    explicit PlanItemPeriodCommand(ItemT* item);

    // The period the item gets, asked once per Do.
    virtual Range<TimeT> NewPeriod() const = 0;

private:
    // The period's start is free for the item on its row and no other item meets the period.
    bool CanRefileAt(const Range<TimeT>& period) const;
    // Takes the item out of its row (and its activity) under the start it has now.
    void Unfile();
    // Files it again under its start as it is now.
    void Refile();
    void PublishMove();

    ItemT* item_; // not owned
    std::vector<std::unique_ptr<AssignmentSnapshot<Row, Other, TimeT>>> snapshots_;
    std::unique_ptr<DirtyHandler> dirty_;
    Range<TimeT> fromPeriod_{};
    Range<TimeT> toPeriod_{};
    int done_ = 0;
};

extern template class PlanItemPeriodCommand<Task, Resource, Time>;
extern template class PlanItemPeriodCommand<Resource, Task, Time>;
extern template class PlanItemPeriodCommand<Task, Resource, TimeSpan>;
extern template class PlanItemPeriodCommand<Resource, Task, TimeSpan>;
