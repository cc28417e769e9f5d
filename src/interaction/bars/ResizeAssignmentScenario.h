#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/Assignment.h"
#include "interaction/bars/ResizeScenarioBase.h"

// Drags one edge of an assigned piece; at the release the piece and its counterpart change by the
// same offsets in one undo step, unless the piece would be shorter than one time slice.
template <class Row, class Other, class TimeT> class ResizeAssignmentScenario : public ResizeScenarioBase
{
public:
    ResizeAssignmentScenario(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* graphic, int x,
                             int y, Assignment<Row, Other, TimeT>* assignment)
        : ResizeScenarioBase(view, activation, graphic, x, y), assignment_(assignment)
    {
    }

    Assignment<Row, Other, TimeT>* GetAssignment() const { return assignment_; }

protected:
    void Commit(int startOffset, int endOffset) override;

private:
    Assignment<Row, Other, TimeT>* assignment_; // not owned
};

extern template class ResizeAssignmentScenario<Task, Resource, Time>;
extern template class ResizeAssignmentScenario<Resource, Task, Time>;
extern template class ResizeAssignmentScenario<Task, Resource, TimeSpan>;
extern template class ResizeAssignmentScenario<Resource, Task, TimeSpan>;
