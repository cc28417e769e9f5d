/*
 * Works a date field and its drop-down calendar through simulated mouse and key input, and checks
 * month arithmetic and locale-dependent date text without windows. Attach turns a button into the
 * field, ClickField opens the calendar, and Keys or Press act on it. While the calendar is open
 * the field is disabled; a choice closes it, enables the field and tells the owner once. Input
 * takes effect when the pending messages are run, so each helper runs them before the test looks
 * at the result.
 */
#include "DatePopupKeys.h"

#include "core/time/Time.h"
#include "dialogs/CYMDPopUp.h"
#include "dialogs/CYMDSelector.h"
#include "dialogs/DateSelector.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int fieldId = 600;

// The dialog that owns the field and hears of every choice.
class Owner : public CWnd
{
public:
    // Keeps every call, so a test can tell one notification from none or two.
    void OnDateChanged(CYMDSelector* field) { told.push_back(field); }
    std::vector<CYMDSelector*> told;
};

// A field whose calendar window cannot be made.
class FailingSelector : public DateSelector<Owner>
{
public:
    using DateSelector<Owner>::DateSelector;

protected:
    // Stands in for a calendar that fails to open, by returning null as the result.
    CYMDPopUp* OpenPopUp(int, int) override { return nullptr; }
};

// Takes year, month, day, whereas the field's SetDate takes day, month, year: SetDate(5, 3, 2006)
// is shown as March 5, 2006.
Time Date(int year, int month, int day)
{
    Time t;
    t.SetDate(year, month, day);
    return t;
}

POINT Middle(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class DateSelectorTest : public ::testing::Test
{
protected:
    // With the C locale the expected texts, such as "March 5, 2006", do not depend on the
    // machine's settings.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // A test that stops early can leave the calendar open, so it is closed first, then the field,
    // then their owner. The messages this causes are run here so that they do not reach the next
    // test.
    void TearDown() override
    {
        if (CYMDPopUp* popup = date_popup::Shown()) popup->DestroyWindow();
        if (field.GetSafeHwnd()) field.DestroyWindow();
        owner.DestroyWindow();
        RunPendingMessages();
        QLocale::setDefault(previous);
    }
    // The field is a child button at (10, 20), 140 wide and 22 high, which the selector takes over
    // by subclassing. A date set before this call is shown once the window exists.
    void Attach(CYMDSelector& selector)
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
        HWND button =
            CreateWindowEx(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 20, 140, 22, owner,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(fieldId)), nullptr, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(selector.SubclassWindow(button));
        RunPendingMessages(); // the owner's activation is over before the first click
    }
    // A person clicks the field; the calendar it opens, or none.
    CYMDPopUp* ClickField(CYMDSelector& selector)
    {
        RECT r;
        ::GetClientRect(selector, &r);
        SimulateMouse(selector, WM_LBUTTONDOWN, Middle(r));
        SimulateMouse(selector, WM_LBUTTONUP, Middle(r));
        RunPendingMessages();
        return date_popup::Shown();
    }
    void Keys(CYMDPopUp* popup, std::vector<int> keys)
    {
        // The handle is copied before the loop, so that later keys do not go through the popup
        // object after Return or Escape has closed the calendar.
        const HWND window = popup->GetSafeHwnd();
        for (int key : keys) {
            SimulateKey(window, key, true);
            SimulateKey(window, key, false);
        }
        RunPendingMessages();
    }
    // The button may go down and up at different points, which lets a test tell which of the two
    // decides.
    void Press(CYMDPopUp* popup, POINT down, POINT up)
    {
        SimulateMouse(*popup, WM_LBUTTONDOWN, down);
        SimulateMouse(*popup, WM_LBUTTONUP, up);
        RunPendingMessages();
    }
    std::string Text() { return field.GetWindowText(); }

    // Takes the default locale when the fixture is constructed, before SetUp replaces it.
    QLocale previous;
    Owner owner;
    // Declared after the owner it points to, so it is also destroyed before it.
    DateSelector<Owner> field{&owner};
};
} // namespace

TEST(DateSelectorCalendar, MonthLengthsAndFirstWeekdays)
{
    // Months count from 0 and weekdays from Sunday as 0. February 2000 has 29 days because 2000
    // divides by 400, while 1900 and 2100 divide by 100 alone and have 28. 1 January 2006 was a
    // Sunday, hence 0.
    struct Case {
        int year, monthIndex, days, firstWeekday;
    };
    for (const Case& c :
         {Case{2000, 1, 29, 2}, Case{2024, 1, 29, 4}, Case{1900, 1, 28, 4}, Case{2100, 1, 28, 1},
          Case{2100, 2, 31, 1}, Case{2000, 0, 31, 6}, Case{2006, 0, 31, 0}}) {
        EXPECT_EQ(CYMDPopUp::DaysInMonth(c.monthIndex, c.year), c.days) << c.year << "/" << c.monthIndex + 1;
        EXPECT_EQ(CYMDPopUp::FirstWeekday(c.monthIndex, c.year), c.firstWeekday)
            << c.year << "/" << c.monthIndex + 1;
    }
}

