/*
 * Lays out the activity schedule, the work schedule and the job descriptions of one small plan on
 * a RecordingPage, which keeps each text with its page instead of drawing it. The fixture adds a
 * week of activities and duties in March 2024, and some tests extend it before printing. TextsOn
 * gives a page's texts and RowOf a single day's row, both in the order they were written, so exact
 * sequences can be compared. Headings are checked as a subset, rows and totals exactly.
 */
#include "PrintoutPlan.h"
#include "RecordingPage.h"

#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "printing/ActivityPlanPrinter.h"
#include "printing/JobPrinter.h"
#include "printing/ScheduleGrid.h"
#include "printing/VagtPlanPrinter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace
{
std::vector<std::string> TextsOn(const RecordingPage& page, int number)
{
    std::vector<std::string> texts;
    // A page number is recorded by its flag and shown as "#", so the expected lists need no real
    // number.
    for (const RecordingPage::Text& t : page.texts)
        if (t.page == number) texts.push_back(t.pageNumber ? "#" : t.text);
    return texts;
}

// The texts of the row of the day, from its date up to the next day's weekday or the end of the page.
std::vector<std::string> RowOf(const RecordingPage& page, const std::string& date)
{
    static const std::vector<std::string> weekdays = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    std::vector<std::string> row;
    // 0 stands for "date not found yet", as pages count from 1. A date that is never printed gives
    // an empty row.
    int rowPage = 0;
    for (const RecordingPage::Text& t : page.texts) {
        if (rowPage == 0) {
            if (t.text == date)
                rowPage = t.page;
            else
                continue;
        }
        // The weekday is written ahead of the date, so the next weekday already belongs to the
        // following row. For the last day on a page no weekday follows and the totals below the
        // table come along.
        if (t.page != rowPage || std::find(weekdays.begin(), weekdays.end(), t.text) != weekdays.end()) break;
        row.push_back(t.text);
    }
    return row;
}

class PrintoutLayoutTest : public PrintoutPlanTest
{
protected:
    void SetUp() override
    {
        PrintoutPlanTest::SetUp();
        AddTheWeek();
    }
};

TEST_F(PrintoutLayoutTest, TheActivityScheduleListsEachActivityOnItsOwnPageWithItsRequirementTotals)
{
    RecordingPage page;
    LayoutActivitySchedule(&page, GetActualPlan()->GetProjectList());
    // One page each for Roof, Walls and Watch.
    ASSERT_EQ(page.pages, 3);
    EXPECT_THAT(TextsOn(page, 1), IsSupersetOf({"Projectactivity HB Harbour:Roof", "#", "Joiner", "Helper",
                                                "Res.", "Time", "Hours", "Week", "Sum"}));
    // Who works a part prints the times and hours of the duty worked: Bo the helper's morning.
    EXPECT_THAT(RowOf(page, DateText(5)),
                ElementsAre(DateText(5), "10", "An", "08:00-16:00", "08:00", "Bo", "08:00-12:00", "04:00"));
    // Nobody on the helper's part on Saturday: no name and the bar's times, and its hours count.
    EXPECT_THAT(RowOf(page, DateText(9)), ElementsAre(DateText(9), "10", "An", "08:00-12:30", "04:30",
                                                      "08:00-12:30", "04:30", "12:30", "08:30", "Sum"));
    for (const RecordingPage::Text& text : page.texts)
        if (text.text == "Sa" || text.text == "Tu") {
            // The weekend day is filled grey, the working day is not.
            EXPECT_EQ(text.greyFill, text.text == "Sa" ? 1 : 0);
        }
    EXPECT_THAT(TextsOn(page, 2), IsSupersetOf({"Projectactivity HB Harbour:Walls", "08:00-16:00", "08:00"}));
    // The watch runs over midnight: 22:00 to 06:00 is counted as 8 hours.
    EXPECT_THAT(TextsOn(page, 3), IsSupersetOf({"Projectactivity HB Harbour:Watch", "22:00-06:00", "08:00"}));
}

TEST_F(PrintoutLayoutTest, RequirementsBeyondAPagesGroupsGoToAPageOfTheirOwn)
{
    // Six requirements where a page has room for four groups: the first four go on one page, the
    // fifth and sixth on the next, which makes 3 + 2 = 5 pages.
    auto* wide = AddActivity("Wide", 6);
    AddBar(wide, Hours(11, 8, 0, 9, 0));
    RecordingPage page;
    LayoutActivitySchedule(&page, GetActualPlan()->GetProjectList());
    ASSERT_EQ(page.pages, 5);
    EXPECT_THAT(TextsOn(page, 4),
                IsSupersetOf({"Projectactivity HB Harbour:Wide", "Joiner", "Helper", "Trade 3", "Trade 4"}));
    EXPECT_THAT(TextsOn(page, 5), IsSupersetOf({"Projectactivity HB Harbour:Wide", "Trade 5", "Trade 6"}));
    // The second page carries on after the fourth group and does not repeat it.
    EXPECT_THAT(TextsOn(page, 5), ::testing::Not(::testing::Contains("Trade 4")));
}

TEST_F(PrintoutLayoutTest, TheWorkScheduleCountsANightDutyOnTheDayItStarts)
{
    RecordingPage page;
    PrintWorkSchedules(&page, *GetActualPlan());
    ASSERT_EQ(page.pages, 1);
    EXPECT_THAT(TextsOn(page, 1), IsSupersetOf({"Workschedule for Spring", "#", "An", "Bo", "Activity",
                                                "Time", "Hours", "Sum"}));
    // All eight hours stand on the 7th, so the row of the 8th below holds only its date and week.
    EXPECT_THAT(RowOf(page, DateText(7)),
                ElementsAre(DateText(7), "10", "HB Harbour:Watch", "22:00-06:00", "08:00"));
    EXPECT_THAT(RowOf(page, DateText(8)), ElementsAre(DateText(8), "10"));
    // Bo's duty is linked for half of it: split, so it is worked whole.
    EXPECT_THAT(RowOf(page, DateText(5)), ElementsAre(DateText(5), "10", "HB Harbour:Roof", "08:00-16:00",
                                                      "08:00", "HB Harbour:Roof", "08:00-16:00", "08:00"));
    const std::vector<std::string> texts = TextsOn(page, 1);
    ASSERT_GE(texts.size(), 3u);
    // The last three texts are the totals. An has 08:00 on the 5th, 08:00 for the night of the 7th
    // and 04:30 on the 9th, together 20:30; Bo has his whole duty of 08:00, not the 04:00 of the
    // activity schedule.
    EXPECT_THAT(std::vector<std::string>(texts.end() - 3, texts.end()), ElementsAre("20:30", "08:00", "Sum"));
}

TEST_F(PrintoutLayoutTest, TheWorkScheduleGroupsTheEmployeesAPageHoldsAndSkipsUnworkedDuties)
{
    // With An and Bo this makes four employees. A page holds three, so the fourth gets a second
    // page with the heading repeated.
    AddEmployees({"Cleo", "Dan"});
    // One free piece: not assigned, so neither times nor hours.
    AddDuty(2, Hours(12, 8, 0, 16, 0));
    RecordingPage page;
    PrintWorkSchedules(&page, *GetActualPlan());
    ASSERT_EQ(page.pages, 2);
    EXPECT_THAT(TextsOn(page, 1), IsSupersetOf({"An", "Bo", "Cl"}));
    EXPECT_THAT(TextsOn(page, 2), IsSupersetOf({"Workschedule for Spring", "Da"}));
    // The unassigned duty leaves the row with its date and week 11 alone.
    EXPECT_THAT(RowOf(page, DateText(12)), ElementsAre(DateText(12), "11"));
}

TEST_F(PrintoutLayoutTest, JobDescriptionsForTheActivitiesWithManDaysInThePeriod)
{
    Time from;
    Time to;
    RecordingPage page;
    LayoutJobDescriptions(&page, GetActualPlan()->GetProjectList(),
                          Range<Time>(from.SetDate(2024, 3, 4), to.SetDate(2024, 3, 18)));
    // The two weeks from the 4th take in all three activities, each with a page of its own.
    ASSERT_EQ(page.pages, 3);
    EXPECT_THAT(TextsOn(page, 1), IsSupersetOf(std::vector<std::string>{"Job description",
                                                                        "Project: ",
                                                                        "HB Harbour",
                                                                        "Project activity: ",
                                                                        "Roof",
                                                                        "From ",
                                                                        DateText(5),
                                                                        " To ",
                                                                        DateText(9),
                                                                        "Duration: ",
                                                                        "2 working days.",
                                                                        "Man-days: ",
                                                                        "4",
                                                                        "Site: ",
                                                                        "Quay 3",
                                                                        "Resource assignments:",
                                                                        "Person",
                                                                        "From",
                                                                        "To",
                                                                        "Time"}));
    const std::vector<std::string> first = TextsOn(page, 1);
    // Guards the iterator arithmetic below, which steps back eight texts from the end.
    ASSERT_GE(first.size(), 8u);
    EXPECT_THAT(
        std::vector<std::string>(first.end() - 8, first.end()),
        ElementsAre("Anna", DateText(5), DateText(9), "12:30", "Bo", DateText(5), DateText(5), "04:00"));
    // Nobody on the walls: the header and an empty table.
    EXPECT_EQ(TextsOn(page, 2).back(), "Time");

    // The end day is not part of the period: from the 6th to the 7th leaves out Watch, which
    // starts on the 7th at 22:00, while the 8th still has its hours up to 06:00. Roof counts from
    // its first to its last day, so it appears on the 6th and 8th although its work lies on the
    // 5th and 9th.
    struct {
        int from;
        int to;
        std::vector<std::string> titles;
    } periods[] = {{8, 9, {"Roof", "Watch"}}, {9, 10, {"Roof"}}, {10, 11, {}}, {6, 7, {"Roof", "Walls"}}};
    for (const auto& p : periods) {
        SCOPED_TRACE(p.from);
        RecordingPage single;
        LayoutJobDescriptions(&single, GetActualPlan()->GetProjectList(),
                              Range<Time>(from.SetDate(2024, 3, p.from), to.SetDate(2024, 3, p.to)));
        std::vector<std::string> titles;
        // Collects the titles in printing order, so a wrong order or a title printed twice fails
        // too.
        for (const RecordingPage::Text& text : single.texts)
            if (text.text == "Roof" || text.text == "Walls" || text.text == "Watch")
                titles.push_back(text.text);
        EXPECT_EQ(titles, p.titles);
    }
}
} // namespace
