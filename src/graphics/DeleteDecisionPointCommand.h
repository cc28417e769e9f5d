#pragma once

#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"

template <class TimeT> class DecisionPoint;

// Takes a decision point off its activity as one undo step; owns the point while done, and an
// undo puts it back at the end of the activity's list.
template <class TimeT> class DeleteDecisionPointCommand : public Command
{
public:
    explicit DeleteDecisionPointCommand(DecisionPoint<TimeT>* point);
    ~DeleteDecisionPointCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    DecisionPoint<TimeT>* point_;
    int done_ = 0;
};

extern template class DeleteDecisionPointCommand<Time>;
extern template class DeleteDecisionPointCommand<TimeSpan>;
