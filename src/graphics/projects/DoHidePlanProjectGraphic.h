#pragma once

#include "graphics/Visitor.h"

#include <vector>

// Collects the project and Abe bars of a walk; when destroyed, hides each.
class DoHidePlanProjectGraphic : public Visitor
{
public:
    ~DoHidePlanProjectGraphic() override;
    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override;

private:
    std::vector<Graphic*> bars_;
};
