/*
 * Looks up the constraint's line during a walk and deletes it in the destructor, so the repaint
 * rectangle is complete only after the visitor has walked the tree.
 */
#include "graphics/constraints/DoDeleteConstraintGraphic.h"

#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"

DoDeleteConstraintGraphic::~DoDeleteConstraintGraphic()
{
    if (found_) found_->Delete();
}

int DoDeleteConstraintGraphic::VisitPlanConstraintGraphic(PlanConstraintGraphic* line)
{
    return planConstraint_ && line->GetConstraint() == planConstraint_ ? Take(line) : 0;
}

int DoDeleteConstraintGraphic::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line)
{
    return templateConstraint_ && line->GetConstraint() == templateConstraint_ ? Take(line) : 0;
}

int DoDeleteConstraintGraphic::Take(Graphic* line)
{
    // Read while the line still hangs in the tree, since the area is found through its parent.
    rect_ = line->GetRect();
    found_ = line;
    return 1;
}
