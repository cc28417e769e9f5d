#pragma once

#include "core/ModelForward.h"
#include "graphics/ProjectGraphicBase.h"
#include "graphics/Visitor.h"

template <class TimeT> class ProjectActivityAbe;

// The striped bar of a plan activity shown inside another project.
class PlanProjectAbeGraphic : public ObjectGraphic<ProjectActivityAbe<Time>, ProjectGraphicBase>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectAbeGraphic(this); }
    ProjectActivityAbe<Time>* GetAbe() const { return GetObject(); }
};
