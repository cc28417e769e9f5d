/*
 * Walks outwards from a graphic by double dispatch: each visit to a piece or requirement sends the
 * visitor on to the container, and a visit to an item bar ends the walk. Stop then stores what the
 * subclass's Reach made, to be fetched through Result. The answer 1 travels back through the
 * nested Accept calls.
 */
#include "graphics/PlanItemClimb.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtGraphic.h"

int PlanItemClimb::Climb(Graphic* graphic)
{
    // With no parent or no container the climb ends in 0 and result_ keeps its value.
    Graphic* container = graphic->GetParent() ? graphic->GetParentContainer() : nullptr;
    return container ? container->Accept(this) : 0;
}

// Answers 1 even when Reach returns null, so 1 means that an item bar was reached, not that a
// scenario was made.
template <class Bar> int PlanItemClimb::Stop(Bar* bar)
{
    result_ = Reach(bar);
    return 1;
}

// This kind of graphic is no item bar either, so the climb goes on past it.
int PlanItemClimb::VisitReserved3(Graphic* graphic)
{
    return Climb(graphic);
}
int PlanItemClimb::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
// From here the overload of Reach is picked by the bar's static type, which is why each item bar
// has its own visit method.
int PlanItemClimb::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Stop(bar);
}
int PlanItemClimb::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Stop(bar);
}
int PlanItemClimb::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Stop(bar);
}
int PlanItemClimb::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int PlanItemClimb::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Stop(bar);
}