TEST(DateSelectorText, FollowsTheLocaleOrder)
{
    const QLocale previous;
    struct Case {
        QLocale locale;
        const char* text;
    };
    for (const Case& c : {Case{QLocale::c(), "March 5, 2006"},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), "March 5, 2006"},
                          Case{QLocale(QLocale::English, QLocale::UnitedKingdom), "5 March, 2006"},
                          Case{QLocale(QLocale::Swedish, QLocale::Sweden), "2006, 5 March"}}) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(FormatDate(5, "March", 2006), c.text) << c.locale.name().toStdString();
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Constructed after the default locale has changed, since the month and day names are expected
    // to follow the locale in force at that point.
    CYMDSelector field;
    field.SetDate(5, 3, 2006);
    EXPECT_STREQ(field.GetMonthName(), "März");
    EXPECT_STREQ(YMDDayLetter(0), "S");
    EXPECT_STREQ(YMDDayLetter(1), "M");
    QLocale::setDefault(previous);
    CYMDSelector english; // the names follow the locale again
    // YMDMonthName counts from 0 and QLocale from 1, so 2 and 3 are both March. The name is cut to
    // 14 characters before comparing.
    EXPECT_STREQ(YMDMonthName(2), QLocale().monthName(3).left(14).toUtf8().constData());
}

TEST_F(DateSelectorTest, MousePicksTheDayPressedAndTellsTheOwnerOnce)
{
    field.SetDate(1, 3, 2006);
    Attach(field);
    EXPECT_EQ(Text(), "March 1, 2006");
    CYMDPopUp* popup = ClickField(field);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(field.IsWindowEnabled());
    RECT fieldRect, popupRect;
    ::GetWindowRect(field, &fieldRect);
    ::GetWindowRect(*popup, &popupRect);
    // The calendar hangs from the field's lower left corner.
    EXPECT_EQ(popupRect.left, fieldRect.left);
    EXPECT_EQ(popupRect.top, fieldRect.bottom);
    // 1 March 2006 is a Wednesday: the fourth cell of the first week row.
    const LONG width = popup->DayRect(1).left - popup->DayRect(0).left;
    // Day indexes count from 0, so index 4 is Sunday 5 March, in the first column of the next row.
    // The 1st lies three columns to its right and one row higher.
    EXPECT_EQ(popup->DayRect(0).left, popup->DayRect(4).left + 3 * width);
    EXPECT_GT(popup->DayRect(4).top, popup->DayRect(0).top);

    // Released on the caption row: nothing is chosen and the calendar stays.
    const LONG height = popup->DayRect(0).bottom - popup->DayRect(0).top;
    // Aims at the middle of the row two above the first week: with a top of 60 and a height of 20
    // it gives 60 - 40 + 10 = 30.
    const POINT caption{90, popup->DayRect(0).top - 2 * height + height / 2};
    Press(popup, caption, caption);
    ASSERT_EQ(date_popup::Shown(), popup);
    EXPECT_TRUE(owner.told.empty());

    // Pressed on the 5th and released on the 9th: the day pressed is the one chosen.
    Press(popup, Middle(popup->DayRect(4)), Middle(popup->DayRect(8)));
    EXPECT_EQ(date_popup::Shown(), nullptr);
    EXPECT_EQ(Text(), "March 5, 2006");
    EXPECT_TRUE(field.IsWindowEnabled());
    EXPECT_EQ(owner.told, std::vector<CYMDSelector*>{&field});
    Time chosen;
    EXPECT_EQ(field.GetTime(chosen).Day(), 5);
}

TEST_F(DateSelectorTest, KeysMoveTheSelectedDay)
{
    struct Case {
        Time from;
        std::vector<int> keys;
        Time chosen;
    };
    // Left and Right move a day, Up and Down a week, and Prior and Next a month. 28 December plus
    // 7 days is 4 January, and 3 March 2004 minus 7 is 25 February in a leap year. Turning the
    // month keeps the day if the new month has it and otherwise goes to the 1st, so 31 March goes
    // to 1 February.
    const std::vector<Case> cases{
        {Date(2006, 1, 1), {VK_LEFT}, Date(2005, 12, 31)},
        {Date(2005, 12, 31), {VK_RIGHT}, Date(2006, 1, 1)},
        {Date(2005, 12, 28), {VK_DOWN}, Date(2006, 1, 4)},
        {Date(2004, 3, 3), {VK_UP}, Date(2004, 2, 25)},
        {Date(2006, 3, 10), {VK_UP, VK_DOWN, VK_DOWN, VK_RIGHT}, Date(2006, 3, 18)},
        {Date(2006, 3, 31), {VK_PRIOR}, Date(2006, 2, 1)},
        {Date(2006, 1, 31), {VK_NEXT}, Date(2006, 2, 1)},
        {Date(2006, 1, 15), {VK_NEXT, VK_NEXT, VK_PRIOR}, Date(2006, 2, 15)},
        {Date(2006, 12, 15), {VK_NEXT}, Date(2007, 1, 15)},
    };
    Attach(field);
    for (const Case& c : cases) {
        // All cases share one field and one owner, so the earlier notifications are cleared for
        // the count of one below.
        owner.told.clear();
        field.SetTime(c.from);
        CYMDPopUp* popup = ClickField(field);
        ASSERT_NE(popup, nullptr);
        std::vector<int> keys = c.keys;
        keys.push_back(VK_RETURN);
        Keys(popup, keys);
        Time shown;
        EXPECT_EQ(field.GetTime(shown), c.chosen)
            << c.from.Year() << "-" << c.from.Month() << "-" << c.from.Day();
        EXPECT_EQ(owner.told.size(), 1u);
        EXPECT_TRUE(field.IsWindowEnabled());
        EXPECT_EQ(date_popup::Shown(), nullptr);
        // The keys come back to the field, so that Tab goes on from it.
        EXPECT_EQ(::GetFocus(), field.GetSafeHwnd());
    }
}

