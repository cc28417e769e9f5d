#pragma once

#include "views/finders/RowShowingFinder.h"

class Graphic;
class Task;

// Finds the activity row picture of a task: the first plan or template activity row whose schema
// row shows the task stops the walk and hands back its picture and item key. Duty rows are never
// asked.
class CanAcceptTaskEvent : public RowShowingFinder<Task>
{
public:
    // The picture found is set to none here and stays none when no row shows the task. With
    // stopAtEveryRow the walk also stops at an activity row of another task.
    CanAcceptTaskEvent(Task* task, Graphic*& picture, int& itemKey, bool stopAtEveryRow = false);

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
};

// The activity row picture of the task in the view's picture, with its item key; none when no row
// shows it.
Graphic* FindActivityRow(Graphic* viewPicture, Task* task, int& itemKey, RowWalk walk = RowWalk::RowsOnly);
