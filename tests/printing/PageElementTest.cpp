/*
 * Feeds a PageElement stream with text, manipulators and raw code bytes and checks what reaches
 * the recording medium. Byte 1 introduces a one-letter code, some codes take an argument, and a
 * tab separates runs of text. Written bytes stay pending until a commit, given directly or made by
 * a move; the commit parses them, emits texts, lines and shapes at the current position and then
 * resets the layout. Most tests therefore follow the order move, write, commit, compare.
 */
#include "RecordingPage.h"

#include "printing/PageElement.h"
#include "printing/PageManipulators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// "text [left,top,right,bottom] s<style> a<alignment>" for each text the medium got, in order; a page
// number shows as "#".
std::vector<std::string> Emitted(const RecordingPage& page)
{
    // Position, style and alignment go into one string, so a failing comparison shows the whole
    // layout at once.
    std::vector<std::string> result;
    for (const RecordingPage::Text& t : page.texts)
        result.push_back((t.pageNumber ? std::string("#") : t.text) + " [" + std::to_string(t.box.left) +
                         "," + std::to_string(t.box.top) + "," + std::to_string(t.box.right) + "," +
                         std::to_string(t.box.bottom) + "] s" + std::to_string(t.style) + " a" +
                         std::to_string(t.alignment));
    return result;
}

// A stream on a medium of line height 40 (insets 5), in the region (0, 0)-(2000, 1000).
class PageElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stream.AttachMedia(&page);
        stream.SetRegion(RECT{0, 0, 2000, 1000});
    }
    // Writes the bytes as they are, then commits.
    void WriteRaw(const std::string& bytes)
    {
        // Unformatted output passes zero bytes and code bytes through and applies no width or
        // fill.
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        stream << commit;
    }
    // Declared before the stream, which holds its address, so it is destroyed after the stream.
    RecordingPage page;
    PageElement stream;
};

struct ParseCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> emitted;
};

