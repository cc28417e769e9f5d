#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanPicture.h"

// The picture of an employee row of a duty template.
class TemplateVagtPicture : public PlanPicture<Resource, Task, TimeSpan>
{
public:
    using PlanPicture::PlanPicture;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtPicture(this); }
};
