#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/projects/ProjectAbeGraphic.h"

// The hatched bar of a template activity shown inside another project.
class TemplateProjectAbeGraphic : public ProjectAbeGraphic<TimeSpan>
{
public:
    using ProjectAbeGraphic::ProjectAbeGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateProjectAbeGraphic(this); }
};

TemplateProjectAbeGraphic* NewTemplateProjectAbeGraphic(ProjectActivityAbe<TimeSpan>* abe);
