#pragma once

class TaskType;

// The work-team catalogue's writes: the team's row, its requirements with their accepted
// competences, and its team rows, each as one transaction. Each gives 0 when everything was
// written, else the code of the failed statement (nothing of the write is then kept, except the
// id that InsertTaskType gave the team).

// Rewrites the team's requirements: deletes the removed ones, updates the stored ones, inserts the
// new ones (which get the next ids of the table) and rewrites their accepted competences. The
// removed requirements are deleted from memory once their rows are gone.
int StoreRequirementQualifications(TaskType& team);
// Gives the team the next id of table TaskType first.
int InsertTaskType(TaskType& team);
int UpdateTaskType(TaskType& team);
// Deletes the rows outright; the removed-requirements list is left alone.
int DeleteTaskType(const TaskType& team);
