/*
 * Acts as the root picture of a plan view: it finds the graphic under a point, paints rows and
 * grid-wide passes, and keeps the cell selection. The grid's row data leads to a PlanItemRep,
 * whose picture does the locating and drawing of a row. Selection events arrive through entries
 * registered in the constructor, and most of them end in MakeSelection or ClearSelectionGraphic.
 * The selection graphic is replaced as a whole rather than changed, so at most one exists at a
 * time.
 */
#include "graphics/pictures/PlanViewPicture.h"

#include "commands/composite/ClearSelectionEvent.h"
#include "commands/composite/SetSelectionEvent.h"
#include "core/events/DBObjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/UpdateFromDB.h"
#include "graphics/selection/PlanViewPictureBehaviour.h"
#include "graphics/selection/SelectPlanItemEvent.h"
#include "graphics/selection/SelectRowColEvent.h"
#include "graphics/selection/SelectRowEvent.h"
#include "graphics/selection/SelectScenario.h"
#include "graphics/selection/Selection.h"
#include "graphics/selection/SelectionGraphic.h"
#include "graphics/selection/SelectionHandler.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawItemEvent.h"

#include <algorithm>

PlanViewPicture::PlanViewPicture(IPlanView* view) : view_(view)
{
    AddEntry(new TypedOnEventEntry<PlanViewPicture, SelectRowEvent>(this, &PlanViewPicture::OnSelectRow));
    AddEntry(
        new TypedOnEventEntry<PlanViewPicture, SelectRowColEvent>(this, &PlanViewPicture::OnSelectRowCol));
    AddEntry(new TypedOnEventEntry<PlanViewPicture, SelectPlanItemEvent>(this,
                                                                         &PlanViewPicture::OnSelectPlanItem));
    AddEntry(new TypedOnEventEntry<PlanViewPicture, ClearSelectionEvent>(this,
                                                                         &PlanViewPicture::OnClearSelection));
    AddEntry(
        new TypedOnEventEntry<PlanViewPicture, SetSelectionEvent>(this, &PlanViewPicture::OnSetSelection));
    AddEntry(new TypedOnEventEntry<PlanViewPicture, DBObjectChangedEvent>(
        this, &PlanViewPicture::OnDBObjectChanged));
}

// The selection and the behaviour go first; the rows' pictures go with the graphic part.
PlanViewPicture::~PlanViewPicture()
{
    selection_.reset();
    behaviour_.reset();
}

int PlanViewPicture::Accept(Visitor* visitor)
{
    return visitor->VisitPlanViewPicture(this);
}

Scenario* PlanViewPicture::OnButtonDown(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    // A rubber band needs a behaviour that permits it; with none set, a press on empty ground
    // starts nothing.
    if (!behaviour_ || !behaviour_->CanSelectByRubberBand()) return nullptr;
    return new SelectScenario(view ? view : view_, press, this);
}

void PlanViewPicture::SetPictureBehaviour(PlanViewPictureBehaviour* behaviour)
{
    // Takes ownership and destroys the previous behaviour.
    behaviour_.reset(behaviour);
}

// Asks from the top down: the selection, the grid decorators, the row under the point, and last
// the picture itself, so the answer is never null.
Graphic* PlanViewPicture::FindGraphicAt(POINT client)
{
    if (selection_ && selection_->ContainsPoint(client)) return selection_.get();
    if (Graphic* found = gridDecorators_.FindGraphicAt(client)) return found;
    // ClientToRow gets a copy, because the untouched client point is needed again for the clip and
    // the logical point.
    POINT inRow = client;
    const int row = view_->ClientToRow(inRow);
    if (row > 0) {
        auto* rep = reinterpret_cast<PlanItemRep*>(view_->GetRowData(row));
        POINT origin{0, 0};
        if (rep && rep->GetPicture() && view_->RowToClient(row, origin)) {
            // The context the grid paints the row with: its origin on the row's strip, and
            // clipped around the point, so the graphics a paint there would draw record their
            // places at the present scroll before they answer.
            CClientDC window(view_->GetWindow());
            // Has to come before the origin moves: clip coordinates are logical, and they equal
            // client coordinates only while the origin is still at 0, 0. A point at 50, 30 gives a
            // clip from 49, 29 to 51, 31.
            window.IntersectClipRect(RECT{client.x - 1, client.y - 1, client.x + 1, client.y + 1});
            window.SetViewportOrg(origin);
            MappedWindowDC dc(view_->CreateItemDCSetup(row), window);
            // Locate must run first, as FindLocatedAt answers from the places it records.
            rep->GetPicture()->Locate(dc.GetDC());
            POINT logical = client;
            // Converts through the row's origin and mapping, so the point is in the same units as
            // the row's graphics.
            dc->DPtoLP(&logical);
            if (Graphic* found = rep->GetPicture()->FindLocatedAt(dc.GetDC(), logical)) return found;
        }
    }
    return this;
}

