/*
 * Checks how a period is put into words: as a week, a month, a run of weeks or, when none of these
 * fits, its first and last date.
 */
#include "views/drawing/FormatPlanPeriod.h"
#include "../../core/ModelFixture.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace model_fixture;

namespace
{
class FormatPlanPeriodTest : public ::testing::Test
{
protected:
    // Month names and the day-first dates depend on the default locale, which the whole process
    // shares, so TearDown sets the system's again.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// Periods end on the day after their last day.
TEST_F(FormatPlanPeriodTest, NamesAWeekAMonthARunOfWeeksOrTheTwoDates)
{
    // The end is exclusive: 4 to 13 June prints 12/06/2024. Equal month or week numbers are not
    // enough, since 1 January 2022 and 31 December 2022 both fall in an ISO week 52, of different
    // years.
    const struct {
        const char* name;
        Range<Time> period;
        const char* text;
    } cases[] = {
        {"one ISO week", Period(Date(2024, 6, 3), Date(2024, 6, 10)), "Week 23"},
        {"days within one week", Period(Date(2024, 6, 5), Date(2024, 6, 8)), "Week 23"},
        {"a calendar month", Period(Date(2024, 3, 1), Date(2024, 4, 1)), "March"},
        {"Monday to Sunday over weeks", Period(Date(2024, 6, 3), Date(2024, 7, 1)), "Weeks 23 to 26"},
        {"weeks over New Year", Period(Date(2023, 12, 25), Date(2024, 1, 8)), "Weeks 52 to 1"},
        {"any other period", Period(Date(2024, 6, 4), Date(2024, 6, 13)), "04/06/2024 to 12/06/2024"},
        {"one ISO week over New Year", Period(Date(2025, 12, 29), Date(2026, 1, 5)), "Week 1"},
        {"the same month of two years", Period(Date(2024, 1, 1), Date(2025, 2, 1)),
         "01/01/2024 to 31/01/2025"},
        {"a year whose first and last days are both in a week 52", Period(Date(2022, 1, 1), Date(2023, 1, 1)),
         "01/01/2022 to 31/12/2022"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlanPeriod(c.period), c.text) << c.name;
}
} // namespace
