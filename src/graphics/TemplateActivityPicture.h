#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanPicture.h"

// The picture of a leaf task row of a project template.
class TemplateActivityPicture : public PlanPicture<Task, Resource, TimeSpan>
{
public:
    using PlanPicture::PlanPicture;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityPicture(this); }
};
