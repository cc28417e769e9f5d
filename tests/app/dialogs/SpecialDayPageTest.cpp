#include "../PlanDatabase.h"
#include "DateFieldSteps.h"
#include "OptionsSession.h"

#include "app/dialogs/SpecialDayPage.h"
#include "app/settings/Options.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/time/DateTexts.h"
#include "core/time/SpecialDayManager.h"
#include "core/time/WorkingDays.h"
#include "db/catalogues/SpecialDateBroker.h"
#include "db/plan/PlanRegister.h"
#include "dialogs/CYMDSelector.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int SpecialDays = 3;
using P = SpecialDayPage;

// A stored plan over the turn of the year 2024/25, with weekends and special days kept off work.
class SpecialDayPageTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        LoadOptions(GetOptions());
        row = std::make_unique<PlanID>(0, "Turn of the year",
                                       Range<Time>(Date(2024, 12, 23), Date(2025, 1, 10)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
    }

    static std::string Short(const Time& t)
    {
        char text[40];
        return FormatShortDate(t, text, sizeof text);
    }
    // The rows of the page's list, as shown.
    static std::vector<std::string> Rows(OptionsDialog& d)
    {
        auto* page = static_cast<SpecialDayPage*>(d.GetSheet().GetPage(SpecialDays));
        std::vector<std::string> rows;
        const HWND list = GetDlgItem(page->GetSafeHwnd(), P::ListId);
        const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            const auto* date = reinterpret_cast<BoxRep*>(SendMessage(list, LB_GETITEMDATA, i, 0));
            rows.push_back(date ? Short(*static_cast<Time*>(const_cast<BoxRep*>(date)->Item())) : "?");
        }
        return rows;
    }
    static HWND Page(OptionsDialog& d) { return PageWindow(d, SpecialDays); }
    static void Year(OptionsDialog& d, const char* year) { Type(Page(d), P::YearId, year); }
    // The date field picks a date in its month calendar.
    static void PickDate(OptionsDialog& d, int day, int month, int year)
    {
        ChooseDate(Page(d), P::DateId, day, month, year);
    }
    // The date as the date field shows it.
    static std::string Field(const Time& t)
    {
        return FormatDate(t.Day(), YMDMonthName(t.Month() - 1), t.Year());
    }
    static std::vector<Time> StoredDates()
    {
        std::vector<Time> stored;
        LoadSpecialDates(stored);
        return stored;
    }

    std::unique_ptr<PlanID> row;
};

} // namespace

