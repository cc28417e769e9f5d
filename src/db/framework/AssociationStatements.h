#pragma once

class Person;
class ResourceRequirement;
class TaskType;

// Rewrites of an owner's rows in the association tables: all its rows are deleted, then one row is
// inserted per linked entry, ranks 1 to n in list order. Each gives 0, or the code of the first
// failed statement, after which it stops.
int DeleteRequirementQualifications(const ResourceRequirement& requirement);
int InsertRequirementQualifications(const ResourceRequirement& requirement);
int DeleteTeamRows(const TaskType& team);
int InsertTeamRows(const TaskType& team);
int DeletePersonQualifications(const Person& person);
// The competences of the employee's "Standard" requirement.
int InsertPersonQualifications(const Person& person);
