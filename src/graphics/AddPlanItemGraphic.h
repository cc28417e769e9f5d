#pragma once

#include "core/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;

// Where a bar of a project activity's item is hidden from view in project mode.
void HideProjectItemBar(Graphic* bar);

// Gives a row picture of the item's kind a new bar for the item. Each constructor sets the item
// of one kind; the row pictures of the other kinds are left alone.
class AddPlanItemGraphic : public Visitor
{
public:
    explicit AddPlanItemGraphic(PlanItem<Task, Resource, Time>* item) : activityItem_(item) {}
    explicit AddPlanItemGraphic(PlanItem<Resource, Task, Time>* item) : duty_(item) {}
    explicit AddPlanItemGraphic(PlanItem<Task, Resource, TimeSpan>* item) : templateActivityItem_(item) {}
    explicit AddPlanItemGraphic(PlanItem<Resource, Task, TimeSpan>* item) : templateDuty_(item) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;

private:
    PlanItem<Task, Resource, Time>* activityItem_ = nullptr;
    PlanItem<Resource, Task, Time>* duty_ = nullptr;
    PlanItem<Task, Resource, TimeSpan>* templateActivityItem_ = nullptr;
    PlanItem<Resource, Task, TimeSpan>* templateDuty_ = nullptr;
};
