#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "views/finders/GraphicContainProjectActivity.h"

class PlanActivityPicture;

// Finds the first plan activity row that holds the plain bar of the activity and writes its item
// key; the caller sets the key to -1 first, which stays when no row holds one. One walk over the
// view's picture: a row's bars are visited right after the row.
class DoContainProjectActivity : public Visitor
{
public:
    DoContainProjectActivity(ProjectActivity<Time>* activity, int& itemKey)
        : test_(activity), itemKey_(itemKey)
    {
    }

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;

private:
    GraphicContainProjectActivity test_;
    int& itemKey_;
    PlanActivityPicture* row_ = nullptr; // not owned: the row being walked
};
