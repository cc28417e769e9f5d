/*
 * Decides which graphic a press selects by visiting the pressed one and replacing the target where
 * a container stands in for it. A kind of graphic without an override here keeps the target given
 * to the constructor.
 */
#include "graphics/selection/SelectionPolicy.h"

#include "core/plan/Assignment.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"

int SelectionPolicy::TakeContainer()
{
    // A graphic without a parent stays its own target.
    if (target_ && target_->GetParent()) target_ = target_->GetParentContainer();
    return 1;
}

template <class AssignmentGraphic> int SelectionPolicy::TakeOpenPieceContainer(AssignmentGraphic* graphic)
{
    const auto* assignment = graphic->GetAssignment();
    // No partner means the piece is open, and its container is taken. A piece with a partner, a
    // null assignment or a missing parent leaves the graphic itself as target.
    if (assignment && !assignment->GetPartner() && graphic->GetParent())
        target_ = graphic->GetParentContainer();
    else
        target_ = graphic;
    return 1;
}

int SelectionPolicy::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* graphic)
{
    return TakeOpenPieceContainer(graphic);
}
int SelectionPolicy::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic)
{
    return TakeOpenPieceContainer(graphic);
}
int SelectionPolicy::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* graphic)
{
    return TakeOpenPieceContainer(graphic);
}
int SelectionPolicy::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic)
{
    return TakeOpenPieceContainer(graphic);
}
