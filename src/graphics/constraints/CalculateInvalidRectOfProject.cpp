/*
 * Gathers the rectangles of the constraint lines it meets into one area.
 */
#include "graphics/constraints/CalculateInvalidRectOfProject.h"

#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"
#include "platform/win/base/Rect.h"

int CalculateInvalidRectOfProject::VisitPlanConstraintGraphic(PlanConstraintGraphic* line)
{
    Unite(line->GetRect());
    return 0;
}

int CalculateInvalidRectOfProject::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line)
{
    Unite(line->GetRect());
    return 0;
}

void CalculateInvalidRectOfProject::Unite(RECT lineRect)
{
    // UnionRect ignores empty rectangles, so a flat line needs this margin to count: top and
    // bottom both 20 become 19 and 21.
    InflateRect(&lineRect, 1, 1);
    const RECT soFar = result_;
    UnionRect(&result_, &soFar, &lineRect);
}
