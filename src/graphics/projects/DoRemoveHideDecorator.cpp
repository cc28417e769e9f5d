/*
 * Gathers decorators during the walk and, in the destructor, unwraps each before deleting it, so
 * the bar outlives its decorator.
 */
#include "graphics/projects/DoRemoveHideDecorator.h"

#include "graphics/projects/HideDecorator.h"

DoRemoveHideDecorator::~DoRemoveHideDecorator()
{
    for (HideDecorator* decorator : decorators_) {
        decorator->Unwrap();
        delete decorator;
    }
}

int DoRemoveHideDecorator::VisitHideDecorator(HideDecorator* decorator)
{
    decorators_.push_back(decorator);
    return 0;
}
