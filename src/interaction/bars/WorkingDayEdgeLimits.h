#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/bars/EdgeLimitLink.h"
#include "interaction/bars/EdgeLimitNode.h"

#include <map>
#include <memory>
#include <vector>

// How many days the start or the end of one project activity may move earlier and later: within
// its window and working days, and, when relations count, as far as the activities it would push
// along their constraints allow. Built for one gesture.
template <class TimeT> class WorkingDayEdgeLimits
{
public:
    using ActivityT = ProjectActivity<TimeT>;
    using NodeT = EdgeLimitNode<TimeT>;
    using LinkT = EdgeLimitLink<TimeT>;

    // countAllDays non-zero: every calendar day counts, not only working days.
    WorkingDayEdgeLimits(ActivityT* activity, int countAllDays);
    WorkingDayEdgeLimits(const WorkingDayEdgeLimits&) = delete;
    WorkingDayEdgeLimits& operator=(const WorkingDayEdgeLimits&) = delete;
    ~WorkingDayEdgeLimits();

    void StartEdgeLimits(int& earlier, int& later, int respectRelations);
    void EndEdgeLimits(int& earlier, int& later, int respectRelations);

    NodeT* GetResizedNode() const { return resized_; }
    NodeT* FindNode(const ActivityT* activity) const;

private:
    // Clears the visited flags and starts both counts at the plan period's whole days.
    void Reset(int& earlier, int& later);

    std::map<const ActivityT*, std::unique_ptr<NodeT>> nodes_;
    std::vector<std::unique_ptr<LinkT>> links_;
    NodeT* resized_ = nullptr;
};

extern template class WorkingDayEdgeLimits<Time>;
extern template class WorkingDayEdgeLimits<TimeSpan>;
