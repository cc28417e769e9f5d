#include "dragdrop/DoReturnTask.h"

#include "core/PlanSchemaRow.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/TemplateActivityPicture.h"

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
