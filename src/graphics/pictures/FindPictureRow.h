#pragma once

class PlanInstance;
class PlanViewPicture;
class Resource;
class Task;

// The grid row index of the row of the view's picture that shows the task (or the employee) of
// the plan, or -1 when the picture shows no such row.
int FindPictureRow(PlanViewPicture& picture, PlanInstance* plan, Task* task);
int FindPictureRow(PlanViewPicture& picture, PlanInstance* plan, Resource* resource);
