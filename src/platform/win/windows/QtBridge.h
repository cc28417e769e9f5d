#pragma once

#include "platform/win/base/WinTypes.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

// Conversions between the layer's values and Qt's. Coordinates are clamped to what Qt's int geometry holds.
int ClampToInt(LONG value);
QRect ToQRect(const RECT& rect);
RECT ToRECT(const QRect& rect);
QPoint ToQPoint(const POINT& point);
POINT ToPOINT(const QPoint& point);
QColor ToQColor(COLORREF color);
COLORREF ToCOLORREF(const QColor& color);
// The system's texts are UTF-8; a negative length means NUL-terminated.
QString ToQString(const char* text, int length = -1);
// A control's text as it is shown: "&&" as one "&", and a single "&" (it marks a mnemonic) not at all.
QString WithoutMnemonics(const QString& text);
