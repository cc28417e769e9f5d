/*
 * Draws one column of the row in two layers, the bars and then the text. Both layers depend on
 * rectangles set from outside before the paint. The bars use the heights they were given, while
 * the text looks up the figures for the start of its period at each draw, so it follows a
 * recomputation without a new graphic.
 */
#include "allocation/ui/ResourceSituationGraphic.h"

#include "app/settings/Options.h"
#include "graphics/Visitor.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/planview/ResourceSituation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// Below this height the bars would say nothing: only the figures are shown.
constexpr int lowestBarArea = 40;
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF black = RGB(0, 0, 0);

// ETO_OPAQUE with no characters fills the rectangle in the context's background colour, so no
// brush is needed; callers set that colour first.
void FillOpaque(HDC dc, const RECT& rect)
{
    ExtTextOut(dc, static_cast<int>(rect.left), static_cast<int>(rect.top), ETO_OPAQUE, &rect, "", 0,
               nullptr);
}

// LineTo leaves out the end point, so the pixel at right is not drawn.
void Line(HDC dc, LONG left, LONG right, LONG y)
{
    MoveToEx(dc, static_cast<int>(left), static_cast<int>(y), nullptr);
    LineTo(dc, static_cast<int>(right), static_cast<int>(y));
}
} // namespace

// ---- the bars

ColourValue ResourceSituationGraphic::VisualGraphic::GetColour()
{
    const COLORREF colour = GetOptions().GetResourceDemandColor();
    return ColourValue{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

void ResourceSituationGraphic::VisualGraphic::SetLayout(const RECT& barArea, const RECT& demandBar,
                                                        int supplyHeight)
{
    barArea_ = barArea;
    demandBar_ = demandBar;
    supplyHeight_ = supplyHeight;
}

void ResourceSituationGraphic::VisualGraphic::DrawSelf(CDC& cdc)
{
    const HDC dc = cdc.m_hDC;
    if (barArea_.top >= barArea_.bottom) return;
    // A height of 40 still gets the plain fill in the current background colour; bars start at 41.
    if (barArea_.bottom - barArea_.top <= lowestBarArea) {
        FillOpaque(dc, barArea_);
        return;
    }
    const COLORREF background = SetBkColor(dc, GetColour().ToColorRef());
    FillOpaque(dc, demandBar_);
    // Restored at once, since the colour was meant for the demand bar alone.
    SetBkColor(dc, background);
    Line(dc, demandBar_.left, demandBar_.right, demandBar_.top);
    Line(dc, demandBar_.left, demandBar_.right, demandBar_.bottom);
    // Width 1 is needed: a wider pen from CreatePen would draw PS_DASH as a solid line.
    const HPEN dashed = CreatePen(PS_DASH, 1, red);
    const HGDIOBJ pen = SelectObject(dc, dashed);
    // The supply height counts upwards from the bottom: with the bottom at 100 and a height of 30
    // the line lies at y = 70.
    Line(dc, barArea_.left, barArea_.right, barArea_.bottom - supplyHeight_);
    // A pen must be out of the context before it is deleted.
    SelectObject(dc, pen);
    DeleteObject(dashed);
}

// ---- the figures

ResourceSituationGraphic::TextGraphic::TextGraphic(const Range<Time>& period)
    : period_(period), workingDays_(std::max(1, ResourceSituation::WorkingDaysPerColumn()))
{
}

std::string ResourceSituationGraphic::TextGraphic::GetText(HDC dc) const
{
    const ResourceSituationFigures figures = GetResourceSituation().Find(period_.From());
    // Half a person rounds up, so one person asked for in a week still shows.
    const double demand = (figures.demand + 0.5) / workingDays_;
    const double supply = (figures.supply + 0.5) / workingDays_;
    // The sign is dropped here, so a surplus and a shortage of the same size read alike; the
    // colour from GetTextColour tells them apart.
    const int difference = static_cast<int>(std::fabs(supply - demand));
    char text[128];
    std::snprintf(text, sizeof text, "%d / %d / %d", static_cast<int>(demand), static_cast<int>(supply),
                  difference);
    const RECT area = TextArea();
    SIZE size{};
    // Measured in the font now selected, so the context must already hold the one the text is
    // drawn with.
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    if (size.cx > area.right - area.left) std::snprintf(text, sizeof text, "%d", difference);
    return text;
}

COLORREF ResourceSituationGraphic::TextGraphic::GetTextColour() const
{
    const ResourceSituationFigures figures = GetResourceSituation().Find(period_.From());
    // Compares the undivided figures: supply 10 against demand 11 is red, equal figures are black.
    return figures.supply - figures.demand < 0 ? red : black;
}

RECT ResourceSituationGraphic::TextGraphic::TextArea() const
{
    // Measuring and drawing share this area, 4 units in from each side, so the fit tested in
    // GetText holds for DrawSelf.
    return RECT{rect_.left + 4, rect_.top, rect_.right - 4, rect_.bottom};
}

void ResourceSituationGraphic::TextGraphic::DrawSelf(CDC& cdc)
{
    const HDC dc = cdc.m_hDC;
    RECT area = TextArea();
    const std::string text = GetText(dc);
    const COLORREF previous = SetTextColor(dc, GetTextColour());
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, previous);
}

// ---- the column

ResourceSituationGraphic::ResourceSituationGraphic(int column, const Range<Time>& period)
    : visual_(period), text_(period), column_(column), period_(period)
{
}

int ResourceSituationGraphic::Accept(Visitor* visitor)
{
    return visitor->VisitResourceSituationGraphic(this);
}

void ResourceSituationGraphic::DrawSelf(CDC& dc)
{
    // The two layers are members, not children added to the picture, so they are drawn here by
    // hand.
    visual_.Graphic::Draw(dc);
    text_.Graphic::Draw(dc);
}
