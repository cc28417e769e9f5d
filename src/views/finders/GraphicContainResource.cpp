/*
 * Reduces each graphic to one employee row and compares it by pointer with the sought row.
 * Assignment graphics go through DutyRowOf, duty graphics through their item's resource. IsRow
 * answers 0 when either side is null, so neither path checks its result first.
 */
#include "views/finders/GraphicContainResource.h"

#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "views/rows/DutyRowOf.h"

int GraphicContainResource::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic)
{
    return IsRow(DutyRowOf(*graphic->GetAssignment()));
}

int GraphicContainResource::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic)
{
    return IsRow(DutyRowOf(*graphic->GetAssignment()));
}

int GraphicContainResource::VisitPlanVagtGraphic(PlanVagtGraphic* graphic)
{
    return IsRow(graphic->GetItem()->GetResource());
}

int GraphicContainResource::VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic)
{
    return IsRow(graphic->GetItem()->GetResource());
}
