/*
 * Lays a colour over the decorated bar and lets visitors meet the indicator before the bar.
 */
#include "graphics/bars/ProjectActivityDutyIndicator.h"

#include "app/settings/ProjectOptions.h"
#include "graphics/Visitor.h"
#include "graphics/projects/BarCover.h"
#include "platform/mfc/CDC.h"

ProjectActivityDutyIndicator::ProjectActivityDutyIndicator(Graphic* bar, ProjectActivity<Time>* activity)
    : Decorator(bar), activity_(activity)
{
}

int ProjectActivityDutyIndicator::Accept(Visitor* visitor)
{
    // A non-zero answer ends the visit here; 0 passes the visitor on to the decorator's own
    // Accept.
    if (const int answer = visitor->VisitProjectActivityDutyIndicator(this)) return answer;
    return Decorator::Accept(visitor);
}

void ProjectActivityDutyIndicator::Draw(CDC& dc)
{
    // The bar is drawn first, since the cover goes on top of it.
    Decorator::Draw(dc);
    // Read at each drawing, so a changed option shows at the next repaint.
    CoverBar(dc, GetRect(), GetProjectOptions().GetAssignmentsColor());
}
