#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

#include <vector>

class Graphic;
class IPlanView;
class PlanItemRep;

// The row pictures the view's row behaviours make: each builds the kind's picture over the row
// with its representation's index and collapse state, adds the grey stretches without plan (plan
// rows) and the unavailable stretches (task rows of a plan), wraps it for the view and hands it to
// the representation; activity rows then get their project bars and their item bars.
void BuildPlanActivityPicture(IPlanView* view, PlanItemRep* rep, Plan<Time>* plan, Task* task);
void BuildTemplateActivityPicture(IPlanView* view, PlanItemRep* rep, Plan<TimeSpan>* plan, Task* task);
void BuildPlanVagtPicture(IPlanView* view, PlanItemRep* rep, Plan<Time>* plan, Resource* resource);
void BuildTemplateVagtPicture(IPlanView* view, PlanItemRep* rep, Plan<TimeSpan>* plan, Resource* resource);

// One grey stretch for each part of the plan period outside the given periods (in start order).
void AddNoPlanGraphics(Graphic* picture, const Range<Time>& plan, const std::vector<Range<Time>>& periods);
