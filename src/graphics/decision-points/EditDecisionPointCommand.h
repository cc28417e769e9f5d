#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>

template <class TimeT> class DecisionPoint;

// Writes edited offsets and text into a decision point as one undo step. A change of the offsets
// takes the point's marker away and puts it back at its new place; a change of the text alone
// tells nobody.
template <class TimeT> class EditDecisionPointCommand : public Command
{
public:
    // Takes the new values, a point of id 0 that never enters a list.
    EditDecisionPointCommand(DecisionPoint<TimeT>* point, DecisionPoint<TimeT>* newValues);
    ~EditDecisionPointCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Apply(const Range<Day<TimeSpan>>& offsets, const SimpleString& text);

    DirtyHandler dirty_;
    DecisionPoint<TimeT>* point_; // not owned
    std::unique_ptr<DecisionPoint<TimeT>> newValues_;
    Range<Day<TimeSpan>> oldOffsets_;
    SimpleString oldText_;
    int offsetsChanged_;
};

extern template class EditDecisionPointCommand<Time>;
extern template class EditDecisionPointCommand<TimeSpan>;
