/*
 * Both visits write the item of the picture's row into the result slot, or null when the picture
 * has no row.
 */
#include "dragdrop/DoReturnResource.h"

#include "core/plan/PlanSchemaRow.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"

int DoReturnResource::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    *result_ = picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
    return 1;
}

int DoReturnResource::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    *result_ = picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
    return 1;
}
