#pragma once

#include "core/ModelForward.h"
#include "graphics/ProjectGraphicBase.h"
#include "graphics/Visitor.h"

// The bar of a project activity of the plan.
class PlanProjectGraphic : public ObjectGraphic<ProjectActivity<Time>, ProjectGraphicBase>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectGraphic(this); }
    ProjectActivity<Time>* GetActivity() const { return GetObject(); }
};
