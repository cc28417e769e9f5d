#pragma once

class Person;
class Qualification;
class TaskType;
class VagtType;
class WorkHourProfile;

// Whether any stored row still refers to a catalogue entry: 1 when none does, 0 when one does or
// when a count could not be made. A table that does not exist yet refers to nothing.
int IsTaskTypeUnused(const TaskType& team);
// Counts the work-team requirements, the employees and the project-activity requirements of
// plans and templates; stops at the first table that refers to the competence.
int IsQualificationUnused(const Qualification& competence);
int IsWorkHourProfileUnused(const WorkHourProfile& profile);
int IsDutyTypeUnused(const VagtType& duty);
int IsPersonUnused(const Person& person);
