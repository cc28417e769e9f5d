/*
 * Checks how the grid's drawing policies paint guide lines and column headers for resolutions of
 * 1, 7, 28 and 91 days per column. Each policy draws into a Canvas, and the result is compared
 * either by the columns that hold ink or pixel by pixel with a second canvas on which the test
 * draws the expected texts. Sizes are derived from measured text, so the limits hold for whatever
 * font the context has. The fixture fixes the locale, because the headers contain month and
 * weekday names.
 */
#include "Canvas.h"
#include "FakePlanGrid.h"

#include "controls/GridDrawingPolicyManager.h"
#include "core/time/DateTexts.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace
{
// The expected texts need the same alignment as the headers, or the pictures would differ.
constexpr UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

Time Date(int year, int month, int day)
{
    Time t;
    t.SetDate(year, month, day);
    return t;
}

class GridDrawingPolicyTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // The default locale is shared by the whole process, so it is put back for other tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    FakePlanGrid grid;
};
} // namespace

TEST_F(GridDrawingPolicyTest, ManagerSharesOnePolicyPerResolutionAndKnowsOnlyTheFour)
{
    for (int days : {1, 7, 28, 91}) {
        GridDrawingPolicy* policy = GetGridDrawingPolicy(days);
        ASSERT_NE(policy, nullptr) << days;
        // Asking twice must give the same object, not an equal one.
        EXPECT_EQ(GetGridDrawingPolicy(days), policy) << days;
    }
    EXPECT_NE(GetGridDrawingPolicy(1), GetGridDrawingPolicy(7));
    // 14 days is no known resolution, and such a request gives null rather than the nearest
    // policy.
    EXPECT_EQ(GetGridDrawingPolicy(14), nullptr);
    EXPECT_EQ(CreateGridDrawingPolicy(0), nullptr);
    GridDrawingPolicyManager::Instance().Cleanup();
    EXPECT_NE(GetGridDrawingPolicy(7), nullptr); // made again after the cleanup
}

// Where the guide lines of a row strip fall, as the x positions that hold any ink.
struct BackgroundCase {
    // The name only labels a failure. weekday is the plan's first day counted from Monday as 0,
    // and first is the leftmost visible column.
    const char* name;
    int days, width, first, weekday, stripWidth;
    std::set<int> ink;
};

TEST_F(GridDrawingPolicyTest, GuideLinesFallOnSubdivisionsAndSeparators)
{
    const BackgroundCase cases[] = {
        // Quarter days only above 144 pixels; a Monday separator (etched: two pixels) at column 7.
        {"day 145", 1, 145, 0, 0, 1100,
         [] {
             // The Monday separator lies at 7 × 145 = 1015 and takes two pixels.
             std::set<int> s{1015, 1016};
             // Quarter lines are 145 / 4 = 36 pixels apart within a column. In the last one they
             // fall at 1051 and 1087, while 1123 lies beyond the strip.
             for (int c = 0; c < 8; ++c)
                 for (int k = 1; k < 4; ++k)
                     if (c * 145 + k * 36 < 1100) s.insert(c * 145 + k * 36);
             return s;
         }()},
        {"day 144 no sub-lines", 1, 144, 0, 0, 1100, {1008, 1009}},
        // A plan starting on a Wednesday: the first Monday is column 5; plain lines at 42 pixels.
        {"day from Wednesday", 1, 42, 0, 2, 600, {210, 504}},
        {"day from Wednesday scrolled", 1, 42, 3, 2, 600, {84, 378}},
        {"day etched at 43", 1, 43, 0, 2, 400, {215, 216}},
        // Weeks: a line per day above 122 pixels, separators after every 4 columns from column 0.
        {"week 123", 7, 123, 0, 0, 500,
         [] {
             // Day lines are 123 / 7 = 17 pixels apart, and the first separator is at 4 × 123 =
             // 492.
             std::set<int> s;
             for (int c = 0; c < 5; ++c)
                 for (int k = 1; k < 7; ++k)
                     if (c * 123 + k * 17 < 500) s.insert(c * 123 + k * 17);
             // The two pixels of the etched separator.
             s.insert(492);
             s.insert(493);
             return s;
         }()},
        {"week scrolled, plain lines", 7, 30, 1, 0, 300, {90, 210}},
        {"month", 28, 40, 2, 0, 400, {40, 160, 280}},
        {"quarter", 91, 40, 0, 0, 400, {160, 320}},
    };
    // Each case gets its own canvas, so ink from one strip can't count for the next.
    for (const BackgroundCase& c : cases) {
        grid.columnWidth = c.width;
        grid.firstColumn = c.first;
        Canvas canvas(c.stripWidth, 20);
        GetGridDrawingPolicy(c.days)->DrawBackground(grid, canvas.Item(), c.weekday);
        EXPECT_EQ(canvas.InkColumns(0, 20), c.ink) << c.name;
    }
}

