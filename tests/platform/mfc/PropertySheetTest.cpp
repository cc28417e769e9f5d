/*
 * Runs property sheets of two pages, modal, modeless and embedded in a dialog, and checks which
 * calls reach the pages, in what order, and what data the pages keep. A modal test gives its sheet
 * a script, which the sheet posts to itself on opening and runs inside DoModal, where it fills
 * edits and clicks buttons as a user would. Both pages write to one log in the fixture, so calls
 * to different pages form one sequence. A script has to end by closing the sheet, or DoModal
 * wouldn't return.
 */
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CPropertySheet.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/PropertySheetNotify.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Both pages use this id for their edit. They are separate windows, so a lookup by page handle
// finds the right one.
constexpr int nameId = 100;
constexpr UINT runScript = 0x8001; // WM_APP + 1

const DialogTemplate firstTemplate{WS_POPUP | WS_CAPTION,
                                   "General",
                                   0,
                                   0,
                                   120,
                                   60,
                                   nullptr,
                                   0,
                                   {{nameId, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 80, 14}}};
// Larger than the first template, 160 by 80 units against 120 by 60, which the check of the
// sheet's size depends on.
const DialogTemplate secondTemplate{WS_POPUP | WS_CAPTION,
                                    "More",
                                    0,
                                    0,
                                    160,
                                    80,
                                    nullptr,
                                    0,
                                    {{nameId, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 80, 14}}};

// A page whose one edit exchanges a name, and which logs what the sheet asks of it.
class NamePage : public CPropertyPage
{
public:
    // The page keeps the pointer to the log without owning it, so the log must outlive the page.
    NamePage(const DialogTemplate* own, std::string label, std::vector<std::string>* log)
        : CPropertyPage(own), label_(std::move(label)), log_(log)
    {
    }
    std::string name;
    bool refuseLeaving = false;

    BOOL OnSetActive() override
    {
        log_->push_back(label_ + " active");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        log_->push_back(label_ + " leave");
        // The base call reads the edit into name, so "apply" is logged with the new text. A page
        // that refuses skips it, and name stays as it was.
        return !refuseLeaving && CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override
    {
        log_->push_back(label_ + " apply " + name);
        return CPropertyPage::OnApply();
    }
    void OnReset() override { log_->push_back(label_ + " reset"); }

protected:
    // This one line works both ways: the exchange object decides whether name fills the edit or is
    // read from it.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, nameId, name); }

private:
    std::string label_;
    std::vector<std::string>* log_;
};

// A sheet that runs a script once its modal loop runs.
class ScriptedSheet : public CPropertySheet
{
public:
    using CPropertySheet::CPropertySheet;
    // Runs inside the modal loop with the sheet as its argument; when empty, no message is posted
    // for it.
    std::function<void(ScriptedSheet&)> script;

