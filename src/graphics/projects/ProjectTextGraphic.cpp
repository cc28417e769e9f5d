/*
 * Draws the caption of a project bar in the space above it. Place and item key come from the
 * parent bar and the text from the provider, so nothing has to be updated here when the activity
 * changes. DrawSelf narrows the rectangle, gives up early if it lies outside the clip box, and
 * then either blanks the caption during a scroll repaint or writes the text.
 */
#include "graphics/projects/ProjectTextGraphic.h"

#include "app/settings/Options.h"
#include "graphics/RectGeometry.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/ScrollRepaintStrip.h"
#include "graphics/pictures/TextProvider.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstring>

namespace
{
constexpr COLORREF InvalidColour = 0xFFFFFFFF;

void FillOpaque(CDC& dc, const RECT& r, COLORREF colour)
{
    const COLORREF previous = dc.SetBkColor(colour);
    dc.ExtTextOut(r.left, r.top, ETO_OPAQUE, &r, "", 0, nullptr);
    if (previous != InvalidColour) dc.SetBkColor(previous);
}
} // namespace

ProjectTextGraphic::ProjectTextGraphic(TextProvider* provider) : provider_(provider)
{
    LOGFONT logFont{};
    // A negative height asks for the character height without internal leading, here 6 logical
    // units, so the type scales with the zoom.
    logFont.lfHeight = -6;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    font_.CreateFontIndirect(&logFont);
}

int ProjectTextGraphic::Accept(Visitor* visitor)
{
    return visitor->VisitProjectTextGraphic(this);
}

bool ProjectTextGraphic::IntersectsRect(const RECT& rect)
{
    const RECT r = GetRect();
    return RectsOverlap(rect, r);
}

RECT ProjectTextGraphic::GetRect()
{
    // Without a parent there is no bar to stand on, and the caption answers an empty rectangle.
    Graphic* bar = GetParent() ? GetParentContainer() : nullptr;
    if (!bar) return RECT{};
    const RECT r = bar->GetRect();
    // A bar whose top is 40 gives a caption from 1 to 39.
    return RECT{r.left, 1, r.right, r.top - 1};
}

int ProjectTextGraphic::GetItemKey()
{
    Graphic* bar = GetParent() ? GetParentContainer() : nullptr;
    return bar ? bar->GetItemKey() : 0;
}

void ProjectTextGraphic::DrawSelf(CDC& dc)
{
    RECT r = GetRect();
    // The margin of 4 is taken in device units, so it stays 4 pixels at any zoom.
    dc.LPtoDP(&r);
    r.left += 4;
    r.right -= 4;
    dc.DPtoLP(&r);

    RECT clip{};
    dc.GetClipBox(&clip);
    if (!RectsOverlap(r, clip)) return;

    const LONG x0 = dc.GetWindowOrg().x;
    // Keeps the caption readable when the bar's start is scrolled out of view. For a bar from 100
    // to 900 and a window origin of 400, the text starts at 400.
    if (r.left < x0 && x0 < r.right) r.left = x0;

    RECT strip{};
    if (ScrollRepaintStripActive(&strip)) {
        // During a strip repaint no text is written; the caption is blanked in the plan colour if
        // its top left corner lies in the strip, and otherwise left as it is.
        if (PtInRect(&strip, POINT{r.left, r.top})) FillOpaque(dc, r, GetOptions().GetPlanColor());
        return;
    }

    CFont* previousFont = dc.SelectObject(&font_);
    const SIZE w = dc.GetTextExtent("W", 1);
    // If the font is taller than the caption's space, the text is left out whole rather than cut
    // off.
    const std::string text = w.cy > r.bottom - r.top ? std::string() : provider_->GetText();
    if (!text.empty()) {
        const COLORREF previousText = dc.SetTextColor(RGB(0, 0, 0));
        const int previousMode = dc.SetBkMode(TRANSPARENT);
        // DT_NOPREFIX shows an ampersand in a title as it is instead of underlining the next
        // letter.
        dc.DrawText(text, &r, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX | DT_END_ELLIPSIS);
        dc.SetBkMode(previousMode);
        dc.SetTextColor(previousText);
    }
    dc.SelectObject(previousFont);
}

std::string ProjectTextGraphic::GetText() const
{
    return provider_ ? provider_->GetText() : std::string();
}
