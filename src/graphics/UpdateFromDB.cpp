/*
 * Refreshes one activity's material status and announces the change; constructing the object does
 * the whole job.
 */
#include "graphics/UpdateFromDB.h"

#include "commands/PlanProjectActivityChangedEvent.h"
#include "core/EventBus.h"
#include "core/ProjectActivity.h"
#include "core/ReportChangedEvent.h"
#include "db/ReloadActivityMaterialStatus.h"
#include "graphics/PlanProjectGraphic.h"
#include "views/RedrawItemEvent.h"

UpdateFromDB::UpdateFromDB(CWnd* view, Graphic* root, int activityId) : view_(view), activityId_(activityId)
{
    // The walk calls back into this object, so both members must be set before it starts.
    if (root) root->AcceptAll(this);
}

int UpdateFromDB::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    ProjectActivity<Time>* activity = graphic->GetActivity();
    if (activity->GetId() != activityId_) return 0;
    // Reloading comes first, so that listeners to the three events read the new status.
    ReloadActivityMaterialStatus(*activity);
    PublishEvent(new ReportChangedEvent(activity));
    PublishEvent(new PlanProjectActivityChangedEvent(activity));
    PublishEvent(new RedrawItemEvent(view_, graphic->GetItemKey()));
    return 1;
}
