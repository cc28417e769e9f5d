/*
 * Plays scripted steps against the modal duty template editor and checks the record it hands back.
 * A script is set up before the dialog runs, because the call returns only once the dialog closes;
 * its steps then act on the window with the matching caption, one after another. The record's
 * period ends on the day after its last valid day, while the dialog shows that last day itself, so
 * the tests watch the conversion both ways. The last test reaches the same editor through the list
 * of duty templates and checks the table.
 */
#include "DateFieldSteps.h"
#include "DialogScript.h"
#include "HelpRecorder.h"
#include "ListRowSteps.h"
#include "PlanDatabase.h"

#include "catalogues/CatalogueWindows.h"
#include "catalogues/duties/DutyTemplateListBox.h"
#include "catalogues/duties/EditDutyTemplateDialog.h"
#include "catalogues/duties/OpenDutyTemplateDialog.h"
#include "core/plan/DutyTemplateID.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using D = EditDutyTemplateDialog;
using Step = DialogScript::Step;
using Rows = std::vector<std::string>;
const char* const editor = "Edit duty template";

std::string Stamp(const Time& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year(), t.Month(), t.Day());
    return text;
}

// Fills the title and weeks and presses OK.
Step Fill(const std::string& title, const std::string& weeks)
{
    // The texts are captured by copy because the step runs after Fill has returned. If the dialog
    // refuses the input it stays open, and the next step meets the same window.
    return {editor, [=](HWND dialog) {
                SetDlgItemText(dialog, D::TitleId, title.c_str());
                SetDlgItemText(dialog, D::WeeksId, weeks.c_str());
                DialogScript::Click(dialog, IDOK);
            }};
}

class DutyTemplateDialogTest : public PlanDatabaseTest
{
protected:
    // Monday 3 June 2024 to Monday 10 June: valid for one week, Sunday the 9th the last day.
    DutyTemplateID Week()
    {
        DutyTemplateID record;
        record.id = 4;
        record.title.AssignChars("Week");
        record.weeks = 1;
        // The range leaves out its end: 10 June is the first day no longer valid, and the dialog
        // shows 9 June.
        record.period = Range<Time>(Date(2024, 6, 3), Date(2024, 6, 10));
        return record;
    }
    static std::string Shown(const DutyTemplateID& record)
    {
        return std::string(record.title.Chars()) + "|" + std::to_string(record.weeks) + "|" +
               Stamp(record.period.From()) + "|" + Stamp(record.period.To());
    }
    int Run(DutyTemplateID& record, std::vector<Step> steps)
    {
        // The script has to exist before the dialog starts its own message loop. Finished then
        // shows that no step was left over, as would happen if the dialog had closed too early.
        DialogScript script(std::move(steps));
        const int answer = RunEditDutyTemplateDialog(record);
        EXPECT_TRUE(script.Finished());
        return answer;
    }
};

// The record's end is the day after the last day shown; OK is grey until something changes; a
// confirmed edit writes the fields back, the untouched period as it was.
TEST_F(DutyTemplateDialogTest, AConfirmedEditRoundTripsTheRecord)
{
    HelpRecorder app;
    DutyTemplateID record = Week();
    // What the step sees is copied out and checked after the dialog has closed, when its controls
    // can no longer be asked.
    Rows shown;
    bool okAtStart = true, okAfterTyping = false, titleFocused = false;
    std::string toShown;
    const int answer = Run(
        record, {{editor, [&](HWND dialog) {
                      okAtStart = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
                      titleFocused = GetFocus() == GetDlgItem(dialog, D::TitleId);
                      auto* to =
                          dynamic_cast<CYMDSelector*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, D::ToId)));
                      // A control of another type gives an empty text, so the test fails on the
                      // comparison instead of using a null pointer.
                      toShown = to ? std::to_string(to->GetDay()) + "." + std::to_string(to->GetMonth()) : "";
                      shown = {DialogScript::Text(GetDlgItem(dialog, D::TitleId)),
                               DialogScript::Text(GetDlgItem(dialog, D::WeeksId))};
                      DialogScript::Click(dialog, D::HelpId);
                      SetDlgItemText(dialog, D::TitleId, "Summer");
                      okAfterTyping = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
                      SetDlgItemText(dialog, D::WeeksId, "2");
                      DialogScript::Click(dialog, IDOK);
                  }}});
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(okAtStart);
    EXPECT_TRUE(okAfterTyping);
    EXPECT_TRUE(titleFocused);
    EXPECT_EQ(shown, (Rows{"Week", "1"}));
    EXPECT_EQ(toShown, "9.6");
    // Weeks went from 1 to 2 while the period still spans one week, so the one is not worked out
    // from the other.
    EXPECT_EQ(Shown(record), "Summer|2|2024-06-03|2024-06-10");
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{235, HELP_CONTEXTPOPUP}}));

    // Cancel leaves the record as it was, whatever was typed.
    const int cancelled = Run(record, {{editor, [](HWND dialog) {
                                            SetDlgItemText(dialog, D::TitleId, "Never");
                                            DialogScript::Click(dialog, IDCANCEL);
                                        }}});
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(Shown(record), "Summer|2|2024-06-03|2024-06-10");
}

