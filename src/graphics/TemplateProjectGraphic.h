#pragma once

#include "core/ModelForward.h"
#include "graphics/ProjectGraphicBase.h"
#include "graphics/Visitor.h"

// The bar of a project activity of a project template.
class TemplateProjectGraphic : public ObjectGraphic<ProjectActivity<TimeSpan>, ProjectGraphicBase>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateProjectGraphic(this); }
    ProjectActivity<TimeSpan>* GetActivity() const { return GetObject(); }
};
