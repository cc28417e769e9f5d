/*
 * Builds one resize scenario out of two while a visitor walks up the graphics tree from the
 * pressed bar. A piece bar makes its own resize and parks it in assignment_, requirement bars pass
 * the visit on, and the item bar joins the parked resize with its own. The order matters: an item
 * bar reached without a parked resize makes nothing. All of this runs inside the constructor, so
 * the outcome is ready once it returns.
 */
#include "interaction/CreateComplexResizeScenario.h"

#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtAssignmentGraphic.h"
#include "graphics/TemplateVagtGraphic.h"
#include "interaction/ComplexResizeScenario.h"
#include "interaction/ResizeAssignmentScenario.h"
#include "interaction/ResizePlanItemScenario.h"

namespace
{
// Row, Other and TimeT are deduced from the piece pointer, so one call serves every bar type. The
// null activation is deliberate here: only the joined scenario receives the activation object.
template <class Row, class Other, class TimeT>
ResizeScenarioBase* PieceResize(IPlanView* view, RectangleGraphic* bar, POINT press,
                                Assignment<Row, Other, TimeT>* piece)
{
    return new ResizeAssignmentScenario<Row, Other, TimeT>(view, nullptr, bar, press.x, press.y, piece);
}

template <class Row, class Other, class TimeT>
ResizeScenarioBase* ItemResize(IPlanView* view, RectangleGraphic* bar, POINT press,
                               PlanItem<Row, Other, TimeT>* item)
{
    return new ResizePlanItemScenario<Row, Other, TimeT>(view, nullptr, bar, press.x, press.y, item);
}
} // namespace

CreateComplexResizeScenario::CreateComplexResizeScenario(IPlanView* view, ScenarioActivated* activation,
                                                         Graphic* graphic, POINT press)
    : press_(press), view_(view), activation_(activation)
{
    // The visit calls back into the members, so they must all be set by now.
    graphic->Accept(this);
}

// Defined here, where ResizeScenarioBase is complete, because the unique_ptr member has to delete
// one when the climb found no item bar.
CreateComplexResizeScenario::~CreateComplexResizeScenario() = default;

int CreateComplexResizeScenario::Climb(Graphic* graphic)
{
    // The container is asked for only when there is a parent; a graphic at the top ends the climb
    // with 0.
    Graphic* container = graphic->GetParent() ? graphic->GetParentContainer() : nullptr;
    return container ? container->Accept(this) : 0;
}

template <class Bar> int CreateComplexResizeScenario::Piece(Bar* bar)
{
    // Must be stored before climbing, since Item runs within Climb and looks for it. The return is
    // 1 even if the climb made nothing, so callers go by Result().
    assignment_.reset(PieceResize(view_, bar, press_, bar->GetAssignment()));
    Climb(bar);
    return 1;
}

template <class Bar> int CreateComplexResizeScenario::Item(Bar* bar)
{
    // Empty when the press began on a requirement or item bar instead of a piece.
    if (!assignment_) return 0;
    // release() hands the piece's resize to the joined scenario, leaving the visitor nothing to
    // delete.
    result_ = new ComplexResizeScenario(view_, activation_, ItemResize(view_, bar, press_, bar->GetItem()),
                                        assignment_.release(), press_.x, press_.y);
    return 1;
}

int CreateComplexResizeScenario::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CreateComplexResizeScenario::VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int CreateComplexResizeScenario::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return Item(bar);
}
int CreateComplexResizeScenario::VisitTemplateActivityAssignmentGraphic(
    TemplateActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CreateComplexResizeScenario::VisitTemplateActivityRequirementGraphic(
    TemplateActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int CreateComplexResizeScenario::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return Item(bar);
}
int CreateComplexResizeScenario::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CreateComplexResizeScenario::VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* bar)
{
    return Climb(bar);
}
int CreateComplexResizeScenario::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return Item(bar);
}
int CreateComplexResizeScenario::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    return Piece(bar);
}
int CreateComplexResizeScenario::VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* bar)
{
    return Climb(bar);
}
int CreateComplexResizeScenario::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return Item(bar);
}
