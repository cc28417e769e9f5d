#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"

class DropProjectActivityShowWadiWadi;

// Gives the feedback of a dragged activity the initializer of the activity's kind.
class DropProjectActivityBehaviouralDifferencies : public ProjectActivityVisitor<Time>
{
public:
    explicit DropProjectActivityBehaviouralDifferencies(DropProjectActivityShowWadiWadi* feedback)
        : feedback_(feedback)
    {
    }

    int VisitProjectActivity(ProjectActivity<Time>& activity) override;
    int VisitAbe(ProjectActivityAbe<Time>& abe) override;

private:
    DropProjectActivityShowWadiWadi* feedback_; // not owned
};
