/*
 * Draws the percentage in a balloon whose pointer touches the progress bar. LayOutBalloon measures
 * the text, places the box and keeps it in balloon_, which ContainsPoint reads; until the first
 * layout that rectangle is empty and no point hits it. LocateSelf and DrawSelf both select font_
 * before the layout, because the measured size depends on the font in the context. GetRect and
 * IntersectsRect work with the progress rectangle, not with the balloon.
 */
#include "graphics/projects/ProgressIndicatorGraphic.h"

#include "core/projects/IProgress.h"
#include "graphics/RectGeometry.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/projects/PlanProjectActivityProgressGraphic.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPen.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"

#include <cstring>
#include <string>

namespace
{
constexpr COLORREF InvalidColour = 0xFFFFFFFF;
constexpr LONG MinutesPerDay = 1440;
} // namespace

ProgressIndicatorGraphic::ProgressIndicatorGraphic(IProgress* progress) : progress_(progress)
{
    LOGFONT logFont{};
    logFont.lfHeight = -6;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    font_.CreateFontIndirect(&logFont);
}

int ProgressIndicatorGraphic::Accept(Visitor* visitor)
{
    return visitor->VisitProgressIndicatorGraphic(this);
}

RECT ProgressIndicatorGraphic::GetRect()
{
    return ProgressRect(*progress_);
}

bool ProgressIndicatorGraphic::ContainsPoint(POINT point)
{
    const RECT& r = balloon_;
    return PtInRect(&r, point) != FALSE;
}

bool ProgressIndicatorGraphic::IntersectsRect(const RECT& rect)
{
    const RECT r = GetRect();
    return RectsOverlap(rect, r);
}

int ProgressIndicatorGraphic::GetItemKey()
{
    return ItemKeyOfParent(*this);
}

RECT ProgressIndicatorGraphic::LayOutBalloon(CDC& dc, const std::string& text)
{
    RECT r = GetRect();
    // A day is added so that the pointer stands at the end of the progress date, not at its start.
    r.left = RowMinutes(progress_->Date()) + MinutesPerDay;
    dc.LPtoDP(&r);
    const LONG x = r.left;
    const LONG y = r.top;
    SIZE extent = dc.GetTextExtent(text);
    dc.LPtoDP(&extent);
    RECT box{};
    // The box is centred on x and then lifted by half its width, which leaves room for the pointer
    // down to y. With x 100, y 200 and a text of 20 by 10, it runs from 86 to 114 and from 186 to
    // 200; the lift of 14 moves it up to 172 to 186.
    box.left = x - 4 - extent.cx / 2;
    box.right = box.left + extent.cx + 8;
    box.bottom = y;
    box.top = y - extent.cy - 4;
    const LONG lift = (box.right - box.left) / 2;
    box.top -= lift;
    box.bottom -= lift;
    // Copied before the conversion overwrites box, as DrawSelf sets the text margins in device
    // units.
    const RECT device = box;
    dc.DPtoLP(&box);
    balloon_ = box;
    return device;
}

std::string ProgressIndicatorGraphic::Text() const
{
    // Any number of digits and a sign fit.
    return std::to_string(progress_->Percent());
}

void ProgressIndicatorGraphic::LocateSelf(CDC& dc)
{
    CFont* oldFont = dc.SelectObject(&font_);
    LayOutBalloon(dc, Text());
    dc.SelectObject(oldFont);
}

void ProgressIndicatorGraphic::DrawSelf(CDC& dc)
{
    CFont* oldFont = dc.SelectObject(&font_);
    const std::string text = Text();
    const RECT device = LayOutBalloon(dc, text);
    const RECT box = balloon_;

    const COLORREF colour = progress_->EnteredProgress().valid ? GetSysColor(COLOR_INFOBK) : RGB(255, 255, 0);
    const LONG half = (box.right - box.left) / 2;
    // The fourth point is the tip, under the middle of the box at the top of the progress bar. The
    // last point repeats the first to close the outline.
    const POINT points[6] = {{box.left, box.top},     {box.right, box.top},
                             {box.right, box.bottom}, {box.left + half, GetRect().top},
                             {box.left, box.bottom},  {box.left, box.top}};
    CBrush brush(colour);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    const int oldMode = dc.SetPolyFillMode(WINDING);
    dc.Polygon(points, 6);
    dc.SetPolyFillMode(oldMode);
    // The old pen and brush go back before the local ones are destroyed, since GDI objects must
    // not be deleted while selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);

    const COLORREF oldBack = dc.SetBkColor(colour);
    const COLORREF oldText = dc.SetTextColor(RGB(0, 0, 0));
    RECT textRect{device.left + 4, device.top + 4, device.right - 4, device.bottom - 4};
    dc.DPtoLP(&textRect);
    // ETO_OPAQUE fills the rectangle with the background colour, which is why that was set to the
    // balloon's colour.
    dc.ExtTextOut(textRect.left, textRect.top, ETO_OPAQUE | ETO_CLIPPED, &textRect, text.c_str(),
                  static_cast<UINT>(text.size()), nullptr);
    // The invalid value means that setting the colour failed, so there is no earlier one to put
    // back.
    if (oldText != InvalidColour) dc.SetTextColor(oldText);
    if (oldBack != InvalidColour) dc.SetBkColor(oldBack);
    dc.SelectObject(oldFont);
}
