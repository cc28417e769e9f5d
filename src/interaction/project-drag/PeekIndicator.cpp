/*
 * Draws a red triangle that points down, sized from the peek record's top offset.
 */
#include "interaction/project-drag/PeekIndicator.h"

#include "interaction/project-drag/PeekInfo.h"
#include "interaction/project-drag/PeekTooltipClient.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

PeekIndicator::~PeekIndicator()
{
    // Ended here, while this class's overrides still answer virtual calls.
    End();
}

SIZE PeekIndicator::Measure(HDC)
{
    const PeekInfo* info = client_->GetInfo();
    const LONG height = info ? info->topOffset : 0;
    // An offset of 20 gives 30 by 20; whole-number division makes 5 give 7 by 5.
    return SIZE{height * 3 / 2, height};
}

void PeekIndicator::Draw(HDC dc, const RECT& rect)
{
    const RECT r{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    const LONG width = r.right - r.left;
    const POINT corners[3] = {{r.right, r.top}, {r.left, r.top}, {r.left + width / 2, r.bottom}};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ brush = SelectObject(dc, red);
    const int mode = SetPolyFillMode(dc, WINDING);
    Polygon(dc, corners, 3);
    SetPolyFillMode(dc, mode);
    // The red brush must be deselected before it is deleted.
    SelectObject(dc, brush);
    DeleteObject(red);
}
