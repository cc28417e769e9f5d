/*
 * Runs the modal dialog behind EditOverTime on one record per employee and checks how typed times
 * and check boxes reach the records. The dialog works on the fixture's vector itself, so a step
 * can read the effect of its typing while the dialog is still open. Row clicks are computed from
 * the list's own geometry, and the records are flattened into strings so that one comparison
 * covers name, flag and hours.
 */
#include "DialogScript.h"
#include "HelpRecorder.h"
#include "OpenPlanFixture.h"
#include "TimeFieldKeys.h"

#include "controls/TimeEditCtrl.h"
#include "core/plan/StructureTraversal.h"
#include "dialogs/EditOverTimeDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using D = EditOverTimeDialog;
using Step = DialogScript::Step;
const std::string caption = "Assign overtime";

class OverTimeDialogTest : public open_plan::OpenPlanTest
{
protected:
    void SetUp() override
    {
        OpenPlanTest::SetUp();
        AddEmployees();
        // Needed only to gather the resources; the records are made from its pointers in plan
        // order, Bo before Anna.
        std::vector<Resource*> employees;
        CollectResources(plan->GetDutySchema().GetStructure(), employees);
        for (Resource* employee : employees)
            records.emplace_back(employee);
    }
    // The records are input and output at once: they go in as they stand, and a test reads the
    // outcome from the same field after the dialog has closed.
    int Run(std::vector<Step> steps)
    {
        DialogScript script(std::move(steps));
        const int result = EditOverTime(records);
        EXPECT_TRUE(script.Finished());
        return result;
    }
    static RECT Row(HWND dialog, int row)
    {
        RECT r{};
        SendMessage(GetDlgItem(dialog, D::ListId), LB_GETITEMRECT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // A click on the row's name, or on its check box.
    static void ClickRow(HWND dialog, int row, bool checkBox = false)
    {
        const RECT r = Row(dialog, row);
        // Both clicks are 7 pixels below the row's top, and only x decides what is hit. For a row
        // from x = 0 to 200 with its top at 16, the check box click is at (6, 23) and the name
        // click at (100, 23).
        DialogScript::ClickAt(GetDlgItem(dialog, D::ListId),
                              POINT{checkBox ? r.left + 6 : (r.left + r.right) / 2, r.top + 7});
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
    // Per record: name, check and the hours.
    std::vector<std::string> Records() const
    {
        std::vector<std::string> out;
        for (const OverTimeAssignment& r : records) {
            // Hours are split from minutes of the day: 450 gives 450 / 60 = 7 and 450 % 60 = 30,
            // printed as 07:30. snprintf cuts a text that would not fit instead of writing past
            // the buffer.
            char text[64];
            std::snprintf(text, sizeof text, "%s %d %02d:%02d-%02d:%02d", r.employee->GetName(), r.selected,
                          r.hours.From().GetMinutes() / 60, r.hours.From().GetMinutes() % 60,
                          r.hours.To().GetMinutes() / 60, r.hours.To().GetMinutes() % 60);
            out.push_back(text);
        }
        return out;
    }

    std::vector<OverTimeAssignment> records;
};

using Texts = std::vector<std::string>;

// The top fields set every row; a row's own fields, enabled only while it is selected, set that
// row alone; its check box takes only its own flag; an incomplete time changes nothing. OK hands
// the records back with what was entered.
TEST_F(OverTimeDialogTest, TheFieldsSetEveryRowOrTheSelectedOneAndOkHandsThemBack)
{
    HelpRecorder app;
    // Pins the starting point: a new record is checked and has an empty range at midnight, so each
    // later difference comes from the dialog.
    ASSERT_EQ(Records(), (Texts{"Bo 1 00:00-00:00", "Anna 1 00:00-00:00"}));
    // A snapshot from inside the first step. It has to be taken there, because the later steps
    // change Anna's start and Bo's flag.
    Texts seen;
    const int result = Run({
        {caption,
         [&](HWND d) {
             EXPECT_EQ(SendMessage(GetDlgItem(d, D::ListId), LB_GETCOUNT, 0, 0), 2);
             // No row is selected yet, so the fields for a single row are off and typing starts in
             // the top fields.
             EXPECT_FALSE(Enabled(d, D::FromId));
             EXPECT_FALSE(Enabled(d, D::ToId));
             EXPECT_FALSE(Enabled(d, D::NameId));
             EXPECT_EQ(GetFocus(), GetDlgItem(d, D::FromAllId));
             time_field::Type(d, D::FromAllId, "07:30");
             time_field::Type(d, D::ToAllId, "18:00");
             seen = Records();
             ClickRow(d, 1);
         }},
        {caption,
         [&](HWND d) {
             EXPECT_TRUE(Enabled(d, D::FromId));
             EXPECT_EQ(DialogScript::Text(GetDlgItem(d, D::NameId)), "Anna");
             // The row's own fields are loaded from its record on selection, so they show the
             // hours just typed at the top.
             EXPECT_EQ(time_field::Text(d, D::FromId), "07:30");
             EXPECT_EQ(time_field::Text(d, D::ToId), "18:00");
             time_field::Type(d, D::FromId, "09:00");
             // Were this taken, it would overwrite the start of every row, Anna's new 09:00
             // included. The final records show both starts untouched.
             time_field::Type(d, D::FromAllId, "::"); // not a time
             // Clears Bo's flag while Anna stays selected, which the next step confirms by the
             // name shown.
             ClickRow(d, 0, true);
         }},
        {caption,
         [&](HWND d) {
             EXPECT_EQ(DialogScript::Text(GetDlgItem(d, D::NameId)), "Anna")
                 << "the check box does not select";
             DialogScript::Click(d, D::HelpId);
         }},
        {caption, [](HWND d) { DialogScript::Click(d, IDOK); }},
    });
    EXPECT_EQ(seen, (Texts{"Bo 1 07:30-18:00", "Anna 1 07:30-18:00"}));
    EXPECT_EQ(result, 1);
    // Bo lost his check but kept the common hours; Anna kept her check and the common end, with
    // only her start changed to 09:00.
    EXPECT_EQ(Records(), (Texts{"Bo 0 07:30-18:00", "Anna 1 09:00-18:00"}));
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{182, 8}}));
}

// Cancel answers 0; the records may hold what was typed, for the caller to ignore.
TEST_F(OverTimeDialogTest, CancelAnswersZero)
{
    const int result = Run({{caption, [](HWND d) {
                                 time_field::Type(d, D::ToAllId, "20:00");
                                 DialogScript::Click(d, IDCANCEL);
                             }}});
    EXPECT_EQ(result, 0);
    // Only the common end was typed, so the starts remain 00:00. The new end is there despite
    // Cancel because entries go into the records as they are typed, not on OK.
    EXPECT_EQ(Records(), (Texts{"Bo 1 00:00-20:00", "Anna 1 00:00-20:00"}));
}
} // namespace
