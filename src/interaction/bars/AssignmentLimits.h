#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/TandemLimits.h"

// The limits of moving one assigned piece together with its counterpart: the open room on either
// side of the piece, narrowed by the open room around the counterpart, which moves the full offset.
template <class Row, class Other, class TimeT> class AssignmentLimits : public TandemLimits<Row, Other, TimeT>
{
public:
    explicit AssignmentLimits(Assignment<Row, Other, TimeT>* assignment);

    // The piece's move, then its counterpart's, by the full offset.
    void AddCommands(LimitsImp::CommandList& list, int minutes) override;

    Assignment<Row, Other, TimeT>* GetAssignment() const { return assignment_; }

private:
    Assignment<Row, Other, TimeT>* assignment_; // not owned
};

extern template class AssignmentLimits<Task, Resource, Time>;
extern template class AssignmentLimits<Resource, Task, Time>;
extern template class AssignmentLimits<Task, Resource, TimeSpan>;
extern template class AssignmentLimits<Resource, Task, TimeSpan>;
