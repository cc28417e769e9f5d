#pragma once

#include "core/framework/ModelForward.h"

// Writers of the plan item rows of one side: only modified rows are visited; new items take the
// next value of the save's running id counter, stored ones are rewritten when dirty.
void SavePlanActivities(PlanSchema<Task, Resource, Time>& schema, unsigned& counter);
void SavePlanDuties(PlanSchema<Resource, Task, Time>& schema, unsigned& counter);
void SaveTemplateActivities(int templateId, PlanSchema<Task, Resource, TimeSpan>& schema, unsigned& counter);
void SaveTemplateDuties(int templateId, PlanSchema<Resource, Task, TimeSpan>& schema, unsigned& counter);

// The rows of the items of both sides destroyed since the last save; the lists stay.
void DeleteRemovedPlanItems(Plan<Time>& plan);
void DeleteRemovedTemplateItems(Plan<TimeSpan>& plan);

// Column info: for an activity item the id of the project activity it is a piece of, for a duty
// the id of the duty type it was made of; 0 without one.
template <class Row, class Other, class TimeT>
unsigned GetItemInfoId(const PlanItem<Row, Other, TimeT>& item);
