#pragma once

#include "platform/win/base/WinTypes.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

class Page;

// The output stream of the list printouts. A printout places it in a region of a page, writes text
// and in-band layout codes (see PageManipulators.h) and commits: only then does the buffer turn every
// run of plain text into a text command and every drawing code into a command of the medium. After
// each commit the layout falls back to its defaults, so every piece of text carries its own codes.
class PageElement : public std::ostream
{
public:
    // The bytes with a meaning of their own in the stream: the end of a piece, the start of a
    // code and the run separator.
    static constexpr char EndCode = 0;
    static constexpr char CodeStart = 1;
    static constexpr char RunSeparator = 9;

    // Collects what is written; a flush after the end byte parses and emits it.
    class PageBuffer : public std::stringbuf
    {
    public:
        explicit PageBuffer(PageElement& owner) : owner_(owner) {}

    protected:
        int sync() override;

    private:
        PageElement& owner_;
    };

    PageElement();
    PageElement(const PageElement&) = delete;
    PageElement& operator=(const PageElement&) = delete;
    ~PageElement() override;

    // The line heights and fonts become the medium's.
    void AttachMedia(Page* medium);
    Page* GetMedia() const { return medium_; }
    void SetRegion(const RECT& region);
    RECT GetRegion() const;
    // Measured on the medium's device context in the stream's current font, in its bold weight
    // when asked; (0, 0) on failure.
    SIZE TextExtent(std::string_view text, bool bold = false) const;
    // Each commits what was written before it.
    void MoveTo(int x, int y);
    void MoveToAbsolute(int x, int y);
    void MoveToLine(int n);
    void ResetLayout();

    // The layout state the parser works on; the codes set it, the runs read it.
    struct Layout {
        bool absolute = false;
        int lineHeight = 8;
        int penWidth = 1;
        int insetX = 1;
        int insetY = 1;
        int width = 0;
        int height = 0;
        int alignment = 0;
        int style = 0;
        int rotation = 0;
        bool greyFill = false;
        COLORREF foreground = 0;
        COLORREF background = 0xFFFFFF;
        LOGFONT font{};
    };
    const Layout& GetLayout() const { return layout_; }
    int GetX() const { return x_; }
    int GetY() const { return y_; }

private:
    friend class PageBuffer;
    class Parser;
    // Parses the written characters when they end with the end byte; the layout is reset either way.
    void Parse();
    void MoveAndCommit(int x, int y, bool absolute);

    PageBuffer buffer_;
    Page* medium_ = nullptr;
    RECT region_{};
    int x_ = 0;
    int y_ = 0;
    int defaultLineHeight_ = 8;
    LOGFONT defaultFont_{};
    Layout layout_;
};

// Writes a text that came from outside (the database, the user) so that it stays plain text: the
// stream's own control bytes are left out.
struct PlainText {
    std::string_view text;
};
std::ostream& operator<<(std::ostream& stream, PlainText text);
