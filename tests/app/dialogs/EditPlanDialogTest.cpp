/*
 * Drives the plan editing dialog with scripted steps and checks what it shows, what it refuses and
 * what it writes to the record. The helpers build lists of steps, a DialogScript is set up before
 * ShowEditPlanDialog is called, and its steps act while the dialog is up. The call gives 1 when OK
 * was accepted and 0 after Cancel. A period ends on the day after the last one shown, so the dates
 * in fields and record differ by a day.
 */
#include "DateFieldSteps.h"
#include "DatePopupKeys.h"
#include "PlanDialogsFixture.h"

#include <cstdlib>

#include "app/dialogs/EditPlanDialog.h"

namespace
{
using namespace plan_dialogs;
using Step = DialogScript::Step;

Step OnEdit(std::function<void(HWND)> action)
{
    return {"Edit plan", std::move(action)};
}

// Clicks the date button, then keys to the date in the month calendar it opens.
std::vector<Step> PickDate(int button, const char* day, const char* month, const char* year)
{
    Time chosen;
    chosen.SetDate(std::atoi(year), std::atoi(month), std::atoi(day));
    // Two steps, because the calendar is there only once the click has been handled. The lambdas
    // capture by value since they run after this function has returned.
    return {OnEdit([button](HWND dialog) { DialogScript::Click(dialog, button); }), OnEdit([chosen](HWND) {
                if (const CYMDPopUp* popup = date_popup::Shown())
                    date_popup::Choose(*popup, chosen);
                else
                    ADD_FAILURE() << "no month calendar";
            })};
}

Step Title(const std::string& title)
{
    // The copy of the title keeps the text alive until the step runs.
    return OnEdit([title](HWND dialog) { SetDlgItemText(dialog, TitleField, title.c_str()); });
}

Step Press(int button)
{
    return OnEdit([button](HWND dialog) { DialogScript::Click(dialog, button); });
}

// Puts the lists end to end in the given order: the two steps of PickDate followed by OK and
// Cancel make a script of four.
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (const auto& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

using EditPlanDialogTest = PlanDialogsTest;

// The dialog opens on the record's title and its first and last day, with the focus in the title
// and OK off until something changes; Enter does nothing then, and Cancel leaves the record.
TEST_F(EditPlanDialogTest, UntouchedOnlyCancelEndsTheDialog)
{
    PlanID plan(2, "March", Range<Time>(Date(2024, 3, 1), Date(2024, 4, 1)), 0, PlanID::UnchangedPeriod());
    std::string title, from, to;
    bool okEnabled = true;
    bool drawnAsDateFields = false;
    int focus = 0;
    DialogScript script({OnEdit([&](HWND dialog) {
                             drawnAsDateFields =
                                 date_steps::DrawnAsDateField(GetDlgItem(dialog, FromButton)) &&
                                 date_steps::DrawnAsDateField(GetDlgItem(dialog, ToButton));
                             title = ItemText(dialog, TitleField);
                             from = ItemText(dialog, FromButton);
                             to = ItemText(dialog, ToButton);
                             okEnabled = Enabled(dialog, IDOK);
                             focus = GetDlgCtrlID(GetFocus());
                             // Enter is sent while OK is off. Had it ended the dialog, the Cancel
                             // step that follows would have no dialog to act on and the script
                             // would not finish.
                             DialogScript::Key(GetDlgItem(dialog, TitleField), VK_RETURN);
                         }),
                         Press(IDCANCEL)});
    EXPECT_EQ(ShowEditPlanDialog(plan), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(drawnAsDateFields);
    EXPECT_EQ(title, "March");
    EXPECT_EQ(from, FieldDate(Date(2024, 3, 1)));
    // The record ends at 1 April, exclusive, so the field shows 31 March.
    EXPECT_EQ(to, FieldDate(Date(2024, 3, 31)));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(focus, TitleField);
    EXPECT_EQ(plan.period, Range<Time>(Date(2024, 3, 1), Date(2024, 4, 1)));
    EXPECT_STREQ(plan.name.Chars(), "March");
}

// Each refused entry says why and keeps the dialog open, so only Cancel ends it and the record
// stays as it was; a one-day plan is allowed.
TEST_F(EditPlanDialogTest, RefusedEntriesSayWhyAndKeepTheDialogOpen)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> messages;
        int result;
        Range<Time> period;
    };
    const Range<Time> march(Date(2024, 3, 1), Date(2024, 4, 1));
    const std::string length = "Size of text should be between 1 and 50 characters";
    // The lengths 0 and 51 lie just outside the limits of 1 and 50. A From of 1 April is past the
    // shown To of 31 March and is refused; a From of 31 March equals it and leaves a period of one
    // day, ending at 1 April.
    const Case cases[] = {
        {"an empty title", {Title(""), Press(IDOK), Press(IDCANCEL)}, {length}, 0, march},
        {"51 characters", {Title(std::string(51, 'x')), Press(IDOK), Press(IDCANCEL)}, {length}, 0, march},
        {"from after to",
         Join({PickDate(FromButton, "1", "4", "2024"), {Press(IDOK), Press(IDCANCEL)}}),
         {"From date greater than to date"},
         0,
         march},
        {"a choice given up",
         {Press(FromButton), OnEdit([](HWND dialog) {
              // Takes the focus away from the open calendar without choosing a day, so the period
              // must stay as it was.
              if (date_popup::Shown()) SetFocus(GetDlgItem(dialog, TitleField));
          }),
          Press(IDCANCEL)},
         {},
         0,
         march},
        {"one day",
         Join({PickDate(FromButton, "31", "3", "2024"), {Press(IDOK)}}),
         {},
         1,
         Range<Time>(Date(2024, 3, 31), Date(2024, 4, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list is shared by the cases, so it is emptied before each one to compare
        // the messages of that case alone.
        messages.clear();
        PlanID plan(2, "March", march, 0, PlanID::UnchangedPeriod());
        DialogScript script(c.steps);
        EXPECT_EQ(ShowEditPlanDialog(plan), c.result);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(plan.period, c.period);
    }
}
} // namespace
