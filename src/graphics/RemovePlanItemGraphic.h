/*
 * Looks for the bar of one item among four kinds: activity or duty, of the plan or of a template.
 * The type of the pointer picks the constructor, which sets the matching member and leaves the
 * other three null.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/Visitor.h"

// Deletes the bar of the item. Each constructor sets the item of one kind.
class RemovePlanItemGraphic : public Visitor
{
public:
    explicit RemovePlanItemGraphic(PlanItem<Task, Resource, Time>* item) : activityItem_(item) {}
    explicit RemovePlanItemGraphic(PlanItem<Resource, Task, Time>* item) : duty_(item) {}
    explicit RemovePlanItemGraphic(PlanItem<Task, Resource, TimeSpan>* item) : templateActivityItem_(item) {}
    explicit RemovePlanItemGraphic(PlanItem<Resource, Task, TimeSpan>* item) : templateDuty_(item) {}

    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;

private:
    // The four PlanItem types are unrelated to each other, so each needs its own pointer. At most
    // one is set, and a null one means that its kind is not wanted.
    PlanItem<Task, Resource, Time>* activityItem_ = nullptr;
    PlanItem<Resource, Task, Time>* duty_ = nullptr;
    PlanItem<Task, Resource, TimeSpan>* templateActivityItem_ = nullptr;
    PlanItem<Resource, Task, TimeSpan>* templateDuty_ = nullptr;
};