TEST_F(DateSelectorTest, EscapeAndFocusElsewhereCloseWithoutAChoice)
{
    field.SetDate(5, 3, 2006);
    Attach(field);
    CYMDPopUp* popup = ClickField(field);
    ASSERT_NE(popup, nullptr);
    // Right moves the selection to the 6th, but Escape drops it and the field still shows the 5th.
    Keys(popup, {VK_RIGHT, VK_ESCAPE});
    EXPECT_EQ(date_popup::Shown(), nullptr);
    EXPECT_EQ(Text(), "March 5, 2006");
    EXPECT_TRUE(field.IsWindowEnabled());
    EXPECT_EQ(::GetFocus(), field.GetSafeHwnd());

    popup = ClickField(field);
    ASSERT_NE(popup, nullptr);
    // Again a move without Return; this time the calendar closes because the focus goes to the
    // owner, and the move is dropped as well.
    Keys(popup, {VK_RIGHT});
    ::SetFocus(owner);
    RunPendingMessages();
    EXPECT_EQ(date_popup::Shown(), nullptr);
    EXPECT_EQ(Text(), "March 5, 2006");
    EXPECT_TRUE(field.IsWindowEnabled());
    EXPECT_TRUE(owner.told.empty());
    // The focus stays where it went.
    EXPECT_EQ(::GetFocus(), owner.GetSafeHwnd());
}

TEST_F(DateSelectorTest, ArrowButtonsTurnTheMonthAndKeepTheCalendarOpen)
{
    field.SetDate(31, 1, 2006);
    Attach(field);
    CYMDPopUp* popup = ClickField(field);
    ASSERT_NE(popup, nullptr);
    const HWND next = ::GetDlgItem(*popup, CYMDPopUp::NextId);
    ASSERT_NE(next, nullptr);
    RECT r;
    ::GetClientRect(next, &r);
    // The click goes to the arrow button, a child window of the calendar, and must not count as
    // the focus leaving it.
    SimulateMouse(next, WM_LBUTTONDOWN, Middle(r));
    SimulateMouse(next, WM_LBUTTONUP, Middle(r));
    RunPendingMessages();
    ASSERT_EQ(date_popup::Shown(), popup);
    // February has no 31st, so the selection falls to index 0, the 1st, and Return then chooses
    // that day.
    EXPECT_EQ(popup->GetMonthIndex(), 1);
    EXPECT_EQ(popup->GetDayIndex(), 0);
    Keys(popup, {VK_RETURN});
    EXPECT_EQ(Text(), "February 1, 2006");
    EXPECT_EQ(owner.told.size(), 1u);
}

TEST_F(DateSelectorTest, ClearedFieldKeepsItsDateForTheCalendar)
{
    field.SetDate(5, 3, 2006);
    Attach(field);
    field.ClearDate();
    EXPECT_EQ(Text(), "");
    // Clearing empties the text and the set state but not the stored date. The calendar therefore
    // opens on index 4, the 5th, and one step right chooses the 6th, which makes the field set
    // again.
    EXPECT_EQ(field.IsSet(), 0);
    Time last;
    EXPECT_EQ(field.GetTime(last), Date(2006, 3, 5));
    CYMDPopUp* popup = ClickField(field);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDayIndex(), 4);
    Keys(popup, {VK_RIGHT, VK_RETURN});
    EXPECT_EQ(Text(), "March 6, 2006");
    EXPECT_EQ(field.IsSet(), 1);
}

TEST_F(DateSelectorTest, FieldWhoseCalendarCannotOpenIsEnabledAgain)
{
    // The selector gets its own owner to notify, though Attach still places the button in the
    // fixture's window.
    Owner failingOwner;
    FailingSelector failing(&failingOwner);
    Attach(failing);
    EXPECT_EQ(ClickField(failing), nullptr);
    EXPECT_TRUE(failing.IsWindowEnabled());
    // TearDown destroys the window of the fixture's field, not this one, so it has to go before
    // the local selector does.
    failing.DestroyWindow();
}