// What the parser makes of written bytes, with the position (100, 20) in the region.
TEST_F(PageElementTest, CodesAndRunsBecomeTextsWithTheirLayout)
{
    const std::string code(1, '\1');
    const std::string tab(1, '\t');
    // A left-aligned box ends at 2000 - 2 * 5 = 1990 and is 40 + 2 * 5 = 50 high, from 20 to 70.
    // Right alignment takes its width from the position, 100 - 2 * 5 = 90, giving 100 to 190;
    // centring takes the whole region, 1990, giving 100 to 2090. An explicit width replaces these,
    // so 300 ends at 400 and -12 at 88, while 0 counts as no width given. An argument runs up to
    // the next byte 1, which is used up with it; a following code needs a byte 1 of its own.
    const std::vector<ParseCase> cases = {
        {"plain text, left-aligned to the region's right less the insets",
         "Hello",
         {"Hello [100,20,1990,70] s0 a0"}},
        {"a tab splits the text into two runs in one box",
         "AB" + tab + "CD",
         {"AB [100,20,1990,70] s0 a0", "CD [100,20,1990,70] s0 a0"}},
        {"a letter without a code is dropped alone, its digits are text",
         code + "d5",
         {"5 [100,20,1990,70] s0 a0"}},
        {"letters outside a to y are dropped too", code + "z" + code + "qX", {"X [100,20,1990,70] s0 a0"}},
        {"bold and italic make style 3", code + "b" + code + "iT", {"T [100,20,1990,70] s3 a0"}},
        {"two codes in a row emit nothing between them",
         "A" + code + "b" + code + "a2" + code + "B",
         {"A [100,20,1990,70] s0 a0", "B [100,20,190,70] s1 a2"}},
        {"right alignment measures from the region's left",
         code + "a2" + code + "R",
         {"R [100,20,190,70] s0 a2"}},
        {"centred text spans the region less the insets",
         code + "a1" + code + "C",
         {"C [100,20,2090,70] s0 a1"}},
        {"explicit width and height",
         code + "w300" + code + code + "h90" + code + "W",
         {"W [100,20,400,110] s0 a0"}},
        {"insets and line height size the box",
         code + "y0" + code + code + "x20" + code + code + "t60" + code + "I",
         {"I [100,20,1960,80] s0 a0"}},
        {"an argument reads blanks, a sign and digits up to another character",
         code + "w -12px" + code + "N",
         {"N [100,20,88,70] s0 a0"}},
        {"an argument without digits is 0", code + "wabc" + code + "Z", {"Z [100,20,1990,70] s0 a0"}},
        {"the s code takes its argument and does nothing",
         code + "s123456" + code + "S",
         {"S [100,20,1990,70] s0 a0"}},
        {"normal clears bold", code + "b" + code + "nP", {"P [100,20,1990,70] s0 a0"}},
        {"a page number box takes the text-box geometry",
         code + "a2" + code + code + "w500" + code + code + "e",
         {"# [100,20,600,70] s0 a2"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        page.texts.clear();
        // Every case starts from the same position, and from a default layout because the previous
        // case ended with a commit.
        stream.MoveTo(100, 20);
        WriteRaw(c.bytes);
        EXPECT_EQ(Emitted(page), c.emitted);
    }
}

// Left-aligned text gets what remains to its right, 2000 - 100 - 2 * 10 = 1880; right-aligned text
// gets what lies to its left, 500 - 2 * 10 = 480. The second move commits "left" and resets the
// inset, so the inset is given again.
TEST_F(PageElementTest, TheWorkedBoxWidths)
{
    stream.SetRegion(RECT{0, 0, 2000, 1000});
    stream.MoveTo(100, 0);
    stream << insetX(10) << "left";
    stream.MoveTo(500, 0);
    stream << insetX(10) << align(2) << "right" << commit;
    ASSERT_EQ(page.texts.size(), 2u);
    EXPECT_EQ(page.texts[0].box.right - page.texts[0].box.left, 1880);
    EXPECT_EQ(page.texts[1].box.right - page.texts[1].box.left, 480);
}

// Nothing is drawn until a commit; the commit resets the layout whether or not it emitted anything.
TEST_F(PageElementTest, OnlyACommitEmitsAndEveryCommitResetsTheLayout)
{
    // A style with no text emits nothing, yet the commit still clears it.
    stream.MoveTo(10, 10);
    stream << bold << commit;
    EXPECT_TRUE(page.texts.empty());
    EXPECT_EQ(stream.GetLayout().style, 0);

    stream << "pending" << std::flush;
    EXPECT_TRUE(page.texts.empty()) << "a flush without the end byte parses nothing";
    // The move itself commits the pending text, and does so before it changes the position.
    stream.MoveTo(300, 40);
    ASSERT_EQ(page.TextsOnly(), std::vector<std::string>{"pending"});
    EXPECT_EQ(page.texts[0].box.left, 10) << "committed at the position before the move";
    EXPECT_EQ(page.texts[0].box.top, 10);

    // These settings must show in the emitted text but be gone from the layout afterwards, where
    // line height 40, inset 5 and pen width 1 apply again.
    stream << lineHeight(99) << penWidth(7) << greyFill << rotate(900) << "x" << commit;
    const PageElement::Layout& layout = stream.GetLayout();
    EXPECT_EQ(page.texts.back().lineHeight, 99);
    EXPECT_EQ(page.texts.back().greyFill, 1);
    EXPECT_EQ(page.texts.back().rotation, 900);
    EXPECT_EQ(layout.lineHeight, 40);
    EXPECT_EQ(layout.penWidth, 1);
    EXPECT_EQ(layout.insetX, 5);
    EXPECT_FALSE(layout.greyFill);
    EXPECT_EQ(layout.rotation, 0);
    EXPECT_EQ(page.texts.back().font.lfHeight, -33) << "texts get the medium's font";
}

TEST_F(PageElementTest, LinesAndFramesAreOffsetByTheRegionUnlessAbsolute)
{
    // The region starts at (50, 100), so the line from (10, 20) to (500, 20) is recorded from (60,
    // 120) to x 550. After MoveToAbsolute the same numbers are used without the offset.
    stream.SetRegion(RECT{50, 100, 1050, 400});
    stream.MoveTo(10, 20);
    stream << penWidth(6) << lineTo(500, 20);
    stream.MoveToAbsolute(10, 20);
    stream << lineTo(500, 20) << colors(0xFF, 0x00FF00) << pageFrame << commit;
    ASSERT_EQ(page.lines.size(), 2u);
    EXPECT_EQ(page.lines[0].from.x, 60);
    EXPECT_EQ(page.lines[0].from.y, 120);
    EXPECT_EQ(page.lines[0].to.x, 550);
    EXPECT_EQ(page.lines[0].penWidth, 6);
    EXPECT_EQ(page.lines[1].from.x, 10);
    EXPECT_EQ(page.lines[1].to.y, 20);
    EXPECT_EQ(page.lines[1].penWidth, 1) << "the move committed and reset the pen";
    ASSERT_EQ(page.shapes.size(), 1u);
    EXPECT_EQ(page.shapes[0].rect.right, 2000) << "the frame goes round the whole page";
    EXPECT_EQ(page.shapes[0].colour, 0xFFu);

    stream.MoveToLine(3);
    EXPECT_EQ(stream.GetY(), 80);
    EXPECT_EQ(stream.GetX(), 0);
}

// Raw records are copied whole, bytes 0, 1 and 9 included; a record cut short reads nothing past
// what was written.
TEST_F(PageElementTest, RawRecordsAreCopiedWholeAndReadsStayInsideTheWrittenBytes)
{
    // The values are picked for their bytes: 1 is the code byte, 9 the tab, and 256 holds zero
    // bytes as well as a 1. Scanning the record as text would break it apart.
    RECT rect{1, 9, 256, 0x0109};
    stream.MoveTo(0, 0);
    stream << roundRect(rect, SIZE{9, 1}) << "after" << commit;
    ASSERT_EQ(page.shapes.size(), 1u);
    EXPECT_EQ(page.shapes[0].rect.top, 9);
    EXPECT_EQ(page.shapes[0].rect.bottom, 0x0109);
    EXPECT_EQ(page.shapes[0].corner.cy, 1);
    EXPECT_EQ(page.TextsOnly(), std::vector<std::string>{"after"});

    const std::string code(1, '\1');
    // The records after o and m are too short, t has no argument and the last piece is a lone code
    // byte; all must emit no text or shape. Only the l piece is complete enough to draw.
    for (const std::string& cut : {code + "o" + std::string(10, 'F'), code + "m" + std::string(5, 'M'),
                                   code + "t", code + "l12" + code + "3", code}) {
        page.texts.clear();
        page.shapes.clear();
        stream.MoveTo(0, 0);
        WriteRaw(cut);
        EXPECT_TRUE(page.texts.empty());
        EXPECT_TRUE(page.shapes.empty());
    }
    // The loop does not clear the lines, so this counts over all the pieces: just the l code with
    // 12 and 3 drew one.
    EXPECT_EQ(page.lines.size(), 1u) << "a line whose last argument ends the piece still has its end point";
}

TEST_F(PageElementTest, RunsGrowWithTheText)
{
    // The lengths lie just below, at and well above 1024; each must arrive as a single uncut text.
    for (const std::size_t length : {1023u, 1024u, 5000u}) {
        page.texts.clear();
        const std::string text(length, 'x');
        stream.MoveTo(0, 0);
        stream << text << commit;
        ASSERT_EQ(page.texts.size(), 1u);
        EXPECT_EQ(page.texts[0].text.size(), length);
    }
}

// Texts from outside cannot smuggle codes into the stream.
TEST_F(PageElementTest, PlainTextLeavesTheControlBytesOut)
{
    // The explicit lengths keep the zero bytes in the strings, which would otherwise end there. A
    // null result means that nothing is left after filtering, so no text may be emitted.
    const struct {
        std::string in;
        const char* out;
    } cases[] = {{"Anna", "Anna"},
                 {std::string("A\1bB"), "AbB"},
                 {"Tab\tbed", "Tabbed"},
                 {std::string("Nul\0l", 5), "Null"},
                 {std::string("\1\1\t\0", 4), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        page.texts.clear();
        stream.MoveTo(0, 0);
        stream << PlainText{c.in} << commit;
        if (!c.out) {
            EXPECT_TRUE(page.texts.empty());
            continue;
        }
        ASSERT_EQ(page.texts.size(), 1u);
        EXPECT_EQ(page.texts[0].text, c.out);
        // In "A\1bB" only the byte 1 goes; the b stays as a letter and must not switch on bold.
        EXPECT_EQ(page.texts[0].style, 0);
    }
}

TEST_F(PageElementTest, WithoutAMediumNothingIsMeasuredOrEmitted)
{
    // With no medium to ask, the line height falls back to 8 and the inset to 1, text measures 0
    // wide, and writing and committing must still work.
    PageElement loose;
    loose << "text" << bold << lineTo(1, 1) << commit;
    EXPECT_EQ(loose.TextExtent("W").cx, 0);
    EXPECT_EQ(loose.GetLayout().lineHeight, 8);
    EXPECT_EQ(loose.GetLayout().insetX, 1);
}
} // namespace
