/*
 * Deletes the marker of one decision point and answers 1 to end the walk there.
 */
#include "graphics/RemoveTemplateDecisionPointGraphic.h"

#include "graphics/TemplateDecisionPointGraphic.h"

int RemoveTemplateDecisionPointGraphic::VisitTemplateDecisionPointGraphic(
    TemplateDecisionPointGraphic* marker)
{
    if (marker->GetDecisionPoint() != point_) return 0;
    marker->Delete();
    return 1;
}
