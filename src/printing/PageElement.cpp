/*
 * Turns characters written to a stream into drawing steps on a medium. Text and codes gather in
 * the buffer until a flush calls sync and Parse; when the last byte is the end code, a Parser
 * walks the buffer, changes the layout at each code and emits the text between codes as runs. The
 * move methods write that end code and flush, so text is drawn at the position set before it, and
 * the layout falls back to its defaults after each parse. Attach a medium first, as runs are
 * dropped without one.
 */
#include "printing/PageElement.h"

#include "platform/win/gdi/Gdi.h"
#include "printing/Page.h"
#include "printing/SelectedObject.h"

#include <climits>
#include <cstring>

namespace
{
// Decimal text up to the next code byte, as the C library reads it: leading blanks, one sign,
// digits up to the first other character; 0 when there are none. Too large a value is held at the
// integer's limits.
int ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Holding the value one above INT_MAX keeps long input from overflowing and still lets
        // -2147483648 come out exactly.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
} // namespace

// Walks the written characters once; every read stays inside them.
class PageElement::Parser
{
public:
    Parser(PageElement& element, std::string_view text) : element_(element), text_(text) {}

    void Run()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            // Whatever follows the first end code is not drawn, since Parse empties the buffer
            // afterwards.
            if (c == EndCode) break;
            if (c == CodeStart) {
                // The text so far is emitted before the code applies, so it keeps the layout it
                // was written under.
                EmitRun();
                // An end code in the letter's place is left unread, so the loop meets it next and
                // stops.
                if (pos_ < text_.size() && text_[pos_] != EndCode) ApplyCode(text_[pos_++]);
            } else if (c == RunSeparator) {
                EmitRun();
            } else {
                run_ += c;
            }
        }
        EmitRun();
    }

