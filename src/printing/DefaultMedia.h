#pragma once

#include "printing/MediaPage.h"
#include "printing/Page.h"

#include <map>
#include <memory>

class CDC;

// The recording medium of the list printouts over a printer's or preview's context: an 8-point Arial,
// its line height and the page rectangle in the context's logical units at construction, and the
// pages recorded so far (always at least one), replayed one at a time.
class DefaultMedia : public Page
{
public:
    explicit DefaultMedia(CDC* dc);

    int GetLineHeight() const override { return lineHeight_; }
    void NewPage() override;
    RECT GetPageRect() const override { return pageRect_; }
    HDC GetHdc() const override { return hdc_; }
    void DoNothing() override {}
    LOGFONT* GetDefaultFont() override { return &font_; }
    void AddText(const char* text, RECT box, const LOGFONT* font, int lineHeight, int style, int alignment,
                 int rotation, COLORREF foreground, COLORREF background, int greyFill) override;
    void AddFrame(RECT rect, int penWidth, COLORREF colour) override;
    void AddLine(POINT from, POINT to, int penWidth, COLORREF colour) override;
    void AddRoundRect(RECT rect, SIZE corner, int penWidth, COLORREF colour) override;
    void AddPageNo(RECT box, const LOGFONT* font, int lineHeight, int style, int alignment, int rotation,
                   COLORREF foreground, COLORREF background, int greyFill) override;

    // Draws the page of that number (from 1); nothing for a number without a page.
    void PrintPage(CDC* dc, int pageNumber);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }

private:
    void Add(std::unique_ptr<PrintCommand> command);

    RECT pageRect_{};
    int lineHeight_ = 0;
    HDC hdc_ = nullptr;
    LOGFONT font_{};
    MediaPage* current_ = nullptr;
    std::map<int, std::unique_ptr<MediaPage>> pages_; // by index from 0
};
