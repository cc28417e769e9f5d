/*
 * Tells whether a graphic shows work of one person, as 1 or 0. Assignment graphics reach their
 * employee row through DutyRowOf, duty graphics through their item's resource, and a project bar
 * is searched down to its assignments. IsPersons decides in each case.
 */
#include "views/GraphicContainPerson.h"

#include "core/ProjectActivity.h"
#include "core/Resource.h"
#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "views/DutyRowOf.h"

int GraphicContainPerson::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic)
{
    return IsPersons(DutyRowOf(*graphic->GetAssignment()));
}

int GraphicContainPerson::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic)
{
    return IsPersons(DutyRowOf(*graphic->GetAssignment()));
}

int GraphicContainPerson::VisitPlanVagtGraphic(PlanVagtGraphic* graphic)
{
    return IsPersons(graphic->GetItem()->GetResource());
}

int GraphicContainPerson::VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic)
{
    return IsPersons(graphic->GetItem()->GetResource());
}

// Items, their requirements and their pieces in order; the first piece of the person decides.
int GraphicContainPerson::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    // A bar without items, requirements or assignments falls through the loops and answers 0.
    for (const auto& [start, item] : graphic->GetActivity()->PlanItemsRef())
        for (const auto* requirement : item->GetRequirements())
            for (const auto& [from, assignment] : requirement->GetAssignments())
                if (IsPersons(DutyRowOf(*assignment))) return 1;
    return 0;
}

int GraphicContainPerson::IsPersons(const Resource* employee) const
{
    // Compares persons, not rows, so two resource rows of the same person both match. The check of
    // person_ keeps a row without a person from matching a null person_.
    return employee && person_ && employee->GetPerson() == person_ ? 1 : 0;
}
