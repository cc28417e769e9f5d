#pragma once

#include "core/projects/RelativeConstraint.h"
#include "core/time/CalendarDays.h"

template <class TimeT> class MovingProject;
template <class TimeT> class MovingProjectActivity;

// One relative constraint of the dragged project, between its predecessor and successor node.
template <class TimeT> class MovingProjectConstraint
{
public:
    using Node = MovingProjectActivity<TimeT>;
    using Days = Range<Day<TimeT>>;

    MovingProjectConstraint(MovingProject<TimeT>* graph, Node* predecessor, Node* successor,
                            RelativeConstraint<TimeT>* constraint)
        : graph_(graph), predecessor_(predecessor), successor_(successor), constraint_(constraint)
    {
        predecessor->OutgoingRef().push_back(this);
        successor->IncomingRef().push_back(this);
    }

    Node* GetPredecessor() const { return predecessor_; }
    Node* GetSuccessor() const { return successor_; }
    RelativeConstraint<TimeT>* GetConstraint() const { return constraint_; }
    // The end that is not the caller.
    Node* Other(const Node* node) const { return node == predecessor_ ? successor_ : predecessor_; }
    MovingProject<TimeT>* GetGraph() const { return graph_; }
    int& VisitedRef() { return visited_; }

    // Calendar-day windows from the nodes' current ranges; from is the upper bound (Hi), to the
    // lower (Lo).
    Days PredecessorEndWindow() const
    {
        const Day<TimeT> start = successor_->GetRange().From();
        return Days(MoveDays(start, -constraint_->GetEarliest()), MoveDays(start, -constraint_->GetLatest()));
    }
    Days SuccessorStartWindow() const
    {
        const Day<TimeT> end = predecessor_->GetRange().To();
        return Days(MoveDays(end, constraint_->GetLatest()), MoveDays(end, constraint_->GetEarliest()));
    }

    // The room a met constraint adds to a limit on the caller's side.
    void AddSlack(const Node* caller, int& left, int& right) const
    {
        int deviation = 0;
        if (constraint_->CountGapDays(deviation)) return;
        if (caller == successor_)
            left += CalendarDaysFromTo(constraint_->RhsStartWindow().From(), caller->GetRange().From());
        else
            right += CalendarDaysFromTo(caller->GetRange().To(), constraint_->LhsEndWindow().To());
    }

private:
    MovingProject<TimeT>* graph_;
    Node* predecessor_;
    Node* successor_;
    RelativeConstraint<TimeT>* constraint_;
    int visited_ = 0;
};
