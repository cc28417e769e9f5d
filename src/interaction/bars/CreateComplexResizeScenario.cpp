/*
 * Builds the combined resize of an assigned piece and its plan item in one visit. The piece's bar
 * is visited first and its resize is kept in assignment_; the inherited climb then goes on to the
 * item bar, where Item joins the kept resize with a new one for the item. A climb that meets no
 * piece bar makes nothing.
 */
#include "interaction/bars/CreateComplexResizeScenario.h"

#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "interaction/bars/ComplexResizeScenario.h"
#include "interaction/bars/ResizeAssignmentScenario.h"
#include "interaction/bars/ResizePlanItemScenario.h"

namespace
{
// The inner gestures: the wrapping scenario owns the activation object.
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
    // The visit runs during construction and needs press_, view_ and activation_ already set, as
    // Piece and Item read them.
    graphic->Accept(this);
}

// Defaulted here because the header only forward-declares ResizeScenarioBase, and the unique_ptr
// needs the complete type to delete it.
CreateComplexResizeScenario::~CreateComplexResizeScenario() = default;

template <class Bar> void CreateComplexResizeScenario::Piece(Bar* bar)
{
    // The resize is held here until an item bar is reached; if none is, the destructor of this
    // object deletes it.
    assignment_.reset(PieceResize(view_, bar, press_, bar->GetAssignment()));
}

template <class Bar> Scenario* CreateComplexResizeScenario::Item(Bar* bar)
{
    // Without a piece there is nothing to run beside the item's resize, so the caller gets no
    // scenario.
    if (!assignment_) return nullptr;
    // Releasing the pointer hands the piece's resize to the combined scenario, which deletes it,
    // and leaves assignment_ empty.
    return new ComplexResizeScenario(view_, activation_, ItemResize(view_, bar, press_, bar->GetItem()),
                                     assignment_.release(), press_.x, press_.y);
}

int CreateComplexResizeScenario::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* bar)
{
    // The piece must be recorded before the base visit, because that call climbs on to Reach,
    // which needs it.
    Piece(bar);
    return PlanItemClimb::VisitTemplateVagtAssignmentGraphic(bar);
}
int CreateComplexResizeScenario::VisitTemplateActivityAssignmentGraphic(
    TemplateActivityAssignmentGraphic* bar)
{
    Piece(bar);
    return PlanItemClimb::VisitTemplateActivityAssignmentGraphic(bar);
}
int CreateComplexResizeScenario::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    Piece(bar);
    return PlanItemClimb::VisitPlanVagtAssignmentGraphic(bar);
}
int CreateComplexResizeScenario::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* bar)
{
    Piece(bar);
    return PlanItemClimb::VisitPlanActivityAssignmentGraphic(bar);
}

Scenario* CreateComplexResizeScenario::Reach(TemplateVagtGraphic* bar)
{
    return Item(bar);
}
Scenario* CreateComplexResizeScenario::Reach(TemplateActivityGraphic* bar)
{
    return Item(bar);
}
Scenario* CreateComplexResizeScenario::Reach(PlanVagtGraphic* bar)
{
    return Item(bar);
}
Scenario* CreateComplexResizeScenario::Reach(PlanActivityGraphic* bar)
{
    return Item(bar);
}
