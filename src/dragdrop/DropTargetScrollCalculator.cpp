/*
 * Decides whether a plan view scrolls while a drag hovers near its edges. Each direction first
 * asks the drop target whether the drag allows it, then compares the present cursor position with
 * the view's cell area made smaller on all sides. Scroll notifications go straight back to the
 * target.
 */
#include "dragdrop/DropTargetScrollCalculator.h"

#include "dragdrop/PlanViewDropTarget.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Window.h"
#include "views/planview/IPlanView.h"

namespace
{
// How far inside the cell area's edge the cursor starts scrolling.
constexpr LONG EdgeWidth = 8;

struct Placement {
    RECT area{};
    POINT cursor{};
};

// The shrunk cell area and the cursor, both in the view window's client coordinates.
Placement Measure(IPlanView* view)
{
    Placement p;
    view->GetCellAreaRect(p.area);
    // With a cell area from 0 to 500 across, the inner area runs from 8 to 492.
    p.area.left += EdgeWidth;
    p.area.top += EdgeWidth;
    p.area.right -= EdgeWidth;
    p.area.bottom -= EdgeWidth;
    GetCursorPos(&p.cursor);
    if (CWnd* window = view->GetWindow()) ScreenToClient(window->GetSafeHwnd(), &p.cursor);
    return p;
}
} // namespace

int DropTargetScrollCalculator::ShouldScrollLeft()
{
    if (!target_->MayScrollLeft()) return 0;
    const Placement p = Measure(target_->GetView());
    // The comparison is strict: with an inner left edge of 8, x = 7 scrolls and x = 8 does not. A
    // cursor outside the view on this side scrolls too.
    return p.cursor.x < p.area.left ? 1 : 0;
}

int DropTargetScrollCalculator::ShouldScrollRight()
{
    if (!target_->MayScrollRight()) return 0;
    const Placement p = Measure(target_->GetView());
    return p.cursor.x > p.area.right ? 1 : 0;
}

int DropTargetScrollCalculator::ShouldScrollUp()
{
    if (!target_->MayScrollUp()) return 0;
    const Placement p = Measure(target_->GetView());
    return p.cursor.y < p.area.top ? 1 : 0;
}

int DropTargetScrollCalculator::ShouldScrollDown()
{
    if (!target_->MayScrollDown()) return 0;
    const Placement p = Measure(target_->GetView());
    return p.cursor.y > p.area.bottom ? 1 : 0;
}

void DropTargetScrollCalculator::AfterScroll()
{
    target_->AfterScroll();
}

void DropTargetScrollCalculator::BeforeScroll()
{
    target_->BeforeScroll();
}
