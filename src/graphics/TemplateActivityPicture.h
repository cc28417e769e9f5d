#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanPicture.h"

// The picture of a leaf task row of a project template.
class TemplateActivityPicture : public PlanPicture<Task, Resource, TimeSpan>
{
public:
    using PlanPicture::PlanPicture;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityPicture(this); }
    // In PERT mode a press on an empty part of the row draws a new activity of the PERT project.
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
};
