#pragma once

#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// Picks the line of a plan activity item that a dropped duty piece should be linked to: the
// first open piece, in requirement order and then start order, that overlaps the dropped piece;
// unless all lines may be used, only lines that are still one single piece are searched.
class OpenAssignmentFinder
{
public:
    OpenAssignmentFinder(PlanItem<Task, Resource, Time>* item, Assignment<Resource, Task, Time>* dropped,
                         int allLines);

    // Null when no piece qualifies.
    Assignment<Task, Resource, Time>* Find() const;

private:
    PlanItem<Task, Resource, Time>* item_;
    Assignment<Resource, Task, Time>* dropped_;
    int allLines_;
};
