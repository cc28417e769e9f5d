#pragma once

class TaskType;

// One row of the work-team catalogue: the work team it shows and whether the editor has it open.
class TaskHandler
{
public:
    explicit TaskHandler(TaskType* team) : team_(team) {}
    TaskType* GetTaskType() const { return team_; }
    int GetEditing() const { return editing_; }
    void SetEditing(int editing) { editing_ = editing; }

private:
    TaskType* team_; // the catalogue's
    int editing_ = 0;
};