TEST_F(SpecialDayPageTest, DatesEditedYearByYearAreStoredAndMakeDaysOff)
{
    StoreSpecialDates({}, {Date(2024, 12, 25)});
    OpenPlan(*row);
    ASSERT_FALSE(IsWorkingDay(Date(2024, 12, 25)));
    const Time today = Time().SetToDateOf(Time::Now());
    std::vector<std::string> shown2024, afterDelete, shown2025, backIn2024;
    std::string fieldAfterDelete, fieldIn2025;
    int fieldEnabledIn2025 = -1, deleteEnabledIn2025 = -1, sortEnabledIn2025 = -1;
    bool drawnAsDateField = false;
    const INT_PTR result = RunOptionsDialog({
        [&](OptionsDialog& d) {
            ShowPage(d, SpecialDays);
            drawnAsDateField = date_steps::DrawnAsDateField(GetDlgItem(Page(d), P::DateId));
            Year(d, "2024");
            shown2024 = Rows(d);
            Click(Page(d), P::DeleteId);
            afterDelete = Rows(d);
            fieldAfterDelete = Text(Page(d), P::DateId);
            // New adds what the date field shows: today, then changed to Boxing Day; twice.
            Click(Page(d), P::NewId);
        },
        [&](OptionsDialog& d) { PickDate(d, 26, 12, 2024); },
        [&](OptionsDialog& d) {
            Click(Page(d), P::NewId);
            Year(d, "2025");
            shown2025 = Rows(d);
            fieldIn2025 = Text(Page(d), P::DateId);
            fieldEnabledIn2025 = IsEnabled(Page(d), P::DateId);
            deleteEnabledIn2025 = IsEnabled(Page(d), P::DeleteId);
            sortEnabledIn2025 = IsEnabled(Page(d), P::SortId);
            // New in an empty year adds the date last shown; it becomes Epiphany.
            Click(Page(d), P::NewId);
        },
        [&](OptionsDialog& d) { PickDate(d, 6, 1, 2025); },
        [&](OptionsDialog& d) {
            Year(d, "2024");
            backIn2024 = Rows(d);
            Click(d.GetSafeHwnd(), IDOK);
        },
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(drawnAsDateField);
    EXPECT_EQ(shown2024, std::vector<std::string>{Short(Date(2024, 12, 25))});
    EXPECT_TRUE(afterDelete.empty());
    EXPECT_EQ(fieldAfterDelete, Field(today));
    EXPECT_TRUE(shown2025.empty());
    EXPECT_EQ(fieldIn2025, Field(Date(2024, 12, 26)));
    EXPECT_EQ(fieldEnabledIn2025, 0);
    EXPECT_EQ(deleteEnabledIn2025, 0);
    EXPECT_EQ(sortEnabledIn2025, 0);
    EXPECT_EQ(backIn2024, (std::vector<std::string>{Short(Date(2024, 12, 26)), Short(Date(2024, 12, 26))}));

    // Years in order, each date once; the deleted one is gone from the table.
    EXPECT_EQ(StoredDates(), (std::vector<Time>{Date(2024, 12, 26), Date(2025, 1, 6)}));
    EXPECT_TRUE(IsWorkingDay(Date(2024, 12, 25)));
    EXPECT_FALSE(IsWorkingDay(Date(2024, 12, 26)));
    EXPECT_TRUE(IsWorkingDay(Date(2024, 12, 27)));
    EXPECT_FALSE(IsWorkingDay(Date(2025, 1, 6)));
    EXPECT_TRUE(IsWorkingDay(Date(2025, 1, 7)));
}

// Sort orders the year's dates and drops repeats without counting as a change; a text in the year
// field that is no year of the range leaves the year shown.
TEST_F(SpecialDayPageTest, SortAndTypedYearsOutOfRange)
{
    StoreSpecialDates({}, {Date(2024, 12, 31), Date(2024, 1, 1), Date(2024, 12, 31), Date(2024, 5, 1)});
    std::vector<std::string> before, sorted, afterBadYear;
    int okAfterSort = -1;
    std::string field;
    RunOptionsDialog({[&](OptionsDialog& d) {
        ShowPage(d, SpecialDays);
        Year(d, "2024");
        before = Rows(d);
        Click(Page(d), P::SortId);
        sorted = Rows(d);
        field = Text(Page(d), P::DateId);
        okAfterSort = IsEnabled(d.GetSafeHwnd(), IDOK);
        Year(d, "1989");
        Year(d, "2101");
        afterBadYear = Rows(d);
        Click(d.GetSafeHwnd(), IDCANCEL);
    }});
    const std::string dec31 = Short(Date(2024, 12, 31));
    EXPECT_EQ(before,
              (std::vector<std::string>{dec31, Short(Date(2024, 1, 1)), dec31, Short(Date(2024, 5, 1))}));
    const std::vector<std::string> ordered{Short(Date(2024, 1, 1)), Short(Date(2024, 5, 1)), dec31};
    EXPECT_EQ(sorted, ordered);
    EXPECT_EQ(field, Field(Date(2024, 1, 1)));
    EXPECT_EQ(okAfterSort, 0);
    EXPECT_EQ(afterBadYear, ordered);
    // Cancel leaves the table as it was.
    EXPECT_EQ(StoredDates().size(), 4u);
}

// OK refused by a later page, then accepted: both applies store the same dates, the list shows each
// once; a dialog closed without showing the page leaves the table untouched.
TEST_F(SpecialDayPageTest, ApplyingTwiceAndNeverShown)
{
    StoreSpecialDates({}, {Date(2024, 12, 25)});
    std::vector<Time> afterFirst;
    std::vector<std::string> rowsAfterFirst;
    const INT_PTR result = RunOptionsDialog({
        [&](OptionsDialog& d) {
            ShowPage(d, SpecialDays);
            Year(d, "2024");
            Click(Page(d), P::NewId); // 25 December again
            ShowPage(d, 5);
            Type(PageWindow(d, 5), 1549, "101");
            Click(d.GetSafeHwnd(), IDOK);
            afterFirst = StoredDates();
            Type(PageWindow(d, 5), 1549, "100");
            ShowPage(d, SpecialDays);
            rowsAfterFirst = Rows(d);
            Click(d.GetSafeHwnd(), IDOK);
        },
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(messages, std::vector<std::string>{"Please enter an integer between 0 and 100."});
    EXPECT_EQ(afterFirst, std::vector<Time>{Date(2024, 12, 25)});
    EXPECT_EQ(rowsAfterFirst,
              (std::vector<std::string>{Short(Date(2024, 12, 25)), Short(Date(2024, 12, 25))}));
    EXPECT_EQ(StoredDates(), std::vector<Time>{Date(2024, 12, 25)});

    // Dates the table gains elsewhere stay when the page is never shown.
    StoreSpecialDates({}, {Date(2024, 12, 24)});
    const OptionsStep toggleAndOk = [](OptionsDialog& d) {
        ShowPage(d, 0);
        Click(PageWindow(d, 0), 1109);
        Click(d.GetSafeHwnd(), IDOK);
    };
    ASSERT_EQ(RunOptionsDialog({toggleAndOk}), IDOK);
    EXPECT_EQ(StoredDates().size(), 2u);
}
