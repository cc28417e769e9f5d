/*
 * Gathers the decorators met on a walk and removes them only when the visitor itself is destroyed,
 * since removal during the walk would change the tree being walked. Each visit answers 0 so that
 * the walk goes on to the next one.
 */
#include "graphics/RemovePertMode.h"

#include "graphics/DeactivateDecorator.h"
#include "graphics/PlanConstraintDecorator.h"
#include "graphics/TemplateConstraintDecorator.h"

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
