#pragma once

#include "graphics/Visitor.h"

class CWnd;
class Graphic;

// Brings the bar of one plan project activity up to date after an outside change of its stored
// rows: the first bar of that activity met in a walk of the root reloads the activity's material
// status and tells the views. Constructing it does the whole refresh.
class UpdateFromDB : public Visitor
{
public:
    UpdateFromDB(CWnd* view, Graphic* root, int activityId);

    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;

private:
    CWnd* view_; // not owned
    int activityId_;
};
