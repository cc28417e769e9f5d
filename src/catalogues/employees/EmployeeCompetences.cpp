/*
 * Reads and replaces an employee's competences and work-hour profile while keeping their use
 * counts in step. The competences live in the employee's first requirement.
 */
#include "catalogues/employees/EmployeeCompetences.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/WorkHourProfile.h"

#include <memory>

std::vector<Qualification*> CompetencesOf(const Person& person)
{
    if (person.GetRequirements().empty()) return {};
    return person.GetRequirements().front()->GetAccepted();
}

void SetCompetences(Person& person, const std::vector<Qualification*>& competences)
{
    // Creates the requirement if there is none, so that front() below has an element.
    if (person.GetRequirements().empty())
        person.GetRequirements().push_back(std::make_unique<ResourceRequirement>(1, "Standard"));
    ResourceRequirement::QualificationList& accepted = person.GetRequirements().front()->GetAccepted();
    // Uses are taken before the old ones are given back, so a competence kept is never at 0.
    for (Qualification* competence : competences)
        competence->AddReference();
    // A kept competence with one use goes from 1 to 2 and back to 1.
    for (Qualification* competence : accepted)
        competence->DecrementUseCount();
    accepted = competences;
}

void SetProfileOf(Person& person, WorkHourProfile* profile)
{
    WorkHourProfile* old = person.GetWorkHourProfile();
    // Setting the same profile again changes no count.
    if (old == profile) return;
    if (profile) profile->AddReference();
    if (old) old->DecrementUseCount();
    person.SetWorkHourProfile(profile);
}
