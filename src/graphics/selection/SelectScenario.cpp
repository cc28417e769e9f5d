/*
 * Runs the rubber band from press to release. Begin fixes the anchor cell, each move spans range_
 * from the anchor to the cursor's cell, and BandOf turns that range into the frame drawn on the
 * window. On release the range is posted to the picture, while Cancel just cleans up. range_
 * counts cells and may reach beyond the view; band_ holds client pixels and must match the drawn
 * frame, since a second drawing is what removes it.
 */
#include "graphics/selection/SelectScenario.h"

#include "core/events/EventBus.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/selection/SelectPlanItemEvent.h"
#include "graphics/selection/SelectRowColEvent.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "views/planview/IPlanView.h"

#include <algorithm>

namespace
{
constexpr int ScrollMargin = 6;
// Must stay below ScrollMargin: the cursor is held 2 pixels inside the used cells and still has to
// reach the 6-pixel zones that start a scroll.
constexpr int CursorInset = 2;
} // namespace

SelectScenario::SelectScenario(IPlanView* view, ScenarioActivated* toolTipPreventer, PlanViewPicture* picture)
    : Scenario(view, toolTipPreventer), picture_(picture), frame_(view->GetWindow())
{
}

POINT SelectScenario::CellAt(int x, int y)
{
    IPlanView* view = GetView();
    RECT area{};
    view->GetCellAreaRect(area);
    const int w = std::max(1, view->GetColumnWidth());
    const int h = std::max(1, view->GetRowHeight());
    POINT inRow{x, y};
    // Only x is taken from the row conversion; if that fails, x is measured from the left of the
    // cell area. The row line comes from the original y.
    if (!view->ClientToRow(inRow)) inRow.x = x - area.left;
    return POINT{inRow.x / w + view->GetFirstColumn(), (y - area.top) / h + view->GetFirstRow()};
}

RECT SelectScenario::BandOf(const RECT& range)
{
    IPlanView* view = GetView();
    RECT area{};
    view->GetCellAreaRect(area);
    const LONG w = std::max(1, view->GetColumnWidth());
    const LONG h = std::max(1, view->GetRowHeight());
    const LONG c0 = view->GetFirstColumn();
    const LONG r0 = view->GetFirstRow();
    // Cells scrolled out of view are pulled to the nearest edge, so the frame stays near the
    // visible area while the range keeps its full extent.
    const LONG left = std::clamp(range.left, c0, c0 + (area.right - area.left) / w);
    const LONG right = std::clamp(range.right, c0, c0 + (area.right - area.left) / w);
    const LONG top = std::clamp(range.top, r0, r0 + (area.bottom - area.top) / h);
    const LONG bottom = std::clamp(range.bottom, r0, r0 + (area.bottom - area.top) / h);
    // Both ends of the range are included, hence the + 1. With the area at 40, columns 20 wide and
    // first column 5, columns 6 to 8 run from 60 to 120.
    return RECT{area.left + (left - c0) * w, area.top + (top - r0) * h, area.left + (right - c0 + 1) * w,
                area.top + (bottom - r0 + 1) * h};
}

void SelectScenario::ConfineCursor()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    GetView()->GetWindow()->ClientToScreen(&used);
    InflateRect(&used, -CursorInset, -CursorInset);
    ClipCursor(&used);
}

int SelectScenario::Begin(UINT, int x, int y)
{
    PublishEvent(new SelectPlanItemEvent);
    GetView()->CaptureMouse();
    GetView()->StartAutoScroll();
    anchor_ = CellAt(x, y);
    range_ = RECT{anchor_.x, anchor_.y, anchor_.x, anchor_.y};
    band_ = BandOf(range_);
    frame_.Toggle(band_);
    // The old clip must be read before ConfineCursor replaces it, or End would restore the
    // confined one.
    GetClipCursor(&savedClip_);
    ConfineCursor();
    return 1;
}

void SelectScenario::MouseMove(UINT, int x, int y)
{
    if (cancelled_) return;
    previousBand_ = band_;
    const POINT cell = CellAt(x, y);
    // Sorts the corners so that dragging in any direction works: anchor (5, 3) and cell (2, 6)
    // give left 2, top 3, right 5, bottom 6.
    range_ = RECT{std::min(anchor_.x, cell.x), std::min(anchor_.y, cell.y), std::max(anchor_.x, cell.x),
                  std::max(anchor_.y, cell.y)};
    band_ = BandOf(range_);
    if (EqualRect(&band_, &previousBand_)) return;
    frame_.Move(previousBand_, band_);
}

void SelectScenario::End()
{
    frame_.Toggle(band_);
    ClipCursor(&savedClip_);
    GetView()->StopAutoScroll();
    GetView()->ReleaseMouse();
}

void SelectScenario::ButtonUp(UINT, int, int)
{
    if (cancelled_) return;
    End();
    // Uses the range of the last move; the position of the release itself is ignored.
    GetView()->PostEvent(new SelectRowColEvent(picture_, range_, band_));
}

void SelectScenario::Cancel()
{
    if (cancelled_) return;
    // Makes later moves and the release do nothing; a second End would draw the frame again
    // instead of removing it.
    cancelled_ = 1;
    End();
}

int SelectScenario::ShouldScrollLeft()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    // Reads the cursor afresh, so the answer does not depend on a recent mouse move.
    return CursorInClient(GetView()->GetWindow()).x <= used.left + ScrollMargin;
}
int SelectScenario::ShouldScrollRight()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    return CursorInClient(GetView()->GetWindow()).x >= used.right - ScrollMargin;
}
int SelectScenario::ShouldScrollUp()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    return CursorInClient(GetView()->GetWindow()).y <= used.top + ScrollMargin;
}
int SelectScenario::ShouldScrollDown()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    return CursorInClient(GetView()->GetWindow()).y >= used.bottom - ScrollMargin;
}

void SelectScenario::BeforeScroll()
{
    // Kept so that AfterScroll can tell which way the view moved.
    firstColumn_ = GetView()->GetFirstColumn();
    firstLine_ = GetView()->GetFirstRow();
    frame_.Toggle(band_);
}

// The band follows the scroll by one cell; the range catches up at the next move.
void SelectScenario::AfterScroll()
{
    const int w = GetView()->GetColumnWidth();
    const int h = GetView()->GetRowHeight();
    const int column = GetView()->GetFirstColumn();
    const int line = GetView()->GetFirstRow();
    // A smaller first column means the cells moved right, so the edge on the anchor's side
    // follows. From column 5 to 4 with width 20, a band from 60 to 120 becomes 60 to 140.
    if (column < firstColumn_)
        band_.right += w;
    else if (column > firstColumn_)
        band_.left -= w;
    if (line < firstLine_)
        band_.bottom += h;
    else if (line > firstLine_)
        band_.top -= h;
    frame_.Toggle(band_);
    // The used cells may cover another area after the scroll, so the clip is set anew.
    ConfineCursor();
}
