#pragma once

#include "commands/activity-dates/MovingProjectActivityAbePivotInitializer.h"
#include "commands/activity-dates/MovingProjectActivityPivotInitializer.h"
#include "core/projects/ProjectActivityVisitor.h"

template <class TimeT> class MovingProjectActivity;

// Sets up a node for the kind of its activity: where its frame sits in the row, whether its
// dates must fit the row, and how it splits its days around the pivot.
template <class TimeT>
class MovingProjectActivityBehaviouralDifferencies : public ProjectActivityVisitor<TimeT>
{
public:
    explicit MovingProjectActivityBehaviouralDifferencies(MovingProjectActivity<TimeT>* node) : node_(node) {}

    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override
    {
        node_->SetUp(10, 35, 0,
                     std::make_unique<MovingProjectActivityAbePivotInitializer<TimeT>>(&abe, node_));
        return 1;
    }
    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override
    {
        node_->SetUp(40, kRowHeight - 25, 1,
                     std::make_unique<MovingProjectActivityPivotInitializer<TimeT>>(&activity, node_));
        return 1;
    }

private:
    static constexpr int kRowHeight = 100;
    MovingProjectActivity<TimeT>* node_;
};
