#pragma once

#include "core/Assignment.h"
#include "core/ModelForward.h"
#include "interaction/LimitsImp.h"

// How far an edge of an assigned piece may be dragged: inward up to the other edge, outward as far
// as the open time next to both the piece and its counterpart reaches, since both change together.
// Nothing moves along, so there is nothing to preview.
template <class Row, class Other, class TimeT> class AssignmentResizeLimits : public LimitsImp
{
public:
    // Edge 1 is the start, 0 the end.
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
