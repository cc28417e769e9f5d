#pragma once

#include "graphics/Visitor.h"
#include "graphics/bars/OneKindPlanItem.h"

// Deletes the bar of the item. Each constructor sets the item of one kind.
class RemovePlanItemGraphic : public Visitor
{
public:
    template <class Item> explicit RemovePlanItemGraphic(Item* item) : item_(item) {}

    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;

private:
    OneKindPlanItem item_;
};
