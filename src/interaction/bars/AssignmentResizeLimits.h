#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/LimitsImp.h"

template <class Row, class Other, class TimeT> class Assignment;

// The limits of dragging one edge of an assigned piece: the edge may cut the piece down to nothing
// on the inner side and take over as much open time outside as the piece and its counterpart both
// have there. Nothing moves along, so there is nothing to preview or to add.
template <class Row, class Other, class TimeT> class AssignmentResizeLimits : public LimitsImp
{
public:
    // edge: 1 the start, 0 the end.
    AssignmentResizeLimits(Assignment<Row, Other, TimeT>* assignment, int edge);

    void Preview(int) override {}
    void Reset() override {}
    void AddCommands(CommandList&, int) override {}

    Assignment<Row, Other, TimeT>* GetAssignment() const { return assignment_; }

private:
    Assignment<Row, Other, TimeT>* assignment_; // not owned
};

extern template class AssignmentResizeLimits<Task, Resource, Time>;
extern template class AssignmentResizeLimits<Resource, Task, Time>;
extern template class AssignmentResizeLimits<Task, Resource, TimeSpan>;
extern template class AssignmentResizeLimits<Resource, Task, TimeSpan>;
