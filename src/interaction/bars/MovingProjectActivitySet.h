#pragma once

#include "commands/activity-dates/MovingProject.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "platform/win/base/Geometry.h"

#include <map>
#include <vector>

class CompositeCommand;
class IPlanView;

// The drag of one project activity bar in a view: the activities of its project and their
// relative constraints (the graph), with a frame per activity that takes part. The dragged
// activity is laid out at the day under the mouse, the linked ones follow it unless the set was
// built without following links; their plan items stay off their rows from the start of the drag
// to its end, so that the placement tests see only the other items.
template <class TimeT> class MovingProjectActivitySet
{
public:
    using Graph = MovingProject<TimeT>;
    using Node = MovingProjectActivity<TimeT>;
    using Days = Range<Day<TimeT>>;

    MovingProjectActivitySet(ProjectActivity<TimeT>* dragged, int followLinks);
    MovingProjectActivitySet(const MovingProjectActivitySet&) = delete;
    MovingProjectActivitySet& operator=(const MovingProjectActivitySet&) = delete;

    // Lifts the plan items, splits the dragged activity's days around the pressed day and draws
    // the frames. The pressed bar's row key serves the dragged activity when the view's picture
    // does not show its row.
    void StartMoving(IPlanView* view, const Day<TimeT>& day, int pressedRowKey);
    // Lays out the dragged activity at the day and, when following, the linked ones; 1 when
    // every activity laid out can be placed.
    int MoveTo(IPlanView* view, const Day<TimeT>& day);
    // Whether the last MoveTo laid out all days of every activity it moved; CTRL does not force
    // one that did not.
    int IsComplete() const { return graph_.IsComplete(); }
    // Erases the frames and files the plan items back.
    void StopMoving(IPlanView* view);
    // The frames once more: before a scroll this takes them away, after it puts them back.
    void RedrawFrames(IPlanView* view);
    RECT PivotFrame() const;
    // How many days the mouse may travel back and forward.
    void Reach(int& back, int& forward);
    // One command per changed activity.
    void MakeCommands(CompositeCommand& composite, ProjectActivityCommandPolicy<TimeT>& policy);

    Graph& GetGraph() { return graph_; }
    int FollowsLinks() const { return graph_.FollowsRelations(); }
    // Device frames of the activities shown, as last drawn.
    std::vector<RECT> ShownFrames() const;

private:
    struct Frame {
        int rowKey = -1;
        RECT rect{};
        int shown = 0;
    };

    // The nodes a walk from the dragged activity reaches over the links, in walk order.
    std::vector<Node*> Reachable() const;
    int RowKeyOf(IPlanView* view, Node* node) const;
    RECT ComputeFrame(IPlanView* view, Node* node, int rowKey) const;
    void Toggle(IPlanView* view, const RECT& rect) const;

    Graph graph_;
    std::map<Node*, Frame> frames_;
};

extern template class MovingProjectActivitySet<Time>;
extern template class MovingProjectActivitySet<TimeSpan>;
