#pragma once

class Person;
class ResourceRequirement;
class TaskType;

// Rewrites of an owner's rows in the association tables: its rows are deleted, then one row is
// inserted per linked entry, ranks 1 to n in list order. Each gives 0, or the code of the first
// failed statement, after which it stops. A row that names an entry the catalogue does not hold
// (another program's, left out when the catalogue was read) stays.
// Which rows of an owner a delete reaches: all (the owner goes), or those of the entries the
// catalogue holds (the owner's rows are rewritten).
enum class OwnerRows { Every, OfHeldEntries };
int DeleteRequirementQualifications(const ResourceRequirement& requirement, OwnerRows rows);
int InsertRequirementQualifications(ResourceRequirement& requirement);
int DeleteTeamRows(const TaskType& team, OwnerRows rows);
int InsertTeamRows(const TaskType& team);
int DeletePersonQualifications(const Person& person, OwnerRows rows);
// The competences of the employee's "Standard" requirement.
int InsertPersonQualifications(const Person& person);
