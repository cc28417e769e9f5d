/*
 * Draws single print commands onto small in-memory canvases and checks the pixels they leave.
 * Drawn gives a command a fresh canvas and returns its picture, for tests that compare colours;
 * the others keep the CanvasDC themselves to ask where ink lies. Several expected positions are
 * derived from text heights measured on a probe canvas, so they follow the font in use rather than
 * fixed numbers. Frame and tooltip are also drawn twice, since a command may be asked to draw
 * again.
 */
#include "CanvasDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/PrintFrameCommand.h"
#include "printing/PrintLineCommand.h"
#include "printing/PrintRowHeaderCommand.h"
#include "printing/PrintTextCommand.h"
#include "printing/PrintToolTipCommand.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int width = 240;
constexpr int height = 120;

TextRun Styled(RECT box, int rotation, int greyFill)
{
    TextRun run;
    run.box = box;
    run.rotation = rotation;
    run.greyFill = greyFill;
    run.alignment = DT_LEFT;
    // A negative height asks GDI for the character height, without the internal leading.
    run.font.lfHeight = -14;
    std::strcpy(run.font.lfFaceName, "Arial");
    return run;
}

QImage Drawn(PrintCommand& command)
{
    CanvasDC target(width, height);
    command.Draw(&target.dc);
    // The copy keeps its own pixels, as the canvas ends with this function.
    return target.canvas.Image().copy();
}

QRgb At(const QImage& image, int x, int y)
{
    // rgb() gives an opaque value, so results compare directly with the QColor(...).rgb()
    // constants in the tests.
    return image.pixelColor(x, y).rgb();
}
} // namespace

TEST(PrintCommandsTest, FrameStandsTenPenWidthsInFromItsRightAndDrawsAlikeEachTime)
{
    PrintFrameCommand frame(RECT{10, 10, 150, 60}, 3, RGB(0, 0, 0));
    CanvasDC target(width, height);
    frame.Draw(&target.dc);
    const std::set<int> ink = target.canvas.InkColumns(0, height);
    ASSERT_FALSE(ink.empty());
    EXPECT_LE(*ink.begin(), 10);
    // Ten pen widths of 3 are 30 units, and 150 - 30 = 120; the tolerance of 2 leaves room for the
    // pen's own thickness.
    EXPECT_NEAR(*ink.rbegin(), 120, 2) << "the right edge is 30 units left of 150";
    // The same command object on a second canvas must give an identical picture, so the first
    // drawing may not have changed its rectangle.
    EXPECT_EQ(Drawn(frame), target.canvas.Image());
}

TEST(PrintCommandsTest, GridLineIsOneDevicePixelWide)
{
    PrintLineCommand line(POINT{50, 10}, POINT{50, 100}, RGB(0, 0, 0));
    CanvasDC target(width, height);
    line.Draw(&target.dc);
    EXPECT_EQ(target.canvas.InkColumns(0, height), (std::set<int>{50}));
}

TEST(PrintCommandsTest, TextBoxFillAndRotation)
{
    const RECT box{20, 50, 200, 80};
    const QRgb grey = QColor(192, 192, 192).rgb();
    const QRgb white = QColor(255, 255, 255).rgb();
    {
        PrintTextCommand filled("Filled", Styled(box, 0, 1));
        const QImage image = Drawn(filled);
        EXPECT_EQ(At(image, box.left, box.top), grey);
        // Right and bottom are exclusive, so the last filled pixel lies one in from each.
        EXPECT_EQ(At(image, box.right - 1, box.bottom - 1), grey);
        EXPECT_EQ(At(image, box.left - 1, box.top), white);
    }
    {
        // Upright: on one line inside the box.
        PrintTextCommand upright("Upright", Styled(box, 0, 0));
        CanvasDC target(width, height);
        upright.Draw(&target.dc);
        EXPECT_TRUE(target.canvas.HasInk(box));
        EXPECT_FALSE(target.canvas.HasInk(RECT{0, 0, width, box.top}));
        EXPECT_FALSE(target.canvas.HasInk(RECT{0, box.bottom, width, height}));
    }
    {
        // Turned a quarter: from the box's top-left corner upwards, not clipped to the box.
        PrintTextCommand turned("Turned", Styled(box, 900, 0));
        CanvasDC target(width, height);
        turned.Draw(&target.dc);
        // 900 is a quarter turn in tenths of a degree. The strip looked at is 30 wide and ends at
        // the box's top, so ink in it proves that the text left the box upwards.
        EXPECT_TRUE(target.canvas.HasInk(RECT{box.left, 0, box.left + 30, box.top}));
    }
}

TEST(PrintCommandsTest, RowHeaderTooLowForItsTextShowsOnlyGrey)
{
    CanvasDC probe(width, height);
    const int textHeight = probe.dc.GetTextExtent("Carpenters").cy;
    const struct {
        // Three units more than the text height are still too low for the text; twice the height
        // plus 10 is enough.
        int rowHeight;
        bool text;
    } cases[] = {{textHeight + 3, false}, {2 * textHeight + 10, true}};
    for (const auto& c : cases) {
        const RECT rect{10, 10, 200, 10 + c.rowHeight};
        PrintRowHeaderCommand header(rect, "CA", "Carpenters");
        const QImage image = Drawn(header);
        const QRgb grey = QColor(192, 192, 192).rgb();
        // Set by a single pixel that is not grey, so it tells whether anything was drawn over the
        // fill.
        bool other = false;
        for (int x = rect.left; x < rect.right; ++x)
            for (int y = rect.top; y < rect.bottom; ++y)
                other = other || At(image, x, y) != grey;
        EXPECT_EQ(At(image, rect.left, rect.top), grey);
        EXPECT_EQ(other, c.text) << "row height " << c.rowHeight;
    }
}

TEST(PrintCommandsTest, ToolTipPlacesTheHoursThenTheInitialsThenMore)
{
    CanvasDC probe(width, height);
    const int line = probe.dc.GetTextExtent("W").cy;
    const std::string wide(60, 'W');
    const struct {
        const char* name;
        std::string first, second;
        // The pieces expected, in order. Hours that fit leave the initials out; one line of 60 W
        // is too wide for the 220 units and brings the initials, split at their commas; when those
        // are too wide as well, only "More..." is left.
        std::vector<std::string> placed;
    } cases[] = {
        {"three lines that fit",
         " Anna : 8:00\n Jon : 4:30\n Mia : 2:00",
         " AB, JH, ML",
         {" Anna : 8:00 ", " Jon : 4:30 ", " Mia : 2:00 "}},
        {"a line too wide", " Anna : 8:00\n" + wide, " AB, JH", {" AB ", " JH "}},
        {"neither fits", wide, wide, {"More..."}},
    };
    for (const auto& c : cases) {
        // Room for two lines: the third starts a second column.
        PrintToolTipCommand tip(RECT{10, 10, 230, 10 + 2 * line + 2}, c.first, c.second);
        CanvasDC target(width, height);
        tip.Draw(&target.dc);
        std::vector<std::string> placed;
        for (const auto& piece : tip.GetPlaced())
            placed.push_back(piece.text);
        EXPECT_EQ(placed, c.placed) << c.name;
        // Drawing again places the same.
        tip.Draw(&target.dc);
        // The list must be built anew by each drawing: if it were appended to, the first case
        // would count six pieces instead of three.
        EXPECT_EQ(tip.GetPlaced().size(), c.placed.size()) << c.name;
    }
}
