#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/Singelton.h"

class AcquireEmployeeCataloqueEvent;
class ReleaseEmployeeCataloqueEvent;

// Where a dragged employee row goes: armed while a work-team editor exists, so the row is dragged
// to it; otherwise the duty plan is asked for a row of the employee. Not a counter: one release
// disarms it after any number of acquires.
class DragDropTargetSelector : public EventSubscriber, public Singelton<DragDropTargetSelector>
{
public:
    static DragDropTargetSelector& Instance();

    int IsArmed() const { return armed_; }
    void OnAcquire(AcquireEmployeeCataloqueEvent*) { armed_ = 1; }
    void OnRelease(ReleaseEmployeeCataloqueEvent*) { armed_ = 0; }

private:
    DragDropTargetSelector();
    ~DragDropTargetSelector() override = default;

    int armed_ = 0;
};
