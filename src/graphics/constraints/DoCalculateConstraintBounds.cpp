/*
 * Finds one constraint's line by walking the picture inside the constructor, so the rectangle is
 * ready once the object exists. Each constructor sets the constraint of one plan side; the other
 * stays null, and visits for that side answer 0.
 */
#include "graphics/constraints/DoCalculateConstraintBounds.h"

#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"

DoCalculateConstraintBounds::DoCalculateConstraintBounds(Graphic* picture,
                                                         RelativeConstraint<Time>* constraint, RECT& bounds)
    : planConstraint_(constraint), bounds_(bounds)
{
    // The visits read the members, so the walk has to wait until all are initialised.
    picture->AcceptAll(this);
}

DoCalculateConstraintBounds::DoCalculateConstraintBounds(Graphic* picture,
                                                         RelativeConstraint<TimeSpan>* constraint,
                                                         RECT& bounds)
    : templateConstraint_(constraint), bounds_(bounds)
{
    picture->AcceptAll(this);
}

int DoCalculateConstraintBounds::VisitPlanConstraintGraphic(PlanConstraintGraphic* line)
{
    // The null test keeps a line without a constraint from matching an unset side.
    if (!planConstraint_ || line->GetConstraint() != planConstraint_) return 0;
    bounds_ = line->GetRect();
    return 1;
}

int DoCalculateConstraintBounds::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line)
{
    if (!templateConstraint_ || line->GetConstraint() != templateConstraint_) return 0;
    bounds_ = line->GetRect();
    // Nonzero ends the walk at the first match.
    return 1;
}
