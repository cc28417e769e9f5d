/*
 * Scripts the modal dialog behind ChooseAssignmentResource and checks which resource it hands
 * back. Each test passes a list of resources and a set of steps to Run, and the steps read and
 * click the live window through its handle. The pick arrives in a fixture field, while the int
 * result tells OK from Cancel. The script has to exist before the dialog call, because that call
 * returns only once a step has closed the dialog.
 */
#include "DialogScript.h"
#include "HelpRecorder.h"
#include "OpenPlanFixture.h"

#include "core/plan/StructureTraversal.h"
#include "dialogs/DeleteAssignmentDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using D = DeleteAssignmentDialog;
using Step = DialogScript::Step;
const std::string caption = "Delete assignment";

class DeleteAssignmentDialogTest : public open_plan::OpenPlanTest
{
protected:
    // The base has to open the plan first: the employees are appended to its duty structure, and
    // CollectResources then reads them from there. The order of appending is kept, so employees[0]
    // is Bo and employees[1] is Anna.
    void SetUp() override
    {
        OpenPlanTest::SetUp();
        AddEmployees();
        CollectResources(plan->GetDutySchema().GetStructure(), employees);
    }
    // Finished is checked after the dialog has closed, so a step that never got its turn fails the
    // test.
    int Run(const std::vector<Resource*>& listed, std::vector<Step> steps)
    {
        DialogScript script(std::move(steps));
        const int result = ChooseAssignmentResource(listed, chosen);
        EXPECT_TRUE(script.Finished());
        return result;
    }
    static std::vector<std::string> Rows(HWND dialog)
    {
        std::vector<std::string> rows;
        // FromHandlePermanent finds only windows that have a lasting C++ object. If there is none,
        // or it is another class, self is null, the loop ends at once and the caller compares
        // against an empty list.
        auto* self = dynamic_cast<D*>(CWnd::FromHandlePermanent(dialog));
        for (int row = 0; self && row < self->GetList().GetRowCount(); ++row)
            rows.emplace_back(self->GetList().At(row)->GetName());
        return rows;
    }
    static void ClickRow(HWND dialog, int row)
    {
        RECT r{};
        // The list box itself reports where the row lies, so the click needs no assumed row
        // height. For a row from top 16 to bottom 32 it lands at y = 24.
        SendMessage(GetDlgItem(dialog, D::ListId), LB_GETITEMRECT, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&r));
        DialogScript::ClickAt(GetDlgItem(dialog, D::ListId), POINT{r.left + 10, (r.top + r.bottom) / 2});
    }
    static bool DeleteEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; }

    std::vector<Resource*> employees;
    // Starts as null so that a cancelled dialog can be shown to have written nothing.
    Resource* chosen = nullptr;
};

using Texts = std::vector<std::string>;

// The dialog opens at the mouse pointer with the employees listed, none selected and "Delete"
// off; the employee selected and "Delete" are reported.
TEST_F(DeleteAssignmentDialogTest, TheChosenEmployeeIsReported)
{
    HelpRecorder app;
    // Has to come before Run, as the dialog takes its top left corner from the pointer when it
    // opens.
    SetCursorPos(140, 90);
    const int result = Run(employees, {{caption,
                                        [](HWND d) {
                                            RECT r{};
                                            GetWindowRect(d, &r);
                                            EXPECT_EQ(r.left, 140);
                                            EXPECT_EQ(r.top, 90);
                                            EXPECT_EQ(Rows(d), (Texts{"Bo", "Anna"}));
                                            EXPECT_FALSE(DeleteEnabled(d));
                                            EXPECT_EQ(GetFocus(), GetDlgItem(d, D::ListId));
                                            DialogScript::Click(d, D::HelpId);
                                            // Rows count from 0, so this is Anna, the employee
                                            // expected in employees[1].
                                            ClickRow(d, 1);
                                        }},
                                       {caption, [](HWND d) {
                                            EXPECT_TRUE(DeleteEnabled(d));
                                            DialogScript::Click(d, IDOK);
                                        }}});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(chosen, employees[1]);
    // Exactly one request, from the one click on Help. The dialog stays open after it, since the
    // row click and the second step still work.
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{150, 8}}));
}

// Cancel after a choice reports nothing; a single employee is listed unselected too.
TEST_F(DeleteAssignmentDialogTest, CancelReportsNothing)
{
    const std::vector<Resource*> one{employees[0]};
    const int result = Run(one, {{caption,
                                  [](HWND d) {
                                      EXPECT_EQ(Rows(d), (Texts{"Bo"}));
                                      EXPECT_FALSE(DeleteEnabled(d));
                                      ClickRow(d, 0);
                                  }},
                                 {caption, [](HWND d) {
                                      EXPECT_TRUE(DeleteEnabled(d));
                                      DialogScript::Click(d, IDCANCEL);
                                  }}});
    EXPECT_EQ(result, 0);
    // Row 0 was selected and "Delete" was on, so a selection alone does not reach the caller.
    EXPECT_EQ(chosen, nullptr);
}
} // namespace
