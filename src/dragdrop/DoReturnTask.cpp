/*
 * Reads the task from the row behind an activity picture, writing null when the picture has no
 * row, and answers 1 either way.
 */
#include "dragdrop/DoReturnTask.h"

#include "core/plan/PlanSchemaRow.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"

int DoReturnTask::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    *result_ = picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
    return 1;
}

int DoReturnTask::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    *result_ = picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
    return 1;
}
