/*
 * Deletes the marker of the visitor's own point and answers 1; for another point's marker it
 * answers 0.
 */
#include "graphics/decision-points/RemoveTemplateDecisionPointGraphic.h"

#include "graphics/decision-points/TemplateDecisionPointGraphic.h"

int RemoveTemplateDecisionPointGraphic::VisitTemplateDecisionPointGraphic(
    TemplateDecisionPointGraphic* marker)
{
    if (marker->GetDecisionPoint() != point_) return 0;
    marker->Delete();
    return 1;
}
