#pragma once

#include <vector>

class Person;
class Qualification;
class WorkHourProfile;

// The employee's competences in priority order (those of its "Standard" requirement).
std::vector<Qualification*> CompetencesOf(const Person& person);
// Replaces them; the employee holds one use of each competence listed.
void SetCompetences(Person& person, const std::vector<Qualification*>& competences);
// Replaces the employee's profile (none for null); the employee holds one use of it.
void SetProfileOf(Person& person, WorkHourProfile* profile);
