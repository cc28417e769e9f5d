/*
 * Paints a small text box that follows the drag, using a font made once in the constructor and
 * kept until destruction. The size comes from the box set beforehand, not from the text.
 */
#include "dragdrop/InfoDragCursor.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"

#include <cstring>

namespace
{
HFONT MakeFont()
{
    LOGFONT font{};
    font.lfHeight = 8;
    // The structure starts zeroed and the copy stops one byte short, so the name stays terminated.
    std::strncpy(font.lfFaceName, "MS Sans Serif", sizeof font.lfFaceName - 1);
    return CreateFontIndirect(&font);
}
} // namespace

InfoDragCursor::InfoDragCursor() : font_(MakeFont()) {}

InfoDragCursor::~InfoDragCursor()
{
    // The screen goes back while the font is still there.
    End();
    if (font_) DeleteObject(font_);
}

SIZE InfoDragCursor::Measure(HDC)
{
    return SIZE{box_.right - box_.left, box_.bottom - box_.top};
}

void InfoDragCursor::Draw(HDC dc, const RECT& rect)
{
    const COLORREF background = GetSysColor(COLOR_INFOBK);
    const COLORREF oldBackground = SetBkColor(dc, background);
    const COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    const int oldMode = SetBkMode(dc, OPAQUE);
    // The font has to leave the device context again before the destructor may delete it.
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    HBRUSH fill = CreateSolidBrush(background);
    FillRect(dc, &rect, fill);
    DeleteObject(fill);
    RECT inside = rect;
    DrawText(dc, text_.c_str(), static_cast<int>(text_.size()), &inside, DT_CENTER);
    // Drawn last so that neither the fill nor the opaque text background covers the frame.
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, oldFont);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBackground);
}
