#pragma once

#include "graphics/Visitor.h"
#include "graphics/bars/OneKindPlanItem.h"

class Graphic;

// Where a bar of a project activity's item is hidden from view in project mode.
void HideProjectItemBar(Graphic* bar);

// Gives a row picture of the item's kind a new bar for the item. Each constructor sets the item
// of one kind; the row pictures of the other kinds are left alone.
class AddPlanItemGraphic : public Visitor
{
public:
    template <class Item> explicit AddPlanItemGraphic(Item* item) : item_(item) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;

private:
    OneKindPlanItem item_;
};
