#pragma once

#include "platform/mfc/CFont.h"
#include "platform/mfc/CStatic.h"

#include <memory>

// A static text that paints itself as a coloured band: the background colour over the whole control
// and the window text, on one line and vertically centred, in a colour and a font of its own.
class StaticHeader : public CStatic
{
public:
    // format: the DrawText flags given by the owner (alignment).
    StaticHeader(COLORREF textColour, COLORREF backColour, UINT format);
    ~StaticHeader() override;

    using CStatic::SetFont;
    // Replaces the label's own font by one made from the description.
    void SetFont(const LOGFONT& font);
    HFONT GetOwnFont() const { return font_ ? static_cast<HFONT>(*font_) : nullptr; }

    // Paints the band into a context over the given client rectangle.
    void Paint(HDC dc, const RECT& client);

protected:
    LRESULT OnPaint(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF textColour_;
    COLORREF backColour_;
    UINT format_;
    std::unique_ptr<CFont> font_;
};
