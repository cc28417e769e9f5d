/*
 * Handles WM_PAINT for a static control, filling it with one colour and drawing the window text on
 * top. OnPaint supplies the context and client rectangle, while Paint does the drawing and puts
 * back the context settings it changed.
 */
#include "controls/StaticHeader.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

#include <string>

// clang-format off
BEGIN_MESSAGE_MAP(StaticHeader, CStatic)
    ON_MESSAGE(WM_PAINT, OnPaint)
END_MESSAGE_MAP()
// clang-format on

StaticHeader::StaticHeader(COLORREF textColour, COLORREF backColour, UINT format)
    : textColour_(textColour), backColour_(backColour), format_(format)
{
}

StaticHeader::~StaticHeader()
{
    // Destroys the window while this object and its font still exist, before the base destructors
    // run.
    DestroyWindow();
}

void StaticHeader::SetFont(const LOGFONT& font)
{
    // The previous font object is deleted here. Nothing is repainted, so the new font shows at the
    // next paint.
    font_ = std::make_unique<CFont>();
    font_->CreateFontIndirect(&font);
}

void StaticHeader::Paint(HDC dc, const RECT& client)
{
    const COLORREF oldBack = SetBkColor(dc, backColour_);
    const COLORREF oldText = SetTextColor(dc, textColour_);
    HGDIOBJ oldFont = font_ ? SelectObject(dc, GetOwnFont()) : nullptr;
    // With a text length of 0, ETO_OPAQUE still fills the whole rectangle in the background
    // colour, so no brush is needed.
    ExtTextOut(dc, static_cast<int>(client.left), static_cast<int>(client.top), ETO_OPAQUE | ETO_CLIPPED,
               &client, "", 0, nullptr);
    const std::string text = m_hWnd ? GetWindowText() : std::string();
    const int oldMode = SetBkMode(dc, OPAQUE);
    RECT box = client;
    if (!text.empty())
        DrawText(dc, text.c_str(), -1, &box, format_ | DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(dc, oldMode);
    if (oldFont) SelectObject(dc, oldFont);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
}

LRESULT StaticHeader::OnPaint(WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    Paint(dc, client);
    EndPaint(m_hWnd, &paint);
    return 0;
}
