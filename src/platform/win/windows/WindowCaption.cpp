/*
 * Computes and paints the frame that the layer draws around an owned window when no window manager
 * does. Margins, CloseBox, HitTest and Paint all derive their measures from the style and the
 * system metrics, so what is drawn and what a press hits stay in agreement. A press is classified
 * by HitTest, and the resulting code goes into Dragged with the rectangle at the press to give the
 * new client rectangle. Nothing is stored here between calls.
 */
#include "platform/win/windows/WindowCaption.h"

#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPlacement.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace
{
// The smallest client area a person can size a window to.
constexpr int minimumWidth = 64;
constexpr int minimumHeight = 8;

QColor Sys(int index)
{
    return ToQColor(GetSysColor(index));
}

// One width serves all four sides, horizontal and vertical alike.
int Border(DWORD style)
{
    return WindowCaption::Sizable(style) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXDLGFRAME);
}

// A raised ring: light above and to the left, dark below and to the right.
void Raised(QPainter& painter, const QRect& area, const QColor& light, const QColor& dark)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), light);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), light);
    // Drawn after the light edges, so the two corners they share come out dark.
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), dark);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), dark);
}
} // namespace

bool WindowCaption::Captioned(DWORD style, HWND owner)
{
    // Both WS_CAPTION bits must be set; a plain border does not count.
    return !(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION && owner;
}

bool WindowCaption::Wanted(DWORD style, HWND owner)
{
    return Captioned(style, owner) && !WindowManagerRuns();
}

bool WindowCaption::Sizable(DWORD style)
{
    return (style & WS_THICKFRAME) != 0;
}

QMargins WindowCaption::Margins(DWORD style)
{
    const int border = Border(style);
    return QMargins(border, border + GetSystemMetrics(SM_CYCAPTION), border, border);
}

QRect WindowCaption::CloseBox(DWORD style, QSize frame)
{
    // Without a window menu the rectangle is null. It contains no point, so HitTest never reports
    // HTCLOSE, and Paint uses it to skip the box.
    if (!(style & WS_SYSMENU)) return QRect();
    const int border = Border(style);
    const int side = GetSystemMetrics(SM_CYCAPTION) - 4;
    // Leaves 2 pixels around the box. With a border of 4, a caption of 19 and a frame 200 wide,
    // the side is 15 and the box starts at (179, 6).
    return QRect(frame.width() - border - 2 - side, border + 2, side, side);
}

LRESULT WindowCaption::HitTest(DWORD style, QSize frame, QPoint at)
{
    const QRect all(QPoint(0, 0), frame);
    if (!all.contains(at)) return HTNOWHERE;
    const QMargins margins = Margins(style);
    // The order decides: client area and close box are ruled out first, so what remains is either
    // a border or the caption.
    if (all.marginsRemoved(margins).contains(at)) return HTCLIENT;
    if (CloseBox(style, frame).contains(at)) return HTCLOSE;
    const int border = Border(style);
    bool left = at.x() < border, right = at.x() >= frame.width() - border;
    bool top = at.y() < border, bottom = at.y() >= frame.height() - border;
    if (!left && !right && !top && !bottom) return HTCAPTION;
    if (!Sizable(style)) return HTBORDER;
    // The corners reach a little along the edges, so a hand finds them.
    const int corner = border + GetSystemMetrics(SM_CYCAPTION);
    // With a border of 4 and a caption of 19, corner is 23: a press at (1, 15) lies on the left
    // edge, counts as top too and gives HTTOPLEFT.
    if (left || right) {
        top = top || at.y() < corner;
        bottom = bottom || at.y() >= frame.height() - corner;
    }
    if (top || bottom) {
        left = left || at.x() < corner;
        right = right || at.x() >= frame.width() - corner;
    }
    // In a frame so small that opposite corners overlap, top wins over bottom and left over right.
    if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    return left ? HTLEFT : HTRIGHT;
}

QRect WindowCaption::Dragged(LRESULT hit, const QRect& start, QPoint offset)
{
    if (hit == HTCAPTION) return start.translated(offset);
    // QRect's right and bottom are the last pixels inside, so 1 is added to work with exclusive
    // edges. Each limit is measured from the opposite edge, which stays put: dragging the left
    // edge of a window from 100 to 300 by 180 stops at 236, leaving the width of 64. A code that
    // names no edge returns the start rectangle.
    int left = start.left(), top = start.top(), right = start.right() + 1, bottom = start.bottom() + 1;
    if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT)
        left = std::min(left + offset.x(), right - minimumWidth);
    if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT)
        right = std::max(right + offset.x(), left + minimumWidth);
    if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT)
        top = std::min(top + offset.y(), bottom - minimumHeight);
    if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT)
        bottom = std::max(bottom + offset.y(), top + minimumHeight);
    return QRect(left, top, right - left, bottom - top);
}

void WindowCaption::Paint(QPainter& painter, DWORD style, QSize frame, const QString& title, bool active)
{
    const QRect all(QPoint(0, 0), frame);
    painter.fillRect(all, Sys(COLOR_BTNFACE));
    Raised(painter, all, Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW));
    Raised(painter, all.adjusted(1, 1, -1, -1), Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW));
    const int border = Border(style);
    // One pixel shorter than the caption metric, which leaves a line of face color above the
    // client area.
    const QRect caption(border, border, frame.width() - 2 * border, GetSystemMetrics(SM_CYCAPTION) - 1);
    painter.fillRect(caption, Sys(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    const QRect close = CloseBox(style, frame);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Sys(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // With a close box, the adjustment puts the right edge 4 pixels left of it: for a caption
    // ending at 195 and a box at 179 it is -20, giving 175. Longer titles are elided to that
    // width.
    const QRect text = caption.adjusted(4, 0, close.isNull() ? -4 : close.left() - caption.right() - 4, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(title, Qt::ElideRight, text.width()));
    if (close.isNull()) return;
    painter.fillRect(close, Sys(COLOR_BTNFACE));
    Raised(painter, close, Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_3DDKSHADOW));
    const QRect cross = close.adjusted(4, 4, -5, -5);
    painter.setPen(QPen(Sys(COLOR_BTNTEXT), 1.5));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}
