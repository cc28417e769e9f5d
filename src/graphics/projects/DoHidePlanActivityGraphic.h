#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Collects the item bars of project activities; when destroyed, hides each, as the project bars
// stand for them.
class DoHidePlanActivityGraphic : public Visitor
{
public:
    ~DoHidePlanActivityGraphic() override;
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;

private:
    std::vector<Graphic*> bars_;
};
