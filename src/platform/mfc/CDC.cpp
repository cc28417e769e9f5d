#include "platform/mfc/CDC.h"

#include "platform/win/Paint.h"

BOOL CDC::Attach(HDC dc)
{
    if (m_hDC || !dc) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

BOOL CDC::TextOut(int x, int y, const std::string& text)
{
    return ::TextOut(m_hDC, x, y, text.c_str(), static_cast<int>(text.size()));
}

int CDC::DrawText(const std::string& text, RECT* rect, UINT format)
{
    return ::DrawText(m_hDC, text.c_str(), static_cast<int>(text.size()), rect, format);
}

SIZE CDC::GetTextExtent(const std::string& text) const
{
    SIZE size{0, 0};
    ::GetTextExtentPoint32(m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(m_hDC, rect, brush);
    ::DeleteObject(brush);
}

CPaintDC::CPaintDC(HWND window) : window_(window)
{
    m_hDC = ::BeginPaint(window, &m_ps);
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(window_, &m_ps);
    m_hDC = nullptr;
}
