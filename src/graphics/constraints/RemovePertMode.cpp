/*
 * Collects decorators during the walk and takes them off only in the destructor, so the pictures
 * stay unchanged while they are visited. Each visit answers 0, which lets a constraint handle's
 * Accept go on to its bar.
 */
#include "graphics/constraints/RemovePertMode.h"

#include "graphics/constraints/PlanConstraintDecorator.h"
#include "graphics/constraints/TemplateConstraintDecorator.h"
#include "graphics/projects/DeactivateDecorator.h"

RemovePertMode::~RemovePertMode()
{
    for (Decorator* decorator : decorators_) {
        decorator->Unwrap();
        delete decorator;
    }
}

int RemovePertMode::VisitDeactivateDecorator(DeactivateDecorator* decorator)
{
    decorators_.push_back(decorator);
    return 0;
}
int RemovePertMode::VisitPlanConstraintDecorator(PlanConstraintDecorator* decorator)
{
    decorators_.push_back(decorator);
    return 0;
}
int RemovePertMode::VisitTemplateConstraintDecorator(TemplateConstraintDecorator* decorator)
{
    decorators_.push_back(decorator);
    return 0;
}
