/*
 * Runs the drag of a multi-selection from press to release. Begin draws the frame and confines the
 * cursor, and each move to another cell shifts range_, redraws the frame and asks the view whether
 * a copy is possible there. ButtonUp and Cancel both finish through End, which undoes what Begin
 * set up; only ButtonUp copies. band_ must match the frame on the screen throughout, because the
 * frame is removed by drawing it again.
 */
#include "graphics/selection/DragSelectionScenario.h"

#include "graphics/selection/Selection.h"
#include "graphics/selection/SelectionBand.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "views/planview/IPlanView.h"

#include <algorithm>

namespace
{
constexpr int CopyAllowedCursor = 257;
constexpr int CopyRefusedCursor = 258;
constexpr int ScrollMargin = 6;
} // namespace

// source_ is declared before range_ and so is initialised first; range_ copies it and relies on
// that order. With 20 row lines lastLine_ is 19, the highest row a range may include.
DragSelectionScenario::DragSelectionScenario(IPlanView* view, ScenarioActivated* toolTipPreventer,
                                             Selection* selection)
    : Scenario(view, toolTipPreventer), frame_(view->GetWindow()), source_(selection->GetRange()),
      range_(source_), cursorId_(CopyAllowedCursor), lastLine_(view->GetRowLineCount() - 1)
{
}

POINT DragSelectionScenario::CellAt(int x, int y)
{
    IPlanView* view = GetView();
    RECT used{};
    view->GetUsedCellRect(used);
    RECT area{};
    view->GetCellAreaRect(area);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    x = std::clamp<LONG>(x, used.left, std::max(used.left, used.right));
    y = std::clamp<LONG>(y, used.top, std::max(used.top, used.bottom));
    const int w = std::max(1, view->GetColumnWidth());
    const int h = std::max(1, view->GetRowHeight());
    // With the area starting at 40, columns 20 wide and first column 3, x = 105 gives 65 / 20 = 3,
    // plus 3, so column 6.
    return POINT{(x - area.left) / w + view->GetFirstColumn(), (y - area.top) / h + view->GetFirstRow()};
}

// Out of view the band stays where it was drawn last.
void DragSelectionScenario::UpdateBand()
{
    RECT band{};
    if (SelectionBand(*GetView(), range_, band)) band_ = band;
}

int DragSelectionScenario::Begin(UINT, int x, int y)
{
    GetView()->CaptureMouse();
    GetView()->StartAutoScroll();
    lastCell_ = CellAt(x, y);
    SelectionBand(*GetView(), source_, band_);
    frame_.Toggle(band_);
    GetClipCursor(&savedClip_);
    RECT area{};
    GetView()->GetCellAreaRect(area);
    GetView()->GetWindow()->ClientToScreen(&area);
    ClipCursor(&area);
    return 1;
}

void DragSelectionScenario::MouseMove(UINT, int x, int y)
{
    if (cancelled_) return;
    previousBand_ = band_;
    POINT cell = CellAt(x, y);
    if (cell.x == lastCell_.x && cell.y == lastCell_.y) return;
    OffsetRect(&range_, cell.x - lastCell_.x, cell.y - lastCell_.y);
    // The range never goes below the last row line.
    const LONG excess = std::max<LONG>(0, range_.bottom - lastLine_);
    // If the last line is 19 and the move puts the bottom at 22, the excess of 3 brings it back to
    // 19. Taking the same 3 off the cell keeps lastCell_ in step with the range, so the range
    // starts back up only once the cursor has returned that far.
    OffsetRect(&range_, 0, -excess);
    cell.y -= excess;
    lastCell_ = cell;
    UpdateBand();
    frame_.Move(previousBand_, band_);
    GetView()->ColumnsToDays(targetDays_, range_);
    GetView()->ColumnsToDays(sourceDays_, source_);
    // The offset is the distance between the converted ranges, not between the raw columns.
    offset_ = POINT{targetDays_.left - sourceDays_.left, targetDays_.top - sourceDays_.top};
    cursorId_ = GetView()->CanCopySelection(sourceDays_, offset_) ? CopyAllowedCursor : CopyRefusedCursor;
    GetView()->SetCursorById(cursorId_);
}

void DragSelectionScenario::End()
{
    frame_.Toggle(band_);
    ClipCursor(&savedClip_);
    GetView()->StopAutoScroll();
    GetView()->ReleaseMouse();
}

void DragSelectionScenario::ButtonUp(UINT, int, int)
{
    if (cancelled_) return;
    End();
    // The view is asked again at release, with the values of the last move; the cursor shape is
    // just feedback.
    if (GetView()->CanCopySelection(sourceDays_, offset_)) GetView()->CopySelection(sourceDays_, offset_);
}

void DragSelectionScenario::Cancel()
{
    if (cancelled_) return;
    cancelled_ = 1;
    End();
}

int DragSelectionScenario::ShouldScrollLeft()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    return CursorInClient(GetView()->GetWindow()).x < used.left + ScrollMargin;
}
int DragSelectionScenario::ShouldScrollRight()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    return CursorInClient(GetView()->GetWindow()).x >= used.right - ScrollMargin;
}
// Up only once the moved range reaches the top of the visible cells.
int DragSelectionScenario::ShouldScrollUp()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    return band_.top == used.top;
}
int DragSelectionScenario::ShouldScrollDown()
{
    RECT used{};
    GetView()->GetUsedCellRect(used);
    return CursorInClient(GetView()->GetWindow()).y > used.bottom - ScrollMargin;
}

void DragSelectionScenario::BeforeScroll()
{
    // Takes the frame off before the picture shifts, so its inverted pixels are not carried along;
    // AfterScroll draws it again at the same client position.
    frame_.Toggle(band_);
}
void DragSelectionScenario::AfterScroll()
{
    frame_.Toggle(band_);
}
