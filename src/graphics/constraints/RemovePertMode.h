#pragma once

#include "graphics/Visitor.h"

#include <vector>

class Decorator;

// Run over an activity row picture when PERT mode goes off: collects the grey covers and the
// constraint handles of the walk and, when destroyed, takes each off its bar and frees it.
class RemovePertMode : public Visitor
{
public:
    ~RemovePertMode() override;

    int VisitDeactivateDecorator(DeactivateDecorator* decorator) override;
    int VisitPlanConstraintDecorator(PlanConstraintDecorator* decorator) override;
    int VisitTemplateConstraintDecorator(TemplateConstraintDecorator* decorator) override;

private:
    std::vector<Decorator*> decorators_;
};
