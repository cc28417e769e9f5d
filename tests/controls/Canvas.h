#pragma once

#include "platform/win/base/WinTypes.h"

#include <QImage>

#include <set>

// A memory device context over a bitmap of its own, filled with one colour, for drawing tests.
class Canvas
{
public:
    Canvas(int width, int height, COLORREF fill = RGB(10, 200, 10));
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    HDC dc() const { return dc_; }
    RECT Rect() const { return {0, 0, width_, height_}; }
    DRAWITEMSTRUCT Item() const;
    const QImage& Image() const;
    // Columns (x) holding any pixel other than the fill, within rows [top, bottom).
    std::set<int> InkColumns(int top, int bottom) const;
    bool HasInk(const RECT& area) const;
    // Draws a text as the controls do: transparent, the context's font and colours.
    void Text(const char* text, RECT rect, UINT format);
    int LetterHeight() const;

private:
    int width_, height_;
    COLORREF fill_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};
