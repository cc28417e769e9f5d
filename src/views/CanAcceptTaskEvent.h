#pragma once

#include "graphics/Visitor.h"

class Graphic;
class Task;

// Finds the activity row picture of a task: the first plan or template activity row whose schema
// row shows the task stops the walk and hands back its picture and item key. Duty rows are never
// asked.
class CanAcceptTaskEvent : public Visitor
{
public:
    // The picture found is set to none here and stays none when no row shows the task.
    CanAcceptTaskEvent(Task* task, Graphic*& picture, int& itemKey);

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;

private:
    int Take(Graphic* picture, Task* rowTask);

    Task* task_; // not owned
    Graphic*& picture_;
    int& itemKey_;
};
