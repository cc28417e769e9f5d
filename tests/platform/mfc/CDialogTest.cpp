/*
 * Runs a modal form dialog from data members to controls and back, on the accepted path and on
 * three failing validations. OnInitDialog fills the controls and then calls the test's script,
 * which edits them and simulates keys. Enter leads to the exchange back into the members. If a
 * check fails, the message box answerer notes the text and sends Escape, so DoModal returns in
 * each case.
 */
#include "platform/mfc/CDialog.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int nameId = 200;
constexpr int countId = 201;
constexpr int activeId = 202;
constexpr int firstRadioId = 203;

constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
// WS_GROUP on Day opens the radio group and WS_GROUP on OK closes it. The exchanged value is
// therefore the position in that group: Day 0, Week 1, Month 2. Week and Month are no tab stops of
// their own.
const DialogTemplate form{
    WS_POPUP | WS_CAPTION,
    "Form",
    0,
    0,
    160,
    100,
    nullptr,
    0,
    {{nameId, "EDIT", "", tab, 5, 5, 80, 14},
     {countId, "EDIT", "", tab, 5, 22, 40, 14},
     {activeId, "BUTTON", "Active", tab | BS_AUTOCHECKBOX, 5, 40, 60, 10},
     {firstRadioId, "BUTTON", "Day", tab | WS_GROUP | BS_AUTORADIOBUTTON, 5, 52, 40, 10},
     {firstRadioId + 1, "BUTTON", "Week", WS_VISIBLE | BS_AUTORADIOBUTTON, 50, 52, 40, 10},
     {firstRadioId + 2, "BUTTON", "Month", WS_VISIBLE | BS_AUTORADIOBUTTON, 95, 52, 40, 10},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 50, 80, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 105, 80, 50, 14}}};

class FormDialog : public CDialog
{
public:
    FormDialog() : CDialog(&form) {}
    std::string name;
    int count = 0;
    int active = 0;
    // -1 stands for no radio button chosen.
    int period = -1;
    // What the test does once the controls hold the data.
    void (*script)(FormDialog& dialog) = nullptr;
    int focusAtCancel = 0;

protected:
    BOOL OnInitDialog() override
    {
        // The base call moves the members into the controls, so it must come before the script,
        // which reads and changes them.
        CDialog::OnInitDialog();
        if (script) script(*this);
        return TRUE;
    }
    void OnCancel() override
    {
        // The focus is read before the base call, since that ends the dialog.
        focusAtCancel = ::GetDlgCtrlID(::GetFocus());
        CDialog::OnCancel();
    }
    // Serves both directions, with the exchange object deciding which. Each check directly follows
    // the exchange of its own control, so that a failure puts the focus on that control.
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, nameId, name);
        DDV_MaxChars(exchange, name, 10);
        DDX_Text(exchange, countId, count);
        DDV_MinMaxInt(exchange, count, 1, 99);
        DDX_Check(exchange, activeId, active);
        DDX_Radio(exchange, firstRadioId, period);
    }
};

class CDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the simulated Escape the dialog would stay open after a failed check and DoModal
        // would not return. The script has to set dialogWindow before a box can appear.
        previous_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            asked.push_back(text);
            // The box is gone when the person answers; then the dialog is cancelled.
            SimulateKey(GetDlgItem(dialogWindow, IDCANCEL), VK_ESCAPE, true);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxAnswerer(previous_); }

    std::vector<std::string> asked;
    // Static because the scripts are plain function pointers, whose lambdas cannot capture the
    // fixture.
    static HWND dialogWindow;

private:
    MessageBoxAnswerer previous_;
};
HWND CDialogTest::dialogWindow = nullptr;

TEST_F(CDialogTest, DataGoesIntoTheControlsAndComesBackOnOk)
{
    FormDialog dialog;
    dialog.name = "Ada";
    dialog.count = 7;
    dialog.active = 1;
    dialog.period = 1;
    dialog.script = [](FormDialog& d) {
        char text[16];
        GetDlgItemText(d.GetSafeHwnd(), countId, text, sizeof text);
        EXPECT_STREQ(text, "7");
        // Period 1 is the second button of the group, Week.
        EXPECT_EQ(IsDlgButtonChecked(d.GetSafeHwnd(), firstRadioId + 1), static_cast<UINT>(BST_CHECKED));
        SetDlgItemText(d.GetSafeHwnd(), nameId, "Grace");
        SetDlgItemText(d.GetSafeHwnd(), countId, "42");
        CheckDlgButton(d.GetSafeHwnd(), activeId, BST_UNCHECKED);
        // A click on an automatic radio button clears the others of its group.
        SendMessage(d.GetDlgItem(firstRadioId + 2), BM_CLICK, 0, 0);
        // Enter in an edit field triggers the default button, OK.
        SimulateKey(d.GetDlgItem(nameId), VK_RETURN, true);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "Grace");
    EXPECT_EQ(dialog.count, 42);
    EXPECT_EQ(dialog.active, 0);
    EXPECT_EQ(dialog.period, 2);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(asked.empty());
}

TEST_F(CDialogTest, FailedValidationKeepsTheDialogOpenWithTheFocusOnTheControl)
{
    struct Case {
        const char* name;
        const char* count;
        const char* message;
        // The control expected to have the focus once the box has been answered.
        int control;
    };
    // "x1" is no integer, 100 is above the limit of 99, and "Ada Lovelace" has 12 characters where
    // 10 are allowed. The other field is valid in each case, so just one message is expected.
    const Case cases[] = {
        {"Ada", "x1", "Please enter an integer.", countId},
        {"Ada", "100", "Please enter an integer between 1 and 99.", countId},
        {"Ada Lovelace", "5", "Please enter no more than 10 characters.", nameId},
    };
    for (const Case& c : cases) {
        // A lambda without captures can still reach a static variable, which is how the script
        // gets the current case.
        static const Case* current;
        current = &c;
        asked.clear();
        FormDialog dialog;
        // The default of 0 lies outside the range 1 to 99 that the exchange checks.
        dialog.count = 1;
        dialog.script = [](FormDialog& d) {
            dialogWindow = d.GetSafeHwnd();
            SetDlgItemText(d.GetSafeHwnd(), nameId, current->name);
            SetDlgItemText(d.GetSafeHwnd(), countId, current->count);
            SimulateKey(d.GetDlgItem(nameId), VK_RETURN, true);
        };
        // IDCANCEL comes from the Escape sent by the answerer, not from the failed check itself.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.message;
        EXPECT_EQ(asked, std::vector<std::string>{c.message});
        EXPECT_EQ(dialog.focusAtCancel, c.control) << c.message;
    }
}
} // namespace
