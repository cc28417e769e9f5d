/*
 * The constructor sets both members and then walks the root, so the visits can rely on them; a
 * null root does nothing. Bars of other activities answer 0.
 */
#include "graphics/pictures/UpdateFromDB.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/ReportChangedEvent.h"
#include "core/projects/ProjectActivity.h"
#include "db/projects/ReloadActivityMaterialStatus.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "views/planview/RedrawItemEvent.h"

UpdateFromDB::UpdateFromDB(CWnd* view, Graphic* root, int activityId) : view_(view), activityId_(activityId)
{
    if (root) root->AcceptAll(this);
}

int UpdateFromDB::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    ProjectActivity<Time>* activity = graphic->GetActivity();
    if (activity->GetId() != activityId_) return 0;
    // The reload comes before the events, so that listeners that read the activity find the new
    // status.
    ReloadActivityMaterialStatus(*activity);
    PublishEvent(new ReportChangedEvent(activity));
    PublishEvent(new PlanProjectActivityChangedEvent(activity));
    PublishEvent(new RedrawItemEvent(view_, graphic->GetItemKey()));
    return 1;
}
