/*
 * Decides whether a graphic shows a person's work by reducing it to employee rows and comparing
 * their person by pointer. Assignment graphics reach the row through DutyRowOf, duty graphics
 * through their item's resource, and a project bar through every piece under its activity until
 * one matches.
 */
#include "views/finders/GraphicContainPerson.h"

#include "core/plan/Resource.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "views/rows/DutyRowOf.h"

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
    for (const auto& [start, item] : graphic->GetActivity()->PlanItemsRef())
        for (const auto* requirement : item->GetRequirements())
            for (const auto& [from, assignment] : requirement->GetAssignments())
                if (IsPersons(DutyRowOf(*assignment))) return 1;
    return 0;
}

// A null row answers 0, so callers pass their result unchecked. The test of person_ matters too:
// without it, a finder built over null would match a row that has no person.
int GraphicContainPerson::IsPersons(const Resource* employee) const
{
    return employee && person_ && employee->GetPerson() == person_ ? 1 : 0;
}
