/*
 * Stands in for a printed page: each drawing call becomes a record in one of three lists, with its
 * page number, and nothing is drawn. Layout code writes through the Page interface and a test then
 * reads the public lists. Order is kept within a list but not between them.
 */
#pragma once

#include "printing/Page.h"

#include <string>
#include <vector>

// A medium that keeps what it is given as plain records: the stream's and the list printer's tests
// read them back.
class RecordingPage : public Page
{
public:
    struct Text {
        int page;
        std::string text;
        RECT box;
        int lineHeight;
        int style;
        int alignment;
        int rotation;
        COLORREF foreground;
        COLORREF background;
        int greyFill;
        // A copy, so the record holds even if the caller changes or frees its font after the call.
        LOGFONT font;
        bool pageNumber;
    };
    struct Line {
        int page;
        POINT from;
        POINT to;
        int penWidth;
        COLORREF colour;
    };
    struct Shape {
        int page;
        char kind; // 'f' frame, 'm' rounded rectangle
        RECT rect;
        SIZE corner;
        int penWidth;
        COLORREF colour;
    };

    // With a device context texts are measured on it; without one they measure 0.
    explicit RecordingPage(int lineHeight = 40, RECT pageRect = RECT{0, 0, 2000, 3000}, HDC hdc = nullptr)
        : lineHeight_(lineHeight), pageRect_(pageRect), hdc_(hdc)
    {
        // A negative height asks Windows for the height of the characters rather than of the whole
        // cell.
        font_.lfHeight = -33;
        font_.lfFaceName[0] = 'A';
    }

    int GetLineHeight() const override { return lineHeight_; }
    // Only moves the counter on; earlier records keep the page they were given.
    void NewPage() override { ++pages; }
    RECT GetPageRect() const override { return pageRect_; }
    HDC GetHdc() const override { return hdc_; }
    void DoNothing() override {}
    // Hands out the member itself, so a change made through the pointer stays for later callers.
    LOGFONT* GetDefaultFont() override { return &font_; }
    void AddText(const char* text, RECT box, const LOGFONT* font, int lineHeight, int style, int alignment,
                 int rotation, COLORREF foreground, COLORREF background, int greyFill) override
    {
        texts.push_back(Text{pages, text, box, lineHeight, style, alignment, rotation, foreground, background,
                             greyFill, *font, false});
    }
    void AddFrame(RECT rect, int penWidth, COLORREF colour) override
    {
        shapes.push_back(Shape{pages, 'f', rect, SIZE{}, penWidth, colour});
    }
    void AddLine(POINT from, POINT to, int penWidth, COLORREF colour) override
    {
        lines.push_back(Line{pages, from, to, penWidth, colour});
    }
    void AddRoundRect(RECT rect, SIZE corner, int penWidth, COLORREF colour) override
    {
        shapes.push_back(Shape{pages, 'm', rect, corner, penWidth, colour});
    }
    void AddPageNo(RECT box, const LOGFONT* font, int lineHeight, int style, int alignment, int rotation,
                   COLORREF foreground, COLORREF background, int greyFill) override
    {
        // The number is not known here, so the text stays empty and the flag tells it from an
        // empty text.
        texts.push_back(Text{pages, "", box, lineHeight, style, alignment, rotation, foreground, background,
                             greyFill, *font, true});
    }

    // Page numbers appear as "#", which lets a test compare the whole sequence of texts.
    std::vector<std::string> TextsOnly() const
    {
        std::vector<std::string> result;
        for (const Text& text : texts)
            result.push_back(text.pageNumber ? "#" : text.text);
        return result;
    }

    // Starts at 1, so what is added before the first NewPage is on page 1.
    int pages = 1;
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Shape> shapes;

private:
    int lineHeight_;
    RECT pageRect_;
    // Only borrowed: the caller keeps it alive while the page is in use and releases it.
    HDC hdc_;
    LOGFONT font_{};
};
