/*
 * Checks a property sheet that lives inside an owner dialog: its place and tabs, the reading back
 * of its pages, the way of the keyboard through it and the deletion of its pages. Owner makes two
 * pages, adds them to its sheet, and has the sheet's window created from OnInitDialog at a hidden
 * tab control. A page has no window until its tab is first shown, so a test must activate the
 * second page before it touches its field. Each page raises a counter held by the test when it is
 * destroyed, which shows when the pages are deleted.
 */
#include "dialogs/PropertyPageSheet.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/PropertySheetNotify.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int PlaceholderId = 1021;
// Both pages use this id for their field. That does not clash, because GetDlgItem searches only
// the children of the window it is given.
constexpr int NameId = 1001;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

// The placeholder has style 0, so it is neither visible nor a tab stop. The dialog has no
// WS_VISIBLE either, and tests that need it on screen call ShowWindow. Cancel stands last, which
// the keyboard test relies on.
const DialogTemplate ownerTemplate{WS_POPUP | WS_CAPTION,
                                   "Owner",
                                   0,
                                   0,
                                   260,
                                   170,
                                   "MS Sans Serif",
                                   8,
                                   {{PlaceholderId, WC_TABCONTROL, "", 0, 17, 9, 220, 130},
                                    {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON, 100, 150, 50, 14},
                                    {IDCANCEL, "BUTTON", "Cancel", tab, 155, 150, 50, 14}}};

// The captions of the page templates are the texts expected on the tabs.
const DialogTemplate firstPage{WS_CHILD,
                               "Competences",
                               0,
                               0,
                               200,
                               100,
                               "MS Sans Serif",
                               8,
                               {{NameId, "EDIT", "", tab | ES_AUTOHSCROLL, 10, 10, 120, 12}}};

const DialogTemplate secondPage{WS_CHILD,
                                "Schedule",
                                0,
                                0,
                                180,
                                110,
                                "MS Sans Serif",
                                8,
                                {{NameId, "EDIT", "", tab | ES_AUTOHSCROLL, 10, 30, 120, 12}}};

// A page with one text; counts its destruction.
class NamePage : public CPropertyPage
{
public:
    // The counter is borrowed and must outlive the page, so tests declare it before the owner.
    NamePage(const DialogTemplate* page, std::string name, int* destroyed)
        : CPropertyPage(page), name_(std::move(name)), destroyed_(destroyed)
    {
    }
    ~NamePage() override { ++*destroyed_; }
    std::string name_;

protected:
    // DDX_Text works both ways: it fills the field from name_ when the page opens, and copies the
    // field into name_ when the data is saved.
    void DoDataExchange(CDataExchange* exchange) override { DDX_Text(exchange, NameId, name_); }

private:
    int* destroyed_;
};

class Owner : public CDialog
{
public:
    explicit Owner(int* destroyed) : CDialog(&ownerTemplate), sheet_(this, PlaceholderId)
    {
        // The pages are made with new and never deleted here: the sheet takes them over in
        // AddDialogPage. The two members only point to them, so that tests can look inside.
        competences_ = new NamePage(&firstPage, "Welder", destroyed);
        schedule_ = new NamePage(&secondPage, "Early", destroyed);
        sheet_.AddDialogPage(competences_);
        sheet_.AddDialogPage(schedule_);
    }
    BOOL OnInitDialog() override
    {
        // The base class comes first, and the sheet is created only now because the placeholder's
        // window has to exist for it to be placed.
        CDialog::OnInitDialog();
        created_ = sheet_.CreateInPlaceholder();
        return TRUE;
    }
    PropertyPageSheet sheet_;
    NamePage* competences_;
    NamePage* schedule_;
    // Stays -1 if OnInitDialog never ran; the tests expect 1 after a creation.
    int created_ = -1;
};

// GetWindowRect gives screen coordinates. Converting them to the parent's client area makes two
// windows comparable wherever the parent stands.
POINT ClientTopLeft(HWND window, HWND parent)
{
    RECT r{};
    GetWindowRect(window, &r);
    POINT at{r.left, r.top};
    ScreenToClient(parent, &at);
    return at;
}

std::vector<std::string> TabTexts(HWND tabs)
{
    std::vector<std::string> texts;
    const auto count = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        // The size includes the closing zero, so up to 63 characters of a tab's text are read.
        item.cchTextMax = sizeof text;
        SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        texts.emplace_back(text);
    }
    return texts;
}

