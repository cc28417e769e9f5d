#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"

template <class TimeT> class DecisionPoint;

// Joins a dropped decision point into the point it was dropped on, as one undo step: the receiving
// point keeps its bounds and gets the dropped point's text on a line of its own; the dropped point
// leaves its activity and is the command's while the command is done. Undo gives it back at the
// end of the activity's list.
template <class TimeT> class MergeDecisionPointCommand : public Command
{
public:
    MergeDecisionPointCommand(DecisionPoint<TimeT>* receiving, DecisionPoint<TimeT>* dropped);
    ~MergeDecisionPointCommand() override;
    MergeDecisionPointCommand(const MergeDecisionPointCommand&) = delete;
    MergeDecisionPointCommand& operator=(const MergeDecisionPointCommand&) = delete;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    DecisionPoint<TimeT>* receiving_; // not owned
    DecisionPoint<TimeT>* dropped_;   // owned while done
    SimpleString savedText_;
    int done_ = 0;
};

extern template class MergeDecisionPointCommand<Time>;
extern template class MergeDecisionPointCommand<TimeSpan>;
