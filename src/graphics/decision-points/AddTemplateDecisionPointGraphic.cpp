#include "graphics/decision-points/AddTemplateDecisionPointGraphic.h"

#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

int AddTemplateDecisionPointGraphic::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    if (bar->GetActivity() != point_->GetActivity()) return 0;
    // The bar of the activity ends the walk, with a marker only while it shows its points.
    if (bar->ShowsDecisionPoints()) bar->AddChild(new TemplateDecisionPointGraphic(point_));
    return 1;
}

// The Abe bar of the activity ends the walk without a marker.
int AddTemplateDecisionPointGraphic::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar)
{
    return bar->ShowsActivity(point_->GetActivity()) ? 1 : 0;
}