// A picked date enables OK; a last day before the first is refused with a message and the dialog
// stays; picking days in order is stored as picked, the end the day after the last.
TEST_F(DutyTemplateDialogTest, PickedDaysAreStoredAndALastDayBeforeTheFirstIsRefused)
{
    DutyTemplateID record = Week();
    bool okAfterPick = false;
    std::vector<Step> steps;
    // 1 June lies before the first day, 3 June, so the first OK is refused. The second pick, in
    // the same dialog, mends it.
    date_steps::Pick(steps, editor, D::ToId, Date(2024, 6, 1));
    steps.push_back({editor, [&](HWND dialog) {
                         okAfterPick = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
                         DialogScript::Click(dialog, IDOK);
                     }});
    date_steps::Pick(steps, editor, D::ToId, Date(2024, 6, 30));
    steps.push_back({editor, [](HWND dialog) { DialogScript::Click(dialog, IDOK); }});
    EXPECT_EQ(Run(record, steps), 1);
    EXPECT_TRUE(okAfterPick);
    EXPECT_EQ(messages, (Rows{"From date greater than to date"}));
    // The last day picked was 30 June, so the stored end is 1 July. The refused pick has left no
    // trace.
    EXPECT_EQ(Shown(record), "Week|1|2024-06-03|2024-07-01");
}

TEST_F(DutyTemplateDialogTest, TheTitleAndTheWeeksAreCheckedAgainstTheirBounds)
{
    const std::string bounds = "Size of text should be between 1 and 254 characters";
    const std::string weeks = "Please enter an integer between 1 and 520.";
    DutyTemplateID record = Week();
    // Six attempts in one dialog: the first five are refused and leave it open, the sixth sits on
    // both upper limits, 254 characters and 520 weeks, and closes it.
    const int answer =
        Run(record, {Fill("", "1"), Fill(std::string(255, 't'), "1"), Fill("Week", "0"), Fill("Week", "521"),
                     Fill("Week", ""), Fill(std::string(254, 't'), "520")});
    EXPECT_EQ(answer, 1);
    // The messages come in the order of the attempts. Empty weeks get a message of their own, as
    // there is no number to hold against the limits.
    EXPECT_EQ(messages, (Rows{bounds, bounds, weeks, weeks, "Please enter an integer."}));
    EXPECT_EQ(Shown(record), std::string(254, 't') + "|520|2024-06-03|2024-06-10");
}

// The list of duty templates runs this dialog for New and Edit and stores what it confirms.
TEST_F(DutyTemplateDialogTest, TheListStoresWhatTheDialogConfirms)
{
    const Step openNew{"Duty Templates",
                       [](HWND dialog) { DialogScript::Click(dialog, OpenDutyTemplateDialog::NewId); }};
    const Step select{"Duty Templates",
                      [](HWND dialog) { list_rows::ClickRow(dialog, DutyTemplateListBox::ControlId, 0); }};
    const Step edit{"Duty Templates",
                    [](HWND dialog) { DialogScript::Click(dialog, OpenDutyTemplateDialog::EditId); }};
    const Step close{"Duty Templates", [](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }};
    // The steps alternate between two windows: New and Edit open the editor on top of the list,
    // Fill confirms it, and the next step finds the list again. The row is clicked before Edit,
    // which works on the selection.
    DialogScript script({openNew, Fill("Rota", "3"), select, edit, Fill("Rota B", "4"), close});
    RunOpenDutyTemplateDialog([](const DutyTemplateID&) {});
    EXPECT_TRUE(script.Finished());
    // One row with id 1 shows that Edit changed the stored template and did not add a second.
    EXPECT_EQ(TextRows("SELECT id || '|' || title || '|' || weeks FROM DutyTemplatePlan"),
              (Rows{"1|Rota B|4"}));
}
} // namespace
