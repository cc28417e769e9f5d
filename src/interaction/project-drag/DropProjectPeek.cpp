/*
 * Shows how much of a project's base is reached at the present place, from the PeekInfo its client
 * supplies. Begin takes the base and clears the highest value; each Update moves the box to the
 * cursor, and a new highest total also moves the triangle, tooltip and line. The line is drawn by
 * XOR, so a second DrawLine at the same lineStart_ erases it, and lineDrawn_ records which state
 * it is in.
 */
#include "interaction/project-drag/DropProjectPeek.h"

#include "controls/ToolTip.h"
#include "controls/ToolTipWindowFactory.h"
#include "graphics/gestures/DragDrawingWnd.h"
#include "interaction/project-drag/PeekInfo.h"
#include "interaction/project-drag/PeekTooltipClient.h"
#include "platform/mfc/CClientDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Input.h"

#include <algorithm>

namespace
{
// The tooltip's bottom edge centred on the point.
constexpr int kAboveCentred = 5;
} // namespace

int PeekPercentage(int value, int base)
{
    // Multiplying first keeps the fraction: 2 of 3 gives 200 / 3 = 66, where dividing first would
    // give 0.
    return base == 0 ? 0 : value * 100 / base;
}

DropProjectPeek::DropProjectPeek(IPlanView* view, PeekTooltipClient* client)
    : client_(client), triangle_(client)
{
    for (auto& window : windows_)
        window = std::make_unique<DragDrawingWnd>(view);
    ToolTipWindowFactory factory;
    toolTip_.reset(factory.Create("100%"));
    box_.SetBox(RECT{0, 0, 40, 14});
}

DropProjectPeek::~DropProjectPeek()
{
    toolTip_.reset();
    box_.End();
    triangle_.End();
}

int DropProjectPeek::Percent(int value) const
{
    return PeekPercentage(value, base_);
}

void DropProjectPeek::Begin()
{
    if (!on_) return;
    lineDrawn_ = 0;
    highest_ = 0;
    const PeekInfo* info = client_->GetInfo();
    base_ = info ? info->base : 0;
    triangle_.Begin();
    box_.Begin();
}

void DropProjectPeek::End()
{
    if (!on_) return;
    box_.End();
    triangle_.End();
    if (toolTip_) toolTip_->Hide();
    if (lineDrawn_) DrawLine();
    lineDrawn_ = 0;
}

void DropProjectPeek::Update()
{
    if (!on_) return;
    const PeekInfo* info = client_->GetInfo();
    if (!info) return;
    const int value = info->total;
    // Compared before highest_ is raised. An equal total leaves the older mark, and a total of 0
    // sets none.
    if (value > highest_) MarkHighest(value);
    highest_ = std::max(highest_, value);
    box_.SetText(std::to_string(Percent(value)) + " % ");
    POINT point{};
    GetCursorPos(&point);
    DragDrawingWnd* second = windows_[1].get();
    second->ScreenToClient(&point);
    // The box follows the cursor sideways only; its height comes from the dragged frame.
    point.y = info->frame.top;
    // The line goes off around the move, so the box never keeps pixels of it.
    if (lineDrawn_) DrawLine();
    box_.MoveTo(second, POINT{point.x - 24, point.y - 14});
    if (lineDrawn_) DrawLine();
}

void DropProjectPeek::MarkHighest(int value)
{
    // Not checked for null here: Update, the one caller, has done so.
    const PeekInfo* info = client_->GetInfo();
    RECT area{};
    windows_[2]->GetClientRect(&area);
    const POINT mark{info->dayMiddle, area.top + info->topOffset / 2};
    triangle_.MoveTo(windows_[2].get(), mark);
    toolTipText_ = std::to_string(Percent(value)) + " %";
    if (toolTip_) {
        toolTip_->SetText(toolTipText_.c_str());
        // Cancels the half offset in mark.y: with topOffset 40 and area.top 0 the mark is at 20
        // and the tip at 20 - 22 = -2, just above the client area.
        POINT tip{mark.x, mark.y - (info->topOffset / 2 + 2)};
        windows_[3]->ClientToScreen(&tip);
        if (!lineDrawn_) toolTip_->Show(tip, kAboveCentred);
        toolTip_->MoveTo(tip, kAboveCentred);
    }
    // The old line must go before lineStart_ changes, or the XOR would no longer hit its pixels.
    if (lineDrawn_) DrawLine();
    lineDrawn_ = 1;
    lineStart_ = POINT{mark.x, info->topOffset + area.top + 1};
    DrawLine();
}

void DropProjectPeek::DrawLine()
{
    DragDrawingWnd* first = windows_[0].get();
    RECT area{};
    first->GetClientRect(&area);
    CClientDC dc(first);
    HGDIOBJ pen = SelectObject(dc, GetStockObject(WHITE_PEN));
    const int mode = SetROP2(dc, R2_XORPEN);
    MoveToEx(dc, lineStart_.x, lineStart_.y, nullptr);
    LineTo(dc, lineStart_.x, area.bottom);
    SetROP2(dc, mode);
    SelectObject(dc, pen);
}

int DropProjectPeek::Toggle()
{
    if (on_) {
        End();
        on_ = 0;
    } else {
        // Set before Begin and Update, which return at once while the peek is off; for the same
        // reason End runs before on_ is cleared.
        on_ = 1;
        Begin();
        Update();
    }
    return on_;
}

void DropProjectPeek::BeforeScroll()
{
    if (on_) box_.End();
}

void DropProjectPeek::AfterScroll()
{
    if (!on_) return;
    lineDrawn_ = 0;
    box_.Begin();
}
