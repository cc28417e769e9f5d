/*
 * Gathers into result_ one rectangle covering the constraint lines a walk visits; both visits
 * answer 0, so the walk goes on to the next line.
 */
#include "graphics/CalculateInvalidRectOfProject.h"

#include "graphics/PlanConstraintGraphic.h"
#include "graphics/TemplateConstraintGraphic.h"
#include "platform/win/Rect.h"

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
    // A horizontal or vertical line has an empty rectangle, which UnionRect would ignore; growing
    // turns left = right = 10 into 9 to 11.
    InflateRect(&lineRect, 1, 1);
    const RECT soFar = result_;
    UnionRect(&result_, &soFar, &lineRect);
}
