#pragma once

#include "core/framework/ModelForward.h"
#include "dragdrop/DragingProjectActivity.h"
#include "interaction/gestures/Scenario.h"

// Drags one project activity: a plan activity to a new date or row (kind 12), or a template
// activity, which carries its whole template project (kind 13). The record is the drag's payload.
template <class TimeT> class DragProjectActivityScenario : public Scenario
{
public:
    // x and y are the press point in the view's client coordinates.
    DragProjectActivityScenario(IPlanView* view, ScenarioActivated* activation,
                                ProjectActivity<TimeT>* activity, int x, int y);

    // Runs the whole drag and answers 0.
    int Begin(UINT flags, int x, int y) override;

    const DragingProjectActivity<TimeT>& GetRecord() const { return record_; }
    int GetKind() const;

private:
    ProjectActivity<TimeT>* activity_; // not owned
    DragingProjectActivity<TimeT> record_;
};

// The days from the activity's first day to the day under the press point of the view.
template <class TimeT>
int GrabOffsetOf(IPlanView* view, const ProjectActivity<TimeT>& activity, int x, int y);

extern template class DragProjectActivityScenario<Time>;
extern template class DragProjectActivityScenario<TimeSpan>;
