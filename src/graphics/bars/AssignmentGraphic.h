#pragma once

#include "core/plan/Assignment.h"
#include "core/plan/Requirement.h"
#include "graphics/bars/BandRect.h"
#include "graphics/gestures/CollectMoveScenario.h"
#include "graphics/gestures/DragDropScenario.h"
#include "graphics/gestures/MoveAssignmentScenario.h"
#include "graphics/pictures/BarColours.h"
#include "graphics/pictures/DrawTextOrderList.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/pictures/RowMinutes.h"
#include "interaction/bars/CollectResizeScenario.h"
#include "interaction/bars/CreateComplexResizeScenario.h"
#include "interaction/bars/ResizeAssignmentScenario.h"
#include "interaction/bars/SimpleResizeScenarioProtocol.h"

#include <iterator>
#include <string>

// The bar of one assignment piece, on its requirement's band. An assigned piece (one with a
// counterpart on the other plan side) queues its label after it is drawn; the row draws the labels.
template <class Row, class Other, class TimeT> class AssignmentGraphic : public RectangleGraphic
{
public:
    using PieceT = Assignment<Row, Other, TimeT>;

    AssignmentGraphic(PieceT* piece, const BandRecord& band = {})
        : RectangleGraphic(GetItemColor()), piece_(piece), band_(band)
    {
        SetRect(BandRect(band, RECT{RowMinutes(piece->From()), 0, RowMinutes(piece->To()), 100}));
    }

    PieceT* GetAssignment() const { return piece_; }
    const BandRecord& GetBand() const { return band_; }
    bool IsAssigned() const { return piece_->GetPartner() != nullptr; }

    void DrawSelf(CDC& dc) override
    {
        RectangleGraphic::DrawSelf(dc);
        if (IsAssigned() && HasArea(GetRect()))
            GetDrawTextOrderList().Add(new DrawTextOrder{GetRect(), GetLabel().c_str()});
    }
    bool CanResize() override { return IsAssigned(); }
    bool CanMove() override { return IsAssigned(); }
    // An assigned piece moves in time with its counterpart; grabbing an open piece moves its whole
    // plan item.
    Scenario* StartMove(UINT, POINT, IPlanView* view, ScenarioActivated* activation) override
    {
        if (IsAssigned())
            return new MoveAssignmentScenario<Row, Other, TimeT>(view, activation, this, piece_);
        return CollectMoveScenario(view, activation, this).Result();
    }
    // An open piece resizes its whole plan item. An assigned piece grabbed at an edge that is also
    // its requirement's edge may resize either itself or the item, as the mouse decides; at any
    // other edge it resizes itself, with its counterpart.
    Scenario* StartResize(UINT, POINT point, IPlanView* view, ScenarioActivated* activation) override
    {
        if (!CanResize()) return CollectResizeScenario(view, activation, this, point).Result();
        const auto& pieces = piece_->GetRequirement()->GetAssignments();
        const int zone = EdgeZoneAt(point);
        const bool outerStart =
            zone == ResizeScenarioBase::kStartEdge && piece_->From() == pieces.begin()->second->From();
        const bool outerEnd =
            zone == ResizeScenarioBase::kEndEdge && piece_->To() == std::prev(pieces.end())->second->To();
        if (outerStart || outerEnd)
            return CreateComplexResizeScenario(view, activation, this, point).Result();
        return new SimpleResizeScenarioProtocol(
            view, activation,
            new ResizeAssignmentScenario<Row, Other, TimeT>(view, nullptr, this, point.x, point.y, piece_),
            point.x, point.y);
    }
    // Any piece, open or assigned, is dragged as itself; the drop target decides what it means.
    Scenario* StartDrag(UINT, POINT, IPlanView* view, ScenarioActivated* toolTipPreventer) override
    {
        return new DragDropScenario<Row, Other, TimeT>(view, toolTipPreventer, piece_);
    }
    // The name of who or what fills the piece.
    virtual std::string GetLabel() const = 0;

private:
    PieceT* piece_; // not owned
    BandRecord band_;
};
