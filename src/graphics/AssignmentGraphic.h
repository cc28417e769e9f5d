#pragma once

#include "core/Assignment.h"
#include "core/Requirement.h"
#include "graphics/BandRect.h"
#include "graphics/BarColours.h"
#include "graphics/CollectMoveScenario.h"
#include "graphics/DragDropScenario.h"
#include "graphics/DrawTextOrderList.h"
#include "graphics/MoveAssignmentScenario.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/RowMinutes.h"
#include "interaction/CollectResizeScenario.h"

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
    // An open piece's edge resizes its whole plan item.
    Scenario* StartResize(UINT, POINT point, IPlanView* view, ScenarioActivated* activation) override
    {
        if (CanResize()) return nullptr;
        return CollectResizeScenario(view, activation, this, point).Result();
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
