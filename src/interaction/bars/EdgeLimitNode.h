#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <vector>

template <class TimeT> class EdgeLimitLink;

// One activity of the edge-limit graph: its day range as it was when the graph was built, and the
// constraint links on either side. The limits narrow two day counts, how far an edge may move
// earlier and how far later.
template <class TimeT> class EdgeLimitNode
{
public:
    using ActivityT = ProjectActivity<TimeT>;
    using LinkT = EdgeLimitLink<TimeT>;
    using Days = Range<Day<TimeT>>;

    EdgeLimitNode(ActivityT* activity, int countAllDays);
    EdgeLimitNode(const EdgeLimitNode&) = delete;
    EdgeLimitNode& operator=(const EdgeLimitNode&) = delete;

    const Days& GetRange() const { return range_; }
    ActivityT* GetActivity() const { return activity_; }
    int CountsAllDays() const { return countAllDays_; }
    // Links in which this node is the successor.
    std::vector<LinkT*>& PredecessorLinks() { return predecessors_; }
    // Links in which this node is the predecessor.
    std::vector<LinkT*>& SuccessorLinks() { return successors_; }

    // The plan period cut to the task's period that holds the activity; a template's whole period.
    Days Window() const;
    // The resized node's start edge: down to the first working day of its window (no earlier
    // than the materials allow), inward by its length less one day.
    void StartLimits(int& earlier, int& later, int relations);
    // The resized node's end edge: up to the end of its window's last working day, inward by its
    // length less one day.
    void EndLimits(int& earlier, int& later, int relations);
    // A node pushed along through a link: it keeps one more day from its window's end.
    void LinkedLimits(int& earlier, int& later, int follow);
    // Follows the link from this node once per query; only a gap of no working days pushes.
    void PropagateLink(LinkT& link, int& earlier, int& later);

private:
    int Length() const { return range_.Days(); }
    // The first working day of the window, or its end when it holds none.
    Day<TimeT> FirstWorkingDay(const Days& window) const;
    // The end of the window's last working day, or its start when it holds none.
    Day<TimeT> LastWorkingDayEnd(const Days& window) const;

    Days range_;
    ActivityT* activity_;
    int countAllDays_;
    std::vector<LinkT*> predecessors_;
    std::vector<LinkT*> successors_;
};

extern template class EdgeLimitNode<Time>;
extern template class EdgeLimitNode<TimeSpan>;
