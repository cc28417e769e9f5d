/*
 * Converts coordinates, colours and texts between the layer's types and Qt's, without keeping any
 * state.
 */
#include "platform/win/windows/QtBridge.h"

#include <algorithm>

int ClampToInt(LONG value)
{
    // The limit is 1073741824 either way, so a coordinate of 2000000000 becomes 1073741824.
    constexpr LONG limit = 1L << 30;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

QRect ToQRect(const RECT& rect)
{
    const int left = ClampToInt(rect.left);
    const int top = ClampToInt(rect.top);
    return QRect(left, top, ClampToInt(rect.right) - left, ClampToInt(rect.bottom) - top);
}

RECT ToRECT(const QRect& rect)
{
    // Adds the width because QRect::right() is one less than RECT's exclusive edge: left 10 and
    // width 100 give 110, not 109.
    return RECT{rect.left(), rect.top(), static_cast<LONG>(rect.left()) + rect.width(),
                static_cast<LONG>(rect.top()) + rect.height()};
}

QPoint ToQPoint(const POINT& point)
{
    return QPoint(ClampToInt(point.x), ClampToInt(point.y));
}

POINT ToPOINT(const QPoint& point)
{
    return POINT{point.x(), point.y()};
}

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF ToCOLORREF(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

QString ToQString(const char* text, int length)
{
    if (!text) return QString();
    return QString::fromUtf8(text, length < 0 ? -1 : length);
}

QString WithoutMnemonics(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and keeps what follows: "A&&B" gives "A&B", "E&xit" gives "Exit", and a
        // lone "&" at the end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}
