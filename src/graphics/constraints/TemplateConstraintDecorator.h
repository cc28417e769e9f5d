#pragma once

#include "graphics/constraints/ConstraintDecorator.h"
#include "graphics/projects/TemplateProjectGraphic.h"

// The constraint handle on a project bar of a template in PERT mode.
class TemplateConstraintDecorator : public ConstraintDecorator<TimeSpan>
{
public:
    explicit TemplateConstraintDecorator(TemplateProjectGraphic* bar) : ConstraintDecorator(bar) {}

    // Its own visit first (nonzero ends with 1); the bar's when that answers 0.
    int Accept(Visitor* visitor) override
    {
        if (visitor->VisitTemplateConstraintDecorator(this)) return 1;
        return Decorator::Accept(visitor);
    }
};
