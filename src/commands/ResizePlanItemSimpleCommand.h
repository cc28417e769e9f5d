#pragma once

#include "commands/AssignmentSnapshot.h"
#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"
#include "core/Range.h"

#include <memory>
#include <vector>

// Gives a plan item a new period: its open pieces are rebuilt over the period around the assigned
// ones, which keep their times, and the row files the item under its new start. Only a part of a
// larger change: it is run inside the command the user's gesture records.
template <class Row, class Other, class TimeT> class ResizePlanItemSimpleCommand : public Command
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    ResizePlanItemSimpleCommand(ItemT* item, const Range<TimeT>& period);
    ~ResizePlanItemSimpleCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;

    ItemT* GetItem() const { return item_; }
    const Range<TimeT>& GetNewPeriod() const { return period_; }

private:
    // Takes the item out of its row (and its activity) under the start it has now.
    std::unique_ptr<ItemT> Unfile();
    // Files it again under its start as it is now.
    void Refile(std::unique_ptr<ItemT> item);
    void PublishMove();

    ItemT* item_; // not owned
    Range<TimeT> period_;
    std::vector<std::unique_ptr<AssignmentSnapshot<Row, Other, TimeT>>> snapshots_;
    std::unique_ptr<DirtyHandler> dirty_;
};

extern template class ResizePlanItemSimpleCommand<Task, Resource, Time>;
extern template class ResizePlanItemSimpleCommand<Resource, Task, Time>;
extern template class ResizePlanItemSimpleCommand<Task, Resource, TimeSpan>;
extern template class ResizePlanItemSimpleCommand<Resource, Task, TimeSpan>;
