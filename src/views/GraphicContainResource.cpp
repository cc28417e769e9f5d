/*
 * Tells whether a graphic shows work on one employee row: the visits find the graphic's row and
 * IsRow decides.
 */
#include "views/GraphicContainResource.h"

#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "views/DutyRowOf.h"

int GraphicContainResource::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic)
{
    // The assignment is not asked for its row directly; DutyRowOf finds it.
    return IsRow(DutyRowOf(*graphic->GetAssignment()));
}

int GraphicContainResource::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic)
{
    return IsRow(DutyRowOf(*graphic->GetAssignment()));
}

int GraphicContainResource::VisitPlanVagtGraphic(PlanVagtGraphic* graphic)
{
    // A duty item names its resource itself, so DutyRowOf is not needed.
    return IsRow(graphic->GetItem()->GetResource());
}

int GraphicContainResource::VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic)
{
    return IsRow(graphic->GetItem()->GetResource());
}
