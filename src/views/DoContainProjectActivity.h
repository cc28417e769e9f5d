#pragma once

#include "core/ModelForward.h"
#include "graphics/Visitor.h"

// Finds the first plan activity row that holds the plain bar of the activity and writes its item
// key; the caller sets the key to -1 first, which stays when no row holds one.
class DoContainProjectActivity : public Visitor
{
public:
    DoContainProjectActivity(ProjectActivity<Time>* activity, int& itemKey)
        : activity_(activity), itemKey_(itemKey)
    {
    }

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;

private:
    ProjectActivity<Time>* activity_; // not owned
    int& itemKey_;
};
