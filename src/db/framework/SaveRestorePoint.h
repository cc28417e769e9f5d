#pragma once

#include "core/framework/ModelForward.h"

#include <functional>
#include <vector>

// What a save changes in memory before it knows whether the database took it: the ids it hands
// to new objects, the modification flags it clears and the lists of removed rows it empties or
// consumes. Taken before a save; Restore puts all of it back after the save's transaction was
// rolled back, so the next save tries everything again.
template <class TimeT> class SaveRestorePoint
{
public:
    SaveRestorePoint(Plan<TimeT>& plan, ProjectList<TimeT>& projects);
    SaveRestorePoint(const SaveRestorePoint&) = delete;
    SaveRestorePoint& operator=(const SaveRestorePoint&) = delete;

    void Restore();

private:
    template <class Row, class Other> void TakeSide(PlanSchema<Row, Other, TimeT>& schema);
    void TakeProjects(ProjectList<TimeT>& projects);
    template <class T> void TakeIdAndFlag(T& object);
    void TakeFlag(class Dirty& object);
    template <class T> void TakeList(T& list);

    std::vector<std::function<void()>> undo_;
};

extern template class SaveRestorePoint<Time>;
extern template class SaveRestorePoint<TimeSpan>;
