#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/pictures/PlanPicture.h"

class TemplateProjectHandler;

// The picture of a leaf task row of a project template. With its window's pen on, the row period
// shows the pen.
class TemplateActivityPicture : public PlanPicture<Task, Resource, TimeSpan>
{
public:
    using PlanPicture::PlanPicture;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityPicture(this); }
    // With the window's pen or in its PERT mode a press on an empty part of the row draws a new
    // activity of the template's project.
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
    int GetCursorId(POINT point) override;

private:
    // The open window of the row's template, or null.
    TemplateProjectHandler* Window() const;
};