private:
    // The characters up to the next code byte, which is consumed; an argument ends early at the end
    // byte or at the end of what was written, where the walk then stops.
    int Argument()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != CodeStart && text_[pos_] != EndCode)
            ++pos_;
        const int value = ReadNumber(text_.substr(start, pos_ - start));
        // Because the closing code byte is consumed, plain text can follow directly: the letter h,
        // 50, a code byte and then Hello sets the height to 50 and prints Hello. Another code
        // needs a code byte of its own. An end code stays unread for Run.
        if (pos_ < text_.size() && text_[pos_] == CodeStart) ++pos_;
        return value;
    }
    // A fixed number of bytes copied as they are; false, consuming the rest, when fewer were written.
    bool Raw(void* out, std::size_t size)
    {
        // Compares with what is left instead of adding to the position; pos_ never exceeds the
        // text size, so the subtraction cannot wrap.
        if (text_.size() - pos_ < size) {
            pos_ = text_.size();
            return false;
        }
        // The bytes are not scanned, so binary data may contain the values of the code bytes
        // without ending the record.
        std::memcpy(out, text_.data() + pos_, size);
        pos_ += size;
        return true;
    }

    void ApplyCode(char letter)
    {
        Layout& layout = element_.layout_;
        switch (letter) {
        case 'a':
            layout.alignment = Argument();
            break;
        case 'b':
            // Replaces the whole style, while the letter i adds its bit: b then i gives 3, but i
            // then b leaves 1.
            layout.style = 1;
            break;
        case 'c': {
            const int foreground = Argument();
            const int background = Argument();
            // Arguments are signed, so the cast keeps the bit pattern of a negative one: -1
            // becomes 0xFFFFFFFF.
            layout.foreground = static_cast<COLORREF>(static_cast<unsigned int>(foreground));
            layout.background = static_cast<COLORREF>(static_cast<unsigned int>(background));
            break;
        }
        case 'e':
            EmitPageNumber();
            break;
        case 'f':
            if (Page* medium = element_.medium_)
                medium->AddFrame(medium->GetPageRect(), layout.penWidth, layout.foreground);
            break;
        case 'g':
            layout.greyFill = true;
            break;
        case 'h':
            layout.height = Argument();
            break;
        case 'i':
            layout.style |= 2;
            break;
        case 'l': {
            const int x2 = Argument();
            const int y2 = Argument();
            // The line starts at the current position, but its end counts from the origin. With
            // the region at (100, 200), the position (10, 20) and arguments 50 and 20, it runs
            // from (110, 220) to (150, 220).
            const POINT origin = Origin();
            if (Page* medium = element_.medium_)
                medium->AddLine(POINT{origin.x + element_.x_, origin.y + element_.y_},
                                POINT{origin.x + x2, origin.y + y2}, layout.penWidth, layout.foreground);
            break;
        }
        case 'm': {
            RECT rect{};
            SIZE corner{};
            // Both records must be complete; if either is cut short, the rest of the text is
            // consumed and no rectangle is added.
            if (Raw(&rect, sizeof rect) && Raw(&corner, sizeof corner))
                if (Page* medium = element_.medium_)
                    medium->AddRoundRect(rect, corner, layout.penWidth, layout.foreground);
            break;
        }
        case 'n':
            layout.style = 0;
            break;
        case 'o': {
            LOGFONT font{};
            if (Raw(&font, sizeof font)) layout.font = font;
            break;
        }
        case 'p':
            layout.penWidth = Argument();
            break;
        case 'r':
            layout.rotation = Argument();
            break;
        case 's':
            // The argument is read and dropped, otherwise its digits would be printed as text.
            Argument();
            break;
        case 't':
            layout.lineHeight = Argument();
            break;
        case 'v':
            // Swaps the default colours, giving white text on black until the next colour code or
            // reset.
            layout.foreground = 0xFFFFFF;
            layout.background = 0;
            break;
        case 'w':
            layout.width = Argument();
            break;
        case 'x':
            layout.insetX = Argument();
            break;
        case 'y':
            layout.insetY = Argument();
            break;
        default:
            break; // an unknown letter is dropped alone
        }
    }

    POINT Origin() const
    {
        // Absolute positions count from the medium's own zero point, others from the region's top
        // left corner.
        if (element_.layout_.absolute) return POINT{0, 0};
        return POINT{element_.region_.left, element_.region_.top};
    }

    RECT Box() const
    {
        const Layout& layout = element_.layout_;
        const POINT origin = Origin();
        const long regionWidth = element_.region_.right - element_.region_.left;
        long width = layout.width;
        // A width of 0 means it follows from the alignment. With a region from 0 to 1000, an inset
        // of 5 and x at 200, alignment 0 gives 1000 - 10 - 200 = 790, while 1 and 8 give 990
        // whatever x is. Alignments not listed get a width of 0.
        if (width == 0) {
            switch (layout.alignment) {
            case 0:
                width = regionWidth - 2 * layout.insetX - element_.x_ + origin.x;
                break;
            case 2:
                width = element_.x_ - origin.x - 2 * layout.insetX;
                break;
            case 1:
            case 8:
                width = regionWidth - 2 * layout.insetX;
                break;
            default:
                width = 0;
                break;
            }
        }
        // Without a set height the box holds one line and its insets: a line height of 40 and an
        // inset of 5 give 50.
        const long height = layout.height != 0 ? layout.height : layout.lineHeight + 2 * layout.insetY;
        const long left = origin.x + element_.x_;
        const long top = origin.y + element_.y_;
        return RECT{left, top, left + width, top + height};
    }

    void EmitRun()
    {
        // Codes in a row leave no text between them, so no empty step is recorded.
        if (run_.empty()) return;
        const Layout& layout = element_.layout_;
        if (Page* medium = element_.medium_)
            medium->AddText(run_.c_str(), Box(), &layout.font, layout.lineHeight, layout.style,
                            layout.alignment, layout.rotation, layout.foreground, layout.background,
                            layout.greyFill ? 1 : 0);
        // Cleared even without a medium, so that dropped text does not turn up in a later run.
        run_.clear();
    }

    void EmitPageNumber()
    {
        const Layout& layout = element_.layout_;
        if (Page* medium = element_.medium_)
            medium->AddPageNo(Box(), &layout.font, layout.lineHeight, layout.style, layout.alignment,
                              layout.rotation, layout.foreground, layout.background, layout.greyFill ? 1 : 0);
    }

    PageElement& element_;
    std::string_view text_;
    std::size_t pos_ = 0;
    // Grows with the text: a run is emitted whole however long it is.
    std::string run_;
};

