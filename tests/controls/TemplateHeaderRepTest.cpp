/*
 * Draws template column headers into canvases and compares the images with ones composed from
 * plain text calls. The current resolution, held by a global manager, decides the layout: week
 * over weekday at 1 day, a week number at 7, a range of weeks at 28 and 91. A drawing test
 * therefore has to choose the resolution first.
 */
#include "Canvas.h"

#include "TempFolder.h"
#include "app/ResolutionManager.h"
#include "controls/TemplateHeaderRep.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

class TemplateHeaderRepTest : public ::testing::Test
{
protected:
    // Selects a resolution by its day count. If none has that count, the old one stays current and
    // the assertion fails.
    void Use(int days)
    {
        for (Resolution* r : ResolutionManager::Instance().GetResolutions())
            if (r->GetDays() == days) ResolutionManager::Instance().SetResolution(r);
        ASSERT_EQ(CurrentResolutionDays(), days);
    }
    // The cell of a template day, drawn on a white background as the view's cell is.
    void Draw(Canvas& canvas, int day)
    {
        // The constructor puts the rep into reps, so it has to be taken out again before the list
        // could delete an object it did not get from new.
        TemplateHeaderRep rep(reps, nullptr, day);
        reps.Remove(&rep).release(); // the rep lives on the stack here
        SetBkColor(canvas.dc(), RGB(255, 255, 255));
        rep.Draw(canvas.Item());
    }
    ScopedUserFolders folders;
    ptrlist<ColHeaderRep> reps;
};
} // namespace

TEST_F(TemplateHeaderRepTest, ConstructionAppendsToTheOwnerList)
{
    auto* rep = new TemplateHeaderRep(reps, nullptr, 7);
    EXPECT_TRUE(reps.Contains(rep));
    EXPECT_EQ(rep->GetDay(), 7);
}

TEST_F(TemplateHeaderRepTest, DayColumnsShowTemplateWeekOverEnglishWeekday)
{
    Use(1);
    struct Case {
        int day, width;
        const char *week, *name;
    };
    // Days count from 0: day 8 gives 8 / 7 + 1 = week 2 and 8 % 7 = 1, Tuesday. At 30 pixels the
    // name shrinks to two letters.
    const Case cases[] = {
        {0, 120, "1", "Monday"}, {8, 120, "2", "Tuesday"}, {8, 30, "2", "Tu"}, {13, 30, "2", "Su"}};
    for (const Case& c : cases) {
        Canvas cell(c.width, 40);
        Draw(cell, c.day);
        Canvas expected(c.width, 40, RGB(255, 255, 255));
        expected.Text(c.week, {0, 0, c.width, 20}, centred);
        expected.Text(c.name, {0, 20, c.width, 40}, centred);
        EXPECT_EQ(cell.Image(), expected.Image()) << c.day << " " << c.width;
    }
}

TEST_F(TemplateHeaderRepTest, SeveralWeekColumnsShowTheirWeekRange)
{
    struct Case {
        int days, day;
        const char* range;
    };
    // The range starts at day / 7 + 1 and spans days / 7 weeks: day 28 at 28 days gives 5 to 8.
    const Case cases[] = {{28, 0, "1 - 4"}, {28, 28, "5 - 8"}, {91, 0, "1 - 13"}};
    for (const Case& c : cases) {
        Use(c.days);
        Canvas cell(100, 40);
        Draw(cell, c.day);
        Canvas expected(100, 40, RGB(255, 255, 255));
        expected.Text("Weeks", {0, 0, 100, 20}, centred);
        expected.Text(c.range, {0, 20, 100, 40}, centred);
        EXPECT_EQ(cell.Image(), expected.Image()) << c.range;
    }
}

TEST_F(TemplateHeaderRepTest, WeekColumnsShowSevenDaysOnlyAbove122Pixels)
{
    Use(7);
    Canvas plain(122, 60, RGB(255, 255, 255));
    // Day 14 starts week 3. At exactly 122 pixels the number still has the cell to itself.
    plain.Text("3", plain.Rect(), centred);
    Canvas narrow(122, 60);
    Draw(narrow, 14);
    EXPECT_EQ(narrow.Image(), plain.Image());

    Canvas wide(140, 60);
    Draw(wide, 14);
    Canvas expected(140, 60, RGB(255, 255, 255));
    // The names sit below the number, so their top depends on its measured height: 2 + cy + 2.
    // Seven columns share 140 pixels, 20 each.
    SIZE size{0, 0};
    GetTextExtentPoint32(expected.dc(), "3", 1, &size);
    expected.Text("3", {0, 2, 140, 60}, DT_CENTER | DT_SINGLELINE);
    const char* const shortNames[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int i = 0; i < 7; ++i)
        expected.Text(shortNames[i], {i * 20, 2 + size.cy + 2, (i + 1) * 20, 60}, centred);
    EXPECT_EQ(wide.Image(), expected.Image());

    // The printed cell is the same picture.
    Canvas printed(140, 60);
    TemplateHeaderRep rep(reps, nullptr, 14);
    reps.Remove(&rep).release();
    SetBkColor(printed.dc(), RGB(255, 255, 255));
    rep.Print(printed.Item());
    EXPECT_EQ(printed.Image(), wide.Image());
}
