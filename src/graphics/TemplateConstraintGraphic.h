#pragma once

#include "core/ModelForward.h"
#include "graphics/ConstraintGraphic.h"
#include "graphics/Visitor.h"

// The line of a relative constraint of a project template.
class TemplateConstraintGraphic : public ConstraintGraphic<TimeSpan>
{
public:
    using ConstraintGraphic::ConstraintGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateConstraintGraphic(this); }
};