int PageElement::PageBuffer::sync()
{
    // Reached through flush, so an ordinary flush or std::endl on the stream parses as well.
    owner_.Parse();
    return 0;
}

// The base starts with a null buffer because buffer_ is constructed only after it; rdbuf then
// attaches the buffer and clears the error state that the null one had set.
PageElement::PageElement() : std::ostream(nullptr), buffer_(*this)
{
    rdbuf(&buffer_);
    ResetLayout();
}

PageElement::~PageElement()
{
    // The base may flush on its way out; nothing is parsed after this.
    rdbuf(nullptr);
}

void PageElement::Parse()
{
    const std::string written = buffer_.str();
    // Text without a closing end code stays in the buffer and is parsed together with what
    // follows. The layout is reset in either case, so codes last for one parse only.
    if (!written.empty() && written.back() == EndCode) {
        Parser(*this, written).Run();
        buffer_.str(std::string());
    }
    ResetLayout();
}

void PageElement::AttachMedia(Page* medium)
{
    medium_ = medium;
    if (medium) {
        // The medium's line height and font become the defaults, copied here so that the reset
        // below and later ones use them. Detaching with null keeps the last defaults.
        defaultLineHeight_ = medium->GetLineHeight();
        if (const LOGFONT* font = medium->GetDefaultFont()) defaultFont_ = *font;
    }
    ResetLayout();
}

void PageElement::SetRegion(const RECT& region)
{
    region_ = region;
}

RECT PageElement::GetRegion() const
{
    return region_;
}

// Measured in the font the text is drawn with: the context's own font may be another size.
SIZE PageElement::TextExtent(std::string_view text, bool bold) const
{
    SIZE size{0, 0};
    const HDC dc = medium_ ? medium_->GetHdc() : nullptr;
    // Without a medium or a device context the extent is zero by zero.
    if (!dc) return size;
    LOGFONT description = layout_.font;
    if (bold) description.lfWeight = 700;
    const SelectedObject font(dc, CreateFontIndirect(&description));
    if (!GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size)) size = SIZE{0, 0};
    return size;
}

void PageElement::MoveAndCommit(int x, int y, bool absolute)
{
    // The pending text must be parsed before the position changes, or it would be drawn at the new
    // place. The absolute flag is set after the flush because Parse resets it.
    write(&EndCode, 1);
    flush();
    layout_.absolute = absolute;
    x_ = x;
    y_ = y;
}

void PageElement::MoveTo(int x, int y)
{
    MoveAndCommit(x, y, false);
}

void PageElement::MoveToAbsolute(int x, int y)
{
    MoveAndCommit(x, y, true);
}

void PageElement::MoveToLine(int n)
{
    write(&EndCode, 1);
    flush();
    layout_.absolute = false;
    x_ = 0;
    y_ = layout_.lineHeight * (n - 1);
}

void PageElement::ResetLayout()
{
    layout_.absolute = false;
    layout_.lineHeight = defaultLineHeight_;
    layout_.penWidth = 1;
    // The insets follow the default line height, not a later t code: 40 gives 5, and integer
    // division gives 0 below 8.
    layout_.insetX = defaultLineHeight_ / 8;
    layout_.insetY = defaultLineHeight_ / 8;
    layout_.width = 0;
    layout_.height = 0;
    layout_.alignment = 0;
    layout_.style = 0;
    layout_.rotation = 0;
    layout_.greyFill = false;
    layout_.foreground = 0;
    layout_.background = 0xFFFFFF;
    layout_.font = defaultFont_;
}

std::ostream& operator<<(std::ostream& stream, PlainText text)
{
    // Drops the three control bytes, so that the text cannot start a code, split a run or end the
    // parse early; the remaining characters pass unchanged.
    for (const char c : text.text)
        if (c != PageElement::EndCode && c != PageElement::CodeStart && c != PageElement::RunSeparator)
            stream.put(c);
    return stream;
}
