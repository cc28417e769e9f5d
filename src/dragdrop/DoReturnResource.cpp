#include "dragdrop/DoReturnResource.h"

#include "core/PlanSchemaRow.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateVagtPicture.h"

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
