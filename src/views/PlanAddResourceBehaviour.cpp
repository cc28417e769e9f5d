/*
 * Creates a new Resource for the person and lets the row's drawing and visiting work on it. Both
 * allow for resource_ being null, since the row outlives the moment a command takes the resource.
 */
#include "views/PlanAddResourceBehaviour.h"

#include "core/Resource.h"
#include "core/Structure.h"
#include "core/StructureVisitor.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/RowHeaderText.h"

namespace
{
// Takes the start from the structure's date window and the end from EndOfTime: a window from 1
// March to 30 April gives 1 March onwards. The structure must have a date window.
Range<Time> OpenFromStart(const Structure<Resource>& structure)
{
    Time end;
    EndOfTime(end);
    return Range<Time>(structure.GetDateWindow()->From(), end);
}
} // namespace

// The structure is read while the members are set up, so it must not be null.
PlanAddResourceBehaviour::PlanAddResourceBehaviour(IPlanView* view, PlanItemRep* rep,
                                                   Structure<Resource>* structure, Person* person,
                                                   ActualPlan* plan)
    : PlanItemRepBehaviour(view, rep), structure_(structure), plan_(plan),
      resource_(std::make_unique<Resource>(structure, person, *structure, OpenFromStart(*structure)))
{
}

PlanAddResourceBehaviour::~PlanAddResourceBehaviour() = default;

void PlanAddResourceBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanAddResource(*this);
}

void PlanAddResourceBehaviour::VisitItem(StructureVisitor& visitor)
{
    if (resource_) visitor.VisitResource(*resource_);
}

void PlanAddResourceBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    // Once the resource is gone the header is drawn with an empty text.
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, resource_ ? resource_->GetName() : "");
}