void PlanViewPicture::DrawRow(const DRAWITEMSTRUCT& item)
{
    auto* rep = reinterpret_cast<PlanItemRep*>(item.itemData);
    if (!rep || !rep->GetPicture()) return;
    CDC dc;
    // The context belongs to the caller. Detach at the end keeps the CDC destructor from deleting
    // it, and the save and restore pair hands it back with its former settings.
    dc.Attach(item.hDC);
    const int saved = dc.SaveDC();
    {
        MappedWindowDC mapped(view_->CreateItemDCSetup(rep->GetRow()), dc);
        rep->GetPicture()->Draw(dc);
    }
    // Drawn after the row, so it lies over the bars, and outside the scope of the row's mapping,
    // since it works with the item rectangle.
    if (selection_) selection_->DrawInRow(dc, item.rcItem, rep->GetRow());
    dc.RestoreDC(saved);
    dc.Detach();
}

void PlanViewPicture::DrawBackground(const DRAWITEMSTRUCT& item)
{
    gridDecorators_.DrawBackground(item);
}
void PlanViewPicture::DrawOverlay(const DRAWITEMSTRUCT& item)
{
    gridDecorators_.DrawOverlay(item);
}

void PlanViewPicture::ClearSelectionGraphic()
{
    if (!selection_) return;
    // Clear needs the graphic still alive, so it comes before the reset.
    selection_->Clear();
    selection_.reset();
}

// The range counts cells, with columns in left and right and lines in top and bottom. The old
// selection goes before the new one is built; without a picture behaviour the new graphic gets a
// null selection behaviour.
void PlanViewPicture::MakeSelection(const RECT& range)
{
    ClearSelection();
    ClearSelectionGraphic();
    PlanViewSelectionBehaviour* behaviour = behaviour_ ? behaviour_->CreateSelectionBehaviour() : nullptr;
    selection_ = std::make_unique<SelectionGraphic>(view_, new Selection(range), behaviour);
}

// The line comes from where the grid has the row, so a row below the visible lines still selects
// its own line rather than the last visible one.
void PlanViewPicture::OnSelectRow(SelectRowEvent* event)
{
    if (event->GetView() != view_) return;
    POINT corner{0, 0};
    if (!view_->RowToClient(event->GetRowKey(), corner)) return;
    RECT area{};
    view_->GetCellAreaRect(area);
    // At least 1, to keep the division below from dividing by zero.
    const LONG h = std::max(1, view_->GetRowHeight());
    // With first row 3, cell area top 40, row height 20 and the row's corner at 100, the line is 3
    // + 60 / 20 = 6.
    const LONG line = view_->GetFirstRow() + (corner.y - area.top) / h;
    // One line from the first column to the last; both ends are part of the range, hence the count
    // less one.
    MakeSelection(RECT{0, line, view_->GetColumnCount() - 1, line});
    PublishEvent(new RedrawItemEvent(view_->GetWindow(), event->GetRowKey()));
}

void PlanViewPicture::OnSelectRowCol(SelectRowColEvent* event)
{
    // Matched against this picture rather than the view, unlike the other selection events.
    if (event->GetTarget() != this) return;
    MakeSelection(event->GetRange());
    view_->GetWindow()->InvalidateRect(&event->GetArea(), TRUE);
}

void PlanViewPicture::OnSelectPlanItem(SelectPlanItemEvent*)
{
    // No view is compared here, so choosing an item in another view also drops this picture's
    // cells.
    ClearSelectionGraphic();
}

void PlanViewPicture::OnClearSelection(ClearSelectionEvent* event)
{
    if (event->GetView() == view_) ClearSelectionGraphic();
}

void PlanViewPicture::OnSetSelection(SetSelectionEvent* event)
{
    // Comes before the view test on purpose of order: a selection set in another view still clears
    // the one here, and only the addressed view goes on to build a new one.
    ClearSelectionGraphic();
    if (event->GetView() != view_) return;
    RECT cells{};
    view_->DaysToColumns(cells, event->GetSelection());
    MakeSelection(cells);
    // MakeSelection has just set the graphic, so it cannot be null here.
    selection_->Invalidate();
}

void PlanViewPicture::OnDBObjectChanged(DBObjectChangedEvent* event)
{
    // The object is not used after this line; its construction and destruction do the refresh for
    // the changed id.
    const UpdateFromDB refresh(view_->GetWindow(), this, event->GetId());
}
