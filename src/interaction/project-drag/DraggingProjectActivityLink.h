#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "views/behaviours/DropProjectBehaviour.h"

class CompositeCommand;
class DraggingProjectActivity;
class DraggingProjectActivitySet;
template <class TimeT> class RelativeConstraint;

// A relative constraint between two dragged activities. The passes start at one end and work on
// the other, each link at most once per pass, so that a cycle of constraints ends.
class DraggingProjectActivityLink
{
public:
    using Days = Range<Day<Time>>;

    // Enters itself in the predecessor's successors and the successor's predecessors.
    DraggingProjectActivityLink(DraggingProjectActivitySet* set, DraggingProjectActivity* predecessor,
                                DraggingProjectActivity* successor, RelativeConstraint<TimeSpan>* constraint);
    DraggingProjectActivityLink(const DraggingProjectActivityLink&) = delete;
    DraggingProjectActivityLink& operator=(const DraggingProjectActivityLink&) = delete;

    // Places the other end along the constraint and draws it, then goes on from there.
    void DrawPass(DraggingProjectActivity* from);
    // Places the other end and moves its frame; 1 when it and everything beyond it fit.
    int TestPass(DraggingProjectActivity* from);
    void HidePass(DraggingProjectActivity* from);
    void TogglePass(DraggingProjectActivity* from);

    // The days the end day (placing the predecessor) or the first day (placing the successor)
    // of the activity may take, counted in working days from the other end.
    Days Window(const DraggingProjectActivity* placed) const;

    DraggingProjectActivity* Other(const DraggingProjectActivity* end) const;
    DraggingProjectActivitySet* GetSet() const { return set_; }
    DraggingProjectActivity* GetPredecessor() const { return predecessor_; }
    DraggingProjectActivity* GetSuccessor() const { return successor_; }
    RelativeConstraint<TimeSpan>* GetConstraint() const { return constraint_; }
    int& VisitedRef() { return visited_; }

private:
    DraggingProjectActivitySet* set_;          // not owned
    DraggingProjectActivity* predecessor_;     // not owned
    DraggingProjectActivity* successor_;       // not owned
    RelativeConstraint<TimeSpan>* constraint_; // not owned
    int visited_ = 0;
};
