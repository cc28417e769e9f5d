#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPoint;

// Moves a decision window by whole days as one undo step. A window moved earlier keeps its length;
// one moved later keeps it until its end reaches the day before the activity's end, and from there
// shortens. The point's marker is taken away and put back at its new place.
template <class TimeT> class MoveDecisionPointCommand : public Command
{
public:
    // dayShift: the days by which the window moves earlier (negative: later).
    MoveDecisionPointCommand(DecisionPoint<TimeT>* point, int dayShift);

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    int GetFirstShift() const { return firstShift_; }
    int GetSecondShift() const { return secondShift_; }

private:
    void Shift(int sign);

    DirtyHandler dirty_;
    DecisionPoint<TimeT>* point_; // not owned
    int firstShift_;
    int secondShift_;
};

extern template class MoveDecisionPointCommand<Time>;
extern template class MoveDecisionPointCommand<TimeSpan>;
