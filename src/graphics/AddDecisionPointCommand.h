#pragma once

#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"

template <class TimeT> class DecisionPoint;

// Appends a new decision point to the activity it names, as one undo step; owns the point while
// undone.
template <class TimeT> class AddDecisionPointCommand : public Command
{
public:
    explicit AddDecisionPointCommand(DecisionPoint<TimeT>* point);
    ~AddDecisionPointCommand() override;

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

extern template class AddDecisionPointCommand<Time>;
extern template class AddDecisionPointCommand<TimeSpan>;
