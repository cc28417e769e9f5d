#include "graphics/OffsetFrame.h"

#include "core/EventBus.h"
#include "views/RedrawItemEvent.h"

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
