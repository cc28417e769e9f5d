#pragma once

#include "platform/win/base/WinTypes.h"

#include <ostream>

// The layout codes of the text printer stream (PageElement). Each writes the code byte, its letter
// and its arguments: numbers as decimal text ended by the code byte, records as raw bytes. The codes
// hold until the end of the commit that parses them.

// Ends the piece and has the stream parse and emit it.
std::ostream& commit(std::ostream& stream);
std::ostream& bold(std::ostream& stream);
std::ostream& normal(std::ostream& stream);
std::ostream& italic(std::ostream& stream);
// White on black.
std::ostream& inverse(std::ostream& stream);
// Paints each text box light grey under its text.
std::ostream& greyFill(std::ostream& stream);
// A frame around the medium's whole page.
std::ostream& pageFrame(std::ostream& stream);
// A "Page n of m" box where the next text would go.
std::ostream& pageNumber(std::ostream& stream);

// A code with its arguments, written when inserted.
struct PageCode {
    char letter;
    int first;
    int second;
    int count;
};
std::ostream& operator<<(std::ostream& stream, const PageCode& code);

inline PageCode colors(COLORREF foreground, COLORREF background)
{
    return PageCode{'c', static_cast<int>(foreground), static_cast<int>(background), 2};
}
// A line from the present position to (x, y) of the region.
inline PageCode lineTo(int x, int y)
{
    return PageCode{'l', x, y, 2};
}
inline PageCode lineHeight(int n)
{
    return PageCode{'t', n, 0, 1};
}
inline PageCode penWidth(int n)
{
    return PageCode{'p', n, 0, 1};
}
inline PageCode insetX(int n)
{
    return PageCode{'x', n, 0, 1};
}
inline PageCode insetY(int n)
{
    return PageCode{'y', n, 0, 1};
}
inline PageCode boxWidth(int n)
{
    return PageCode{'w', n, 0, 1};
}
inline PageCode boxHeight(int n)
{
    return PageCode{'h', n, 0, 1};
}
// 0 left, 1 centred, 2 right, 8 bottom.
inline PageCode align(int n)
{
    return PageCode{'a', n, 0, 1};
}
// Tenths of a degree; rotated text is drawn unclipped from the box's top-left corner.
inline PageCode rotate(int n)
{
    return PageCode{'r', n, 0, 1};
}

// The font of the next texts, as the font object describes itself; nothing when it cannot.
struct TextFontCode {
    HFONT font;
};
inline TextFontCode textFont(HFONT font)
{
    return TextFontCode{font};
}
std::ostream& operator<<(std::ostream& stream, const TextFontCode& code);

// A rounded rectangle in page coordinates.
struct RoundRectCode {
    RECT rect;
    SIZE corner;
};
inline RoundRectCode roundRect(const RECT& rect, const SIZE& corner)
{
    return RoundRectCode{rect, corner};
}
std::ostream& operator<<(std::ostream& stream, const RoundRectCode& code);
