/*
 * Adds a new line for one constraint to the constraint picture and keeps the line's rectangle for
 * the caller.
 */
#include "graphics/DoCreateConstraintGraphic.h"

#include "graphics/ConstraintPicture.h"
#include "graphics/PlanConstraintGraphic.h"
#include "graphics/TemplateConstraintGraphic.h"

int DoCreateConstraintGraphic::VisitConstraintPicture(ConstraintPicture* picture)
{
    Graphic* line = nullptr;
    // The plan constraint wins if set; otherwise the template constraint is used.
    if (planConstraint_)
        line = new PlanConstraintGraphic(view_, planConstraint_);
    else
        line = new TemplateConstraintGraphic(view_, templateConstraint_);
    picture->AddChild(line);
    rect_ = line->GetRect();
    // Ends the walk, so just one picture gets the line.
    return 1;
}