    BOOL OnInitDialog() override
    {
        const BOOL result = CPropertySheet::OnInitDialog();
        // Posted rather than sent, so the script waits until OnInitDialog is over and the modal
        // loop fetches messages. By then the first page is up and a click on OK can end the loop.
        if (script) ::PostMessage(m_hWnd, runScript, 0, 0);
        return result;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == runScript) {
            script(*this);
            return 0;
        }
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
};

// Gives null when the sheet has no such button, which the modeless test checks for.
HWND Button(const CPropertySheet& sheet, int id)
{
    return GetDlgItem(sheet.GetSafeHwnd(), id);
}

class PropertySheetTest : public ::testing::Test
{
protected:
    // Handles whatever a closed sheet left in the queue while the pages and the log still exist.
    void TearDown() override { RunPendingMessages(); }
    // Declared before the pages that point to it, so it is made first and destroyed last.
    std::vector<std::string> log;
    NamePage first{&firstTemplate, "first", &log};
    NamePage second{&secondTemplate, "second", &log};
};

TEST_F(PropertySheetTest, ApplyIsEnabledByChangesAndAppliesTheShownPages)
{
    first.name = "Ada";
    ScriptedSheet sheet("Options");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.script = [this](ScriptedSheet& s) {
        EXPECT_FALSE(IsWindowEnabled(Button(s, ID_APPLY_NOW)));
        EXPECT_EQ(second.GetSafeHwnd(), nullptr) << "a page is made when first shown";
        char text[16];
        GetDlgItemText(first.GetSafeHwnd(), nameId, text, sizeof text);
        EXPECT_STREQ(text, "Ada");
        SetDlgItemText(first.GetSafeHwnd(), nameId, "Grace");
        // NamePage doesn't watch its edit, so the change has to be reported by hand before Apply
        // is enabled.
        first.SetModified();
        EXPECT_TRUE(IsWindowEnabled(Button(s, ID_APPLY_NOW)));
        // Sent, not posted, so the whole of Apply has run before the next check.
        SendMessage(Button(s, ID_APPLY_NOW), BM_CLICK, 0, 0);
        EXPECT_FALSE(IsWindowEnabled(Button(s, ID_APPLY_NOW))) << "nothing is left to apply";
        EXPECT_FALSE(first.IsModified());
        // The second page gets its window here, so its edit can't be filled any earlier.
        EXPECT_TRUE(s.SetActivePage(1));
        EXPECT_EQ(s.GetActiveIndex(), 1);
        EXPECT_FALSE(IsWindowVisible(first.GetSafeHwnd()));
        SetDlgItemText(second.GetSafeHwnd(), nameId, "Lin");
        SendMessage(Button(s, IDOK), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Apply leaves and applies the first page only, as the second hasn't been shown. Switching
    // adds "first leave" and "second active". OK then leaves the second page and applies both, so
    // the first is applied twice.
    EXPECT_EQ(log, (std::vector<std::string>{"first active", "first leave", "first apply Grace",
                                             "first leave", "second active", "second leave",
                                             "first apply Grace", "second apply Lin"}));
    EXPECT_EQ(first.name, "Grace");
    EXPECT_EQ(second.name, "Lin");
}

TEST_F(PropertySheetTest, CancelResetsThePagesAndKeepsTheData)
{
    first.name = "Ada";
    ScriptedSheet sheet("Options", nullptr, 1);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.script = [this](ScriptedSheet& s) {
        EXPECT_EQ(s.GetActiveIndex(), 1) << "the page chosen at construction comes first";
        // The first page is never shown, so it gets no window and no entry in the log below.
        EXPECT_EQ(first.GetSafeHwnd(), nullptr);
        SetDlgItemText(second.GetSafeHwnd(), nameId, "Lin");
        SendMessage(Button(s, IDCANCEL), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Cancel resets without a "leave", so the edit isn't read and "Lin" never reaches second.name.
    // Only the page that was shown is reset.
    EXPECT_EQ(log, (std::vector<std::string>{"second active", "second reset"}));
    EXPECT_EQ(second.name, "");
}

TEST_F(PropertySheetTest, PageThatRefusesToBeLeftKeepsTheSheetOnIt)
{
    ScriptedSheet sheet("Options");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.script = [this](ScriptedSheet& s) {
        first.refuseLeaving = true;
        EXPECT_FALSE(s.SetActivePage(1));
        EXPECT_EQ(s.GetActiveIndex(), 0);
        // OK first asks the shown page whether it can be left, so the refusal stops it just as it
        // stopped the switch.
        SendMessage(Button(s, IDOK), BM_CLICK, 0, 0);
        EXPECT_TRUE(IsWindow(s.GetSafeHwnd())) << "OK is refused too";
        // The refusal has to be lifted, or OK would fail again and the modal loop would go on.
        first.refuseLeaving = false;
        SendMessage(Button(s, IDOK), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(PropertySheetTest, ModelessSheetHasNoButtonsAndAppliesOnRequest)
{
    // Create returns at once, so the test can act on the sheet directly and needs no script.
    CPropertySheet sheet("Floating");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(IsWindowVisible(sheet.GetSafeHwnd()));
    EXPECT_EQ(Button(sheet, IDOK), nullptr);
    EXPECT_EQ(Button(sheet, ID_APPLY_NOW), nullptr);
    SetDlgItemText(first.GetSafeHwnd(), nameId, "Kay");
    // PressButton does the work of the buttons that aren't there: the edit is read into first.name
    // and the window stays.
    EXPECT_TRUE(sheet.PressButton(PSBTN_APPLYNOW));
    EXPECT_EQ(first.name, "Kay");
    EXPECT_TRUE(IsWindow(sheet.GetSafeHwnd())) << "Apply leaves the sheet open";
    EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    EXPECT_FALSE(IsWindow(sheet.GetSafeHwnd()));
}

TEST_F(PropertySheetTest, SheetEmbeddedOverAPlaceholderIsAChildOfTheDialog)
{
    const DialogTemplate hostTemplate{WS_POPUP | WS_CAPTION,
                                      "Host",
                                      0,
                                      0,
                                      240,
                                      160,
                                      nullptr,
                                      0,
                                      {{300, "STATIC", "", 0, 10, 20, 200, 120}}};
    CDialog host(&hostTemplate);
    ASSERT_TRUE(host.Create());
    CPropertySheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | 0x00080000, 0));
    RECT placeholder;
    GetWindowRect(host.GetDlgItem(300), &placeholder);
    // The cast covers left and top, so only that corner becomes relative to the host. Right and
    // bottom stay in screen coordinates and aren't used.
    ScreenToClient(host.GetSafeHwnd(), reinterpret_cast<POINT*>(&placeholder.left));
    // The zero width and height are ignored because of SWP_NOSIZE; only the position changes.
    SetWindowPos(sheet.GetSafeHwnd(), nullptr, placeholder.left, placeholder.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(GetParent(sheet.GetSafeHwnd()), host.GetSafeHwnd());
    EXPECT_EQ(GetParent(first.GetSafeHwnd()), sheet.GetSafeHwnd());
    RECT at;
    GetWindowRect(sheet.GetSafeHwnd(), &at);
    ScreenToClient(host.GetSafeHwnd(), reinterpret_cast<POINT*>(&at.left));
    EXPECT_EQ(at.left, placeholder.left);
    EXPECT_EQ(at.top, placeholder.top);
    // The sheet is as large as its largest page.
    RECT sheetRect;
    RECT pageRect;
    GetClientRect(sheet.GetSafeHwnd(), &sheetRect);
    EXPECT_TRUE(sheet.SetActivePage(1));
    GetClientRect(second.GetSafeHwnd(), &pageRect);
    // The sheet opened on the smaller first page, so a sheet sized for that page alone would be
    // too narrow for this one.
    EXPECT_GE(sheetRect.right, pageRect.right);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    // The sheet is a child of the host, so it is destroyed first, while its parent still exists.
    sheet.DestroyWindow();
    host.DestroyWindow();
}

} // namespace
