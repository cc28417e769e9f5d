#pragma once

#include "graphics/ProjectGraphic.h"
#include "graphics/Visitor.h"

// The bar of a project activity of a project template; black, whatever the project's colour.
class TemplateProjectGraphic : public ProjectGraphic<TimeSpan>
{
public:
    using ProjectGraphic::ProjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateProjectGraphic(this); }
    ColourValue GetColour() override { return ColourValue{}; }
};

TemplateProjectGraphic* NewTemplateProjectGraphic(ProjectActivity<TimeSpan>* activity);