TEST_F(GridDrawingPolicyTest, AZeroColumnWidthDrawsNothing)
{
    // With a width of 0 the columns have no positions to draw at, so the strip must keep its fill
    // throughout.
    grid.columnWidth = 0;
    Canvas canvas(200, 20);
    GetGridDrawingPolicy(1)->DrawBackground(grid, canvas.Item(), 0);
    EXPECT_TRUE(canvas.InkColumns(0, 20).empty());
}

TEST_F(GridDrawingPolicyTest, DayHeaderShowsDateWeekdayAndHourLabelsWhenLargeEnough)
{
    const Time friday = Date(2026, 12, 18);
    // Used only to measure the font, so its size doesn't matter.
    Canvas probe(10, 10);
    const int cy = probe.LetterHeight();
    // Hour labels need 145 pixels and 3 × cy + 12 of height.
    for (int width : {145, 144}) {
        Canvas canvas(width, 3 * cy + 12);
        GetGridDrawingPolicy(1)->DrawHeaderCell(canvas.Item(), friday);
        // The third row, under the date and weekday rows of cy + 4 each. Its bottom is the full
        // height, 3 × cy + 12.
        RECT hours{0, 2 * (cy + 4), width, 3 * cy + 12};
        EXPECT_EQ(canvas.HasInk(hours), width == 145) << width;
        Canvas printed(width, 3 * cy + 12);
        GetGridDrawingPolicy(1)->DrawPrintHeaderCell(printed.Item(), friday);
        // The printed header leaves out the hour labels even at 145 pixels.
        EXPECT_FALSE(printed.HasInk(hours)) << width;
    }
    // The picture: "Dec 18" over "Friday" in a wide cell.
    Canvas wide(140, 2 * cy + 8);
    // At 140 pixels the cell is too narrow for hour labels, so the two texts are the whole
    // picture.
    GetGridDrawingPolicy(1)->DrawHeaderCell(wide.Item(), friday);
    Canvas expected(140, 2 * cy + 8);
    expected.Text("Dec 18", {0, 0, 140, cy + 4}, centred);
    expected.Text("Friday", {0, cy + 4, 140, 2 * cy + 8}, centred);
    EXPECT_EQ(wide.Image(), expected.Image());
}

TEST_F(GridDrawingPolicyTest, NarrowDayColumnsShortenDateAndWeekday)
{
    const Time friday = Date(2026, 12, 18);
    Canvas probe(10, 10);
    const int cy = probe.LetterHeight();
    SIZE reference{0, 0}, wednesday{0, 0};
    char buffer[64];
    // The policy's limit for the short date is measured on this date, not on the one being drawn.
    FormatMonthDay(Date(1999, 12, 31), buffer, sizeof buffer);
    GetTextExtentPoint32(probe.dc(), buffer, lstrlen(buffer), &reference);
    GetTextExtentPoint32(probe.dc(), "Wednesday", 9, &wednesday);
    // Narrower than the reference date + 4: the day of the month; narrower than "Wednesday" + 4: "Fr".
    const int width = static_cast<int>(std::min(reference.cx, wednesday.cx)) + 3;
    Canvas cell(width, 2 * cy + 8);
    GetGridDrawingPolicy(1)->DrawHeaderCell(cell.Item(), friday);
    Canvas expected(width, 2 * cy + 8);
    expected.Text("18", {0, 0, width, cy + 4}, centred);
    expected.Text("Fr", {0, cy + 4, width, 2 * cy + 8}, centred);
    EXPECT_EQ(cell.Image(), expected.Image());
    // One line only when the cell is lower than 2 × cy + 8.
    Canvas low(width, 2 * cy + 7);
    // One pixel less in height drops the weekday, while the date keeps its row of cy + 4.
    GetGridDrawingPolicy(1)->DrawHeaderCell(low.Item(), friday);
    Canvas expectedLow(width, 2 * cy + 7);
    expectedLow.Text("18", {0, 0, width, cy + 4}, centred);
    EXPECT_EQ(low.Image(), expectedLow.Image());
}

