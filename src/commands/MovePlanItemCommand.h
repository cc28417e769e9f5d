#pragma once

#include "commands/AssignmentSnapshot.h"
#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"
#include "core/Range.h"

#include <memory>
#include <vector>

// Moves a whole plan item in time by a number of minutes: its open pieces are rebuilt over the new
// period around the assigned ones, which keep their times, and the row files the item under its
// new start. The period moved is the one the item had when the command was made, so assigned
// pieces pushed along before this command runs do not shift it.
template <class Row, class Other, class TimeT> class MovePlanItemCommand : public Command
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    MovePlanItemCommand(ItemT* item, int minutes);
    ~MovePlanItemCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ItemT* GetItem() const { return item_; }
    int GetMinutes() const { return minutes_; }

private:
    // Takes the item out of its row (and its activity) under the start it has now.
    std::unique_ptr<ItemT> Unfile();
    // Files it again under its start as it is now.
    void Refile(std::unique_ptr<ItemT> item);
    void PublishMove();

    ItemT* item_; // not owned
    int minutes_;
    Range<TimeT> period_;
    std::vector<std::unique_ptr<AssignmentSnapshot<Row, Other, TimeT>>> snapshots_;
    std::unique_ptr<DirtyHandler> dirty_;
};

extern template class MovePlanItemCommand<Task, Resource, Time>;
extern template class MovePlanItemCommand<Resource, Task, Time>;
extern template class MovePlanItemCommand<Task, Resource, TimeSpan>;
extern template class MovePlanItemCommand<Resource, Task, TimeSpan>;