std::string Text(HWND window)
{
    char text[64] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

void Key(int virtualKey, bool shift = false)
{
    SimulateKey(GetFocus(), virtualKey, true, shift);
    // The focus is asked for again, since the press may already have moved it, as Tab does. The
    // pending messages are run next so that a test can read the new focus at once.
    SimulateKey(GetFocus(), virtualKey, false, shift);
    RunPendingMessages();
}

// The sheet stands on the hidden placeholder's corner wherever the owner is, shows the pages as tabs
// in the order they were added, and the owner's dialog keeps only its own buttons.
TEST(PropertyPageSheetTest, TheSheetCoversThePlaceholderWithThePagesAsTabs)
{
    const POINT positions[] = {{0, 0}, {333, 127}};
    for (const POINT& position : positions) {
        SCOPED_TRACE(position.x);
        int destroyed = 0;
        Owner owner(&destroyed);
        ASSERT_TRUE(owner.Create());
        // The owner is moved after the sheet has been created, so the second position shows that
        // the sheet moves along with it. The size of 0 by 0 is ignored because of SWP_NOSIZE.
        SetWindowPos(owner.GetSafeHwnd(), nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ShowWindow(owner.GetSafeHwnd(), SW_SHOW);
        RunPendingMessages();
        EXPECT_EQ(owner.created_, 1);
        const HWND placeholder = owner.GetDlgItem(PlaceholderId);
        EXPECT_FALSE(IsWindowVisible(placeholder));
        const POINT sheetAt = ClientTopLeft(owner.sheet_.GetSafeHwnd(), owner.GetSafeHwnd());
        const POINT placeholderAt = ClientTopLeft(placeholder, owner.GetSafeHwnd());
        EXPECT_EQ(sheetAt.x, placeholderAt.x);
        EXPECT_EQ(sheetAt.y, placeholderAt.y);
        EXPECT_EQ(GetParent(owner.sheet_.GetSafeHwnd()), owner.GetSafeHwnd());
        // Masking first means that these four styles must all be set, while other styles are left
        // open.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(owner.sheet_.GetSafeHwnd(), GWL_STYLE)) &
                      (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SYSMENU),
                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SYSMENU);
        EXPECT_EQ(TabTexts(owner.sheet_.GetTabControl()),
                  (std::vector<std::string>{"Competences", "Schedule"}));
        // The sheet has no OK or Apply button of its own; the owner's buttons serve for it.
        EXPECT_EQ(::GetDlgItem(owner.sheet_.GetSafeHwnd(), IDOK), nullptr);
        EXPECT_EQ(::GetDlgItem(owner.sheet_.GetSafeHwnd(), ID_APPLY_NOW), nullptr);
        // Only the first page has a window until its tab is shown.
        EXPECT_NE(owner.competences_->GetSafeHwnd(), nullptr);
        EXPECT_EQ(owner.schedule_->GetSafeHwnd(), nullptr);
        owner.DestroyWindow();
    }
}

// ApplyAll reads each opened page's controls back into its variables; a page never opened keeps
// what the owner gave it.
TEST(PropertyPageSheetTest, ApplyAllReadsTheOpenedPagesBack)
{
    int destroyed = 0;
    Owner owner(&destroyed);
    ASSERT_TRUE(owner.Create());
    RunPendingMessages();
    SetWindowText(owner.competences_->GetDlgItem(NameId), "Crane driver");
    // Changing the control alone does not touch the variable; only the exchange started by
    // ApplyAll does.
    EXPECT_EQ(owner.competences_->name_, "Welder");
    owner.sheet_.ApplyAll();
    EXPECT_EQ(owner.competences_->name_, "Crane driver");
    // This page has no window yet, so there is no field to read and its text must come through
    // unchanged.
    EXPECT_EQ(owner.schedule_->name_, "Early");
    // Opened later, the second page shows its text and is read back too.
    ASSERT_TRUE(owner.sheet_.SetActivePage(1));
    EXPECT_EQ(Text(owner.schedule_->GetDlgItem(NameId)), "Early");
    SetWindowText(owner.schedule_->GetDlgItem(NameId), "Late");
    owner.sheet_.ApplyAll();
    EXPECT_EQ(owner.schedule_->name_, "Late");
    owner.DestroyWindow();
}

// Tab from the owner's last control moves into the active page, and on out of it again; Enter in a
// page presses the owner's default button and leaves the sheet in place.
TEST(PropertyPageSheetTest, TheOwnersKeysReachIntoTheActivePage)
{
    int destroyed = 0;
    Owner owner(&destroyed);
    ASSERT_TRUE(owner.Create());
    ShowWindow(owner.GetSafeHwnd(), SW_SHOW);
    RunPendingMessages();
    // Cancel is the last control of the template. From there Tab goes to the tab strip, then to
    // the page's field, and then round to OK, the owner's first tab stop.
    SetFocus(owner.GetDlgItem(IDCANCEL));
    Key(VK_TAB);
    // The sheet's own tab strip comes first, then the page's field.
    EXPECT_EQ(GetFocus(), owner.sheet_.GetTabControl());
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), owner.competences_->GetDlgItem(NameId));
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), owner.GetDlgItem(IDOK));
    // Shift and Tab lead back from OK into the page, so the way in works from both sides.
    Key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), owner.competences_->GetDlgItem(NameId));
    Key(VK_RETURN);
    // Enter was pressed inside the page, yet the windows of the sheet and the page still exist.
    EXPECT_NE(owner.sheet_.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(IsWindow(owner.competences_->GetSafeHwnd()));
    owner.DestroyWindow();
}

// Destroying the owner deletes every page object, also that of a tab never opened.
TEST(PropertyPageSheetTest, TheOwnerTakesEveryPageWithIt)
{
    int destroyed = 0;
    {
        Owner owner(&destroyed);
        ASSERT_TRUE(owner.Create());
        RunPendingMessages();
        ASSERT_EQ(owner.schedule_->GetSafeHwnd(), nullptr);
        owner.DestroyWindow();
        // Destroying the window leaves the page objects alive; they are deleted with the Owner
        // object at the end of the block.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);
    {
        // The pages belong to the sheet as soon as they are added, so they are deleted even if no
        // window was created. The counter is not reset, hence 2 + 2 = 4.
        Owner never(&destroyed); // no window at all
    }
    EXPECT_EQ(destroyed, 4);
}
} // namespace
