#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/constraints/ConstraintGraphic.h"

// The line of a relative constraint of a project template.
class TemplateConstraintGraphic : public ConstraintGraphic<TimeSpan>
{
public:
    using ConstraintGraphic::ConstraintGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateConstraintGraphic(this); }
};
