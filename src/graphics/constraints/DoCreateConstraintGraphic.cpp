/*
 * Adds a plan or template line to the constraint picture, depending on which constraint was set.
 */
#include "graphics/constraints/DoCreateConstraintGraphic.h"

#include "graphics/constraints/ConstraintPicture.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"

int DoCreateConstraintGraphic::VisitConstraintPicture(ConstraintPicture* picture)
{
    Graphic* line = nullptr;
    if (planConstraint_)
        line = new PlanConstraintGraphic(view_, planConstraint_);
    else
        line = new TemplateConstraintGraphic(view_, templateConstraint_);
    // Must come before GetRect, which reaches the bars through the line's parent; an unattached
    // line would give an empty area.
    picture->AddChild(line);
    rect_ = line->GetRect();
    return 1;
}