TEST_F(GridDrawingPolicyTest, WeekAndMonthHeadersSubdivideOnlyAboveTheirThresholds)
{
    const Time monday = Date(2026, 12, 14); // week 51
    Canvas probe(10, 10);
    SIZE number{0, 0};
    GetTextExtentPoint32(probe.dc(), "51", 2, &number);
    // Exactly the week policy's limit, so a week cell of this height stays whole. A month cell of
    // the same height is already subdivided.
    const int height = 2 * static_cast<int>(number.cy) + 4;
    struct Case {
        int days, width, height;
        const char* onlyText; // the whole picture when not subdivided, null when subdivided
    };
    // The pairs straddle each width limit: 122 and 123 for weeks, 144 and 145 for months, 288 and
    // 289 for quarters. The texts give the first and last week, and as 2026 has 53 weeks, four
    // weeks from 51 end in week 1 and thirteen in week 10.
    const Case cases[] = {
        {7, 122, 80, "51"},       {7, 123, height, "51"}, // the week policy needs more than 2 × th + 4
        {7, 123, 80, nullptr},    {28, 144, 80, "51 - 1"}, {28, 145, height, nullptr},
        {91, 288, 80, "51 - 10"}, {91, 289, 80, nullptr},
    };
    for (const Case& c : cases) {
        Canvas cell(c.width, c.height);
        GetGridDrawingPolicy(c.days)->DrawHeaderCell(cell.Item(), monday);
        Canvas plain(c.width, c.height);
        // The plain text is drawn for subdivided cases too, because the printed header is compared
        // with it below.
        plain.Text(c.onlyText     ? c.onlyText
                   : c.days == 7  ? "51"
                   : c.days == 28 ? "51 - 1"
                                  : "51 - 10",
                   plain.Rect(), centred);
        // The pictures must match exactly when a text is given and must differ when it is null.
        EXPECT_EQ(cell.Image() == plain.Image(), c.onlyText != nullptr) << c.days << " " << c.width;
        // The printed form is never subdivided.
        Canvas printed(c.width, c.height);
        GetGridDrawingPolicy(c.days)->DrawPrintHeaderCell(printed.Item(), monday);
        EXPECT_EQ(printed.Image(), plain.Image()) << c.days << " " << c.width;
    }
}

TEST_F(GridDrawingPolicyTest, WideMonthCellShowsOneWeekNumberPerCell)
{
    const Time monday = Date(2026, 12, 14);
    Canvas cell(200, 60);
    GetGridDrawingPolicy(28)->DrawHeaderCell(cell.Item(), monday);
    Canvas expected(200, 60);
    SIZE text{0, 0};
    GetTextExtentPoint32(expected.dc(), "51 - 1", 6, &text);
    // The week range stands at the top, 2 pixels down, and the single weeks go below it.
    expected.Text("51 - 1", {0, 2, 200, 60}, DT_CENTER | DT_SINGLELINE);
    // Week 53 is followed by week 1 of the next year.
    const char* const weeks[] = {"51", "52", "53", "1"};
    // Each week gets 200 / 4 = 50 pixels, so the second spans 50 to 100. The row starts 2 pixels
    // below the heading and ends 2 above the cell's bottom.
    for (int i = 0; i < 4; ++i)
        expected.Text(weeks[i], {i * 50, 2 + text.cy + 2, (i + 1) * 50, 58},
                      DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    EXPECT_EQ(cell.Image(), expected.Image());
}

TEST_F(GridDrawingPolicyTest, NarrowWeekColumnFallsBackToTheDayOfMonth)
{
    Canvas probe(10, 10);
    SIZE number{0, 0};
    GetTextExtentPoint32(probe.dc(), "51", 2, &number);
    // The text may use the width less 2, here one pixel less than "51" needs.
    const int width = static_cast<int>(number.cx) + 1; // W − 2 < width of "51"
    Canvas cell(width, 30);
    GetGridDrawingPolicy(7)->DrawHeaderCell(cell.Item(), Date(2026, 12, 14));
    Canvas expected(width, 30);
    // The week begins on 14 December, so the header falls back to "14".
    expected.Text("14", expected.Rect(), centred);
    EXPECT_EQ(cell.Image(), expected.Image());
}
