/*
 * Copies an employee's editable values on construction and puts them back in Restore. Competences
 * and profile return through the functions that adjust use counts, so the counts are restored too.
 */
#include "catalogues/employees/EmployeeSnapshot.h"

#include "catalogues/employees/EmployeeCompetences.h"
#include "core/catalogues/Person.h"

EmployeeSnapshot::EmployeeSnapshot(const Person& person)
    : id_(person.GetId()), name_(person.GetNameString()), shortName_(person.GetShortNameString()),
      competences_(CompetencesOf(person)), profile_(person.GetWorkHourProfile())
{
}

void EmployeeSnapshot::Restore(Person& person) const
{
    person.SetId(id_);
    person.SetName(name_.Chars());
    person.SetShortName(shortName_.Chars());
    SetCompetences(person, competences_);
    SetProfileOf(person, profile_);
}
