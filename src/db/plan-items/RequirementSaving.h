#pragma once

#include "core/framework/ModelForward.h"

// Writers of the requirements (activities) and applications (duties) of every item of a side;
// they run after the item save of the same side, which gives new items their ids.
void SavePlanActivityRequirements(PlanSchema<Task, Resource, Time>& schema, unsigned& counter);
void SavePlanDutyApplications(PlanSchema<Resource, Task, Time>& schema, unsigned& counter);
void SaveTemplateActivityRequirements(PlanSchema<Task, Resource, TimeSpan>& schema, unsigned& counter);
void SaveTemplateDutyApplications(PlanSchema<Resource, Task, TimeSpan>& schema, unsigned& counter);

// The rows of the requirements of both sides destroyed since the last save; the lists stay.
void DeleteRemovedPlanRequirements(Plan<Time>& plan);
void DeleteRemovedTemplateRequirements(Plan<TimeSpan>& plan);
