#pragma once

#include "platform/win/base/WinTypes.h"

// A medium that records the drawing steps of a printout page by page before anything is printed, and
// the layout facts the writers need meanwhile. Texts are C strings, geometry is in the medium's logical
// units, alignments are DrawText formats, rotations tenths of a degree; a font record is copied.
class Page
{
public:
    Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    virtual ~Page() = default;

    virtual int GetLineHeight() const = 0;
    virtual void NewPage() = 0;
    virtual RECT GetPageRect() const = 0;
    // What text is measured with while laying out.
    virtual HDC GetHdc() const = 0;
    virtual void DoNothing() = 0;
    virtual LOGFONT* GetDefaultFont() = 0;
    virtual void AddText(const char* text, RECT box, const LOGFONT* font, int lineHeight, int style,
                         int alignment, int rotation, COLORREF foreground, COLORREF background,
                         int greyFill) = 0;
    virtual void AddFrame(RECT rect, int penWidth, COLORREF colour) = 0;
    virtual void AddLine(POINT from, POINT to, int penWidth, COLORREF colour) = 0;
    virtual void AddRoundRect(RECT rect, SIZE corner, int penWidth, COLORREF colour) = 0;
    // A "Page n of m" box, counted when it is drawn.
    virtual void AddPageNo(RECT box, const LOGFONT* font, int lineHeight, int style, int alignment,
                           int rotation, COLORREF foreground, COLORREF background, int greyFill) = 0;
};
