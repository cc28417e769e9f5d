/*
 * Gathers the bars during the walk and wraps them in the destructor, so the visits themselves
 * change no picture.
 */
#include "graphics/constraints/SetTemplatePertMode.h"

#include "graphics/constraints/TemplateConstraintDecorator.h"

SetTemplatePertMode::~SetTemplatePertMode()
{
    for (TemplateProjectGraphic* bar : handles_)
        new TemplateConstraintDecorator(bar);
}

int SetTemplatePertMode::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    handles_.push_back(bar);
    return 0;
}
