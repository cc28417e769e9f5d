/*
 * Draws a rectangular cell selection by inverting pixels row by row, and turns presses, menus and
 * deletes on it into calls on the view and the behaviour. The band is computed afresh from the
 * view at every use, so it follows the current first column, first row and cell size. Once Clear
 * has dropped the selection the object lives on, but hit tests, drawing, drags and deletes do
 * nothing.
 */
#include "graphics/selection/SelectionGraphic.h"

#include "graphics/Visitor.h"
#include "graphics/selection/DragSelectionScenario.h"
#include "graphics/selection/PlanViewSelectionBehaviour.h"
#include "graphics/selection/Selection.h"
#include "graphics/selection/SelectionBand.h"
#include "graphics/selection/SelectionOnDeleteAction.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "views/planview/IPlanView.h"

#include <algorithm>

namespace
{
constexpr int DragSelectionCursor = 257;
}

SelectionGraphic::SelectionGraphic(IPlanView* view, Selection* selection,
                                   PlanViewSelectionBehaviour* behaviour)
    : view_(view), selection_(selection), behaviour_(behaviour),
      deleteAction_(std::make_unique<SelectionOnDeleteAction>(this))
{
}

// The action goes first: the Delete key must not reach a selection that is being torn down.
SelectionGraphic::~SelectionGraphic()
{
    deleteAction_.reset();
}

int SelectionGraphic::Accept(Visitor* visitor)
{
    return visitor->VisitSelectionGraphic(this);
}

bool SelectionGraphic::GetBand(RECT& band) const
{
    return selection_ && SelectionBand(*view_, selection_->GetRange(), band);
}

bool SelectionGraphic::ContainsPoint(POINT client)
{
    RECT band{};
    return GetBand(band) && PtInRect(&band, client);
}

int SelectionGraphic::GetCursorId(POINT)
{
    return behaviour_ && behaviour_->CanDrag() ? DragSelectionCursor : 0;
}

Scenario* SelectionGraphic::OnButtonDown(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    if (!selection_ || !behaviour_ || !behaviour_->CanDrag()) return nullptr;
    // The graphic stays the owner of the selection, so the selection must stay in place as long as
    // the scenario uses the pointer.
    return new DragSelectionScenario(view, press, selection_.get());
}

void SelectionGraphic::Clear()
{
    RECT band{};
    // Taken before the reset, as GetBand answers false without a selection and the old cells would
    // then not be repainted.
    const bool visible = GetBand(band);
    selection_.reset();
    if (visible) view_->GetWindow()->InvalidateRect(&band, TRUE);
}

void SelectionGraphic::Invalidate()
{
    RECT band{};
    if (GetBand(band)) view_->GetWindow()->InvalidateRect(&band, TRUE);
}

void SelectionGraphic::DrawInRow(CDC& dc, const RECT& rowRect, int rowKey)
{
    RECT band{};
    if (!GetBand(band)) return;
    POINT corner{rowRect.left, rowRect.top};
    view_->RowToClient(rowKey, corner);
    // The row's top edge decides: with a band from 40 to 80 and rows 20 high, the rows at 40 and
    // 60 are inverted and the one at 80 is not.
    if (corner.y < band.top || corner.y >= band.bottom) return;
    RECT area{};
    view_->GetCellAreaRect(area);
    // Makes the band relative to the cell area, so that its left and right can be compared with
    // those of rowRect.
    OffsetRect(&band, -area.left, -area.top);
    RECT cells = rowRect;
    cells.left = std::max(rowRect.left, band.left);
    cells.right = std::min(rowRect.right, band.right);
    // Inverting is its own inverse: a second call over the same pixels would wipe out the mark.
    if (cells.left < cells.right) dc.InvertRect(&cells);
}

void SelectionGraphic::DeleteSelected()
{
    if (selection_) view_->DeleteSelection(selection_->GetRange());
}

void SelectionGraphic::AddMenuEntries(PopupMenuClient& menu)
{
    if (!selection_ || !behaviour_) return;
    RECT days{};
    view_->ColumnsToDays(days, selection_->GetRange());
    behaviour_->FillMenu(menu, view_, days);
}

PopupMenuCommand* SelectionGraphic::CreateDefaultMenuCommand()
{
    return behaviour_ ? behaviour_->DefaultCommand(view_) : nullptr;
}
