#pragma once

class CPropertyPage;
class TaskType;

// What the work-team editor asks of each of its pages: show a work team, and put the page's rows
// into the work team before it is written.
class TaskTypeDataExchange
{
public:
    virtual ~TaskTypeDataExchange() = default;
    virtual void SetTaskType(TaskType* team) = 0;
    virtual void Apply() = 0;
    virtual CPropertyPage* GetPage() = 0;
};
