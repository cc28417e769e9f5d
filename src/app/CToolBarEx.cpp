#include "app/CToolBarEx.h"

#include "platform/win/ColorRef.h"
#include "platform/win/DeviceContext.h"
#include "platform/win/FrameDrawing.h"
#include "platform/win/Gdi.h"
#include "platform/win/GdiConstants.h"
#include "platform/win/GdiObject.h"
#include "platform/win/Input.h"
#include "platform/win/Rect.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinMessages.h"
#include "platform/win/Window.h"

#include <QImage>
#include <QPainter>

namespace
{
constexpr UINT WM_SYSCOLORCHANGE_MESSAGE = 0x0015;

QColor ColourOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// A three-dimensional frame one pixel wide: top-left in one colour, bottom-right in the other.
void Frame(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    const RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
    const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
    const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
    const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
    HBRUSH first = CreateSolidBrush(topLeft);
    HBRUSH second = CreateSolidBrush(bottomRight);
    FillRect(dc, &top, first);
    FillRect(dc, &left, first);
    FillRect(dc, &bottom, second);
    FillRect(dc, &right, second);
    DeleteObject(first);
    DeleteObject(second);
}
} // namespace

CToolBarEx::CToolBarEx()
{
    ReadColours();
}

void CToolBarEx::ReadColours()
{
    face_ = GetSysColor(COLOR_BTNFACE);
    highlight_ = GetSysColor(COLOR_BTNHIGHLIGHT);
    shadow_ = GetSysColor(COLOR_BTNSHADOW);
    light_ = GetSysColor(COLOR_3DLIGHT);
    if (light_ == face_) light_ = highlight_;
}

void CToolBarEx::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler)
{
    if (!flat_) {
        CToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
        return;
    }
    styles_.assign(static_cast<size_t>(GetCount()), 0);
    for (int i = 0; i < GetCount(); ++i)
        styles_[static_cast<size_t>(i)] = GetButtonStyle(i);
    CToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
    for (int i = 0; i < GetCount() && i < static_cast<int>(styles_.size()); ++i) {
        if (GetButtonStyle(i) == styles_[static_cast<size_t>(i)]) continue;
        RECT rect;
        GetItemRect(i, &rect);
        InvalidateRect(&rect, TRUE);
    }
}

void CToolBarEx::DrawButton(HDC dc, int index, const RECT& rect)
{
    if (!flat_) {
        CToolBar::DrawButton(dc, index, rect);
        return;
    }
    UINT id = 0, style = 0;
    int image = 0;
    GetButtonInfo(index, id, style, image);
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const bool pushed = (style & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    const bool enabled = !(style & TBBS_DISABLED);
    const bool hot = PtInRect(&rect, cursor) != 0;
    const COLORREF background = pushed && !hot ? light_ : face_;

    HBRUSH fill = CreateSolidBrush(background);
    FillRect(dc, &rect, fill);
    DeleteObject(fill);
    if (pushed) {
        Frame(dc, rect, shadow_, highlight_);
        if (!hot) {
            const RECT inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
            Frame(dc, inner, face_, face_);
        }
    } else if (enabled) {
        if (hot)
            Frame(dc, rect, highlight_, shadow_);
        else
            Frame(dc, rect, face_, face_);
    }

    auto* bitmap = static_cast<GdiBitmap*>(m_hbmImageWell);
    if (!bitmap || image < 0) return;
    const int shift = pushed ? 1 : 0;
    const QRect source(image * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy);
    const QPoint at(static_cast<int>(rect.left + (rect.right - rect.left - m_sizeImage.cx) / 2 + shift),
                    static_cast<int>(rect.top + (rect.bottom - rect.top - m_sizeImage.cy) / 2 + shift));
    if (enabled) {
        dc->Paint([&](QPainter& painter) { painter.drawImage(at, bitmap->image, source); });
        return;
    }
    // Embossed: the image's shape in the highlight colour one pixel right and down, then in the shadow
    // colour in place; pixels of the face and highlight colours count as background.
    QImage shape = bitmap->image.copy(source).convertToFormat(QImage::Format_ARGB32);
    const QRgb faceRgb = qRgb(GetRValue(face_), GetGValue(face_), GetBValue(face_));
    const QRgb highlightRgb = qRgb(GetRValue(highlight_), GetGValue(highlight_), GetBValue(highlight_));
    QImage mask(shape.size(), QImage::Format_Alpha8);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            const QRgb pixel = shape.pixel(x, y);
            const bool background = qAlpha(pixel) < 128 || (pixel | 0xFF000000) == faceRgb ||
                                    (pixel | 0xFF000000) == highlightRgb;
            mask.setPixelColor(x, y, QColor(0, 0, 0, background ? 0 : 255));
        }
    auto tinted = [&](COLORREF colour) {
        QImage result(shape.size(), QImage::Format_ARGB32_Premultiplied);
        result.fill(ColourOf(colour));
        QPainter p(&result);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
        return result;
    };
    const QImage light = tinted(highlight_);
    const QImage dark = tinted(shadow_);
    dc->Paint([&](QPainter& painter) {
        painter.drawImage(at + QPoint(1, 1), light);
        painter.drawImage(at, dark);
    });
}

LRESULT CToolBarEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOLORCHANGE_MESSAGE) {
        ReadColours();
        Invalidate();
    }
    return CToolBar::WindowProc(message, wParam, lParam);
}
