#include "graphics/bars/OffsetFrame.h"

#include "core/events/EventBus.h"
#include "graphics/pictures/RedrawGraphicEvent.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Rect.h"
#include "views/planview/RedrawItemEvent.h"

#include <algorithm>

OffsetFrame::OffsetFrame(CWnd* window, Graphic* bar, int rowKey, const TimeSpan& step)
    : Decorator(bar), window_(window), rowKey_(rowKey), step_(step)
{
}

// The bar outlives the frame: it belongs to its picture.
OffsetFrame::~OffsetFrame()
{
    Unwrap();
    PublishEvent(new RedrawItemEvent(window_, rowKey_));
}

void OffsetFrame::SetOffset(int offset)
{
    const RECT bar = GetInner()->GetRect();
    if (first_) area_ = bar;
    first_ = false;
    frame_ = bar;
    // A piece shorter than a minute has no length to scale by: it moves by the plain offset.
    const int minutes = step_.GetMinutes();
    const long dx = minutes > 0
                        ? static_cast<long>(static_cast<double>(offset) * (bar.right - bar.left) / minutes)
                        : offset;
    OffsetRect(&frame_, dx, 0);
    // Both ends count, also for a bar too short to have an area of its own.
    area_ = RECT{std::min(area_.left, frame_.left), std::min(area_.top, frame_.top),
                 std::max(area_.right, frame_.right), std::max(area_.bottom, frame_.bottom)};
    PublishEvent(new RedrawGraphicEvent(window_, this));
}

void OffsetFrame::Draw(CDC& dc)
{
    Decorator::Draw(dc);
    CBrush red;
    red.CreateSolidBrush(RGB(255, 0, 0));
    RECT outline = frame_;
    InflateRect(&outline, -1, 0);
    dc.FrameRect(&outline, &red);
    InflateRect(&outline, -1, -1);
    dc.FrameRect(&outline, &red);
    area_ = frame_;
}
