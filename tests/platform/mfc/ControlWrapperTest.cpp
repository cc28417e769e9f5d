/*
 * Runs the MFC-style control wrappers against live windows and checks that calls, notifications
 * and owner-draw requests reach the right C++ object. Small subclasses override the draw, measure,
 * compare, command and pre-translate hooks and note what reached them, in a shared trail or in
 * vectors of their own. The fixture empties the trail and opens a host window; controls become
 * children of that host, so a notification can be seen reaching the control's object before its
 * parent. Painting is forced by grabbing the widget, so no test here waits for a paint message.
 * The pre-translation test stands apart and builds its own pair of windows.
 */
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CColorDialog.h"
#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CEdit.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CListBox.h"
#include "platform/mfc/CToolTipCtrl.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Host and Swatch write to the same list, so one comparison shows both who was called and in what
// order.
std::vector<std::string> trail;

class Host : public CWnd
{
public:
    LRESULT OnCommandMessage(WPARAM wParam, LPARAM)
    {
        // The high word of wParam is the notification code. BN_CLICKED is 0, so a button click
        // reads "host command 0".
        trail.push_back("host command " + std::to_string(HIWORD(wParam)));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
ON_MESSAGE(WM_COMMAND, OnCommandMessage)
END_MESSAGE_MAP()

class Swatch : public CButton
{
public:
    // While this is false the click ends at the button; true lets it travel on to the parent.
    bool passOn = false;
    void DrawItem(DRAWITEMSTRUCT* item) override
    {
        // The & binds before the ?:, so this writes 1 when the focus bit is set and 0 otherwise.
        trail.push_back("swatch draw " + std::to_string(item->itemState & ODS_FOCUS ? 1 : 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 200));
        FillRect(item->hDC, &item->rcItem, brush);
        // FillRect does not take over the brush, so it has to be deleted on each draw or every
        // repaint would leak one.
        DeleteObject(brush);
    }
    BOOL OnClicked()
    {
        trail.push_back("swatch clicked");
        // The _EX map entry uses this result: TRUE ends the routing here, FALSE hands the
        // notification to the parent.
        return passOn ? FALSE : TRUE;
    }
    HBRUSH CtlColor(HDC, UINT kind)
    {
        trail.push_back("swatch colour " + std::to_string(kind));
        // A stock brush belongs to the system, so no one has to delete it. Being hollow, it paints
        // nothing, which the test sees as a background alpha of 0.
        return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Swatch, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class Rows : public CListBox
{
public:
    void MeasureItem(MEASUREITEMSTRUCT* item) override
    {
        // The row's data doubles as its height: data 24 gives a row 24 pixels high. That lets the
        // test work out row positions from the data alone.
        item->itemHeight = static_cast<UINT>(item->itemData);
    }
    int CompareItem(COMPAREITEMSTRUCT* item) override
    {
        // Three-way order with the smaller data first, so adding 24, 8, 16 gives the rows 8, 16,
        // 24.
        return item->itemData1 < item->itemData2 ? -1 : item->itemData1 > item->itemData2 ? 1 : 0;
    }
    void DrawItem(DRAWITEMSTRUCT* item) override { drawn.push_back(static_cast<int>(item->itemData)); }
    void DeleteItem(DELETEITEMSTRUCT* item) override { deleted.push_back(static_cast<int>(item->itemData)); }
    std::vector<int> drawn;
    std::vector<int> deleted;
};

// The row steps list boxes and combo boxes share, each through its own control's messages.
template <class Control, class TextOf> void ExpectSharedRowSteps(Control& box, TextOf textOf)
{
    // Needs an empty, unsorted box. "alpha" goes in at 0 and pushes "beta" to 1, so "gamma" lands
    // at 2.
    EXPECT_EQ(box.AddString("beta"), 0);
    EXPECT_EQ(box.InsertString(0, "alpha"), 0);
    EXPECT_EQ(box.AddString("gamma"), 2);
    EXPECT_EQ(box.GetCount(), 3);
    EXPECT_EQ(textOf(box, 1), "beta");
    int target = 7;
    box.SetItemData(1, 42);
    // Only the address is stored and compared, so a local variable will do. The box is emptied
    // before it goes out of scope.
    box.SetItemDataPtr(2, &target);
    EXPECT_EQ(box.GetItemData(1), 42u);
    EXPECT_EQ(box.GetItemDataPtr(2), &target);
    // Starting at -1 puts the search before the first row, so row 0 is covered too. The exact
    // search needs the whole text; the other two accept a prefix such as "al".
    EXPECT_EQ(box.FindStringExact(-1, "gamma"), 2);
    EXPECT_EQ(box.FindString(-1, "al"), 0);
    EXPECT_EQ(box.SelectString(-1, "be"), 1);
    EXPECT_EQ(box.GetCurSel(), 1);
    box.SetCurSel(2);
    EXPECT_EQ(box.GetCurSel(), 2);
    // The result is the number of rows left, 3 - 1 = 2, not the deleted index. "beta" then moves
    // up from 1 to 0.
    EXPECT_EQ(box.DeleteString(0), 2);
    EXPECT_EQ(textOf(box, 0), "beta");
    box.ResetContent();
    EXPECT_EQ(box.GetCount(), 0);
}

class ControlWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trail.clear();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        // Lets through what the destruction queued, so that it is not left for the next test.
        RunPendingMessages();
    }
    // Outlives the controls' objects: those are locals of the test bodies and are gone before
    // TearDown destroys this window.
    Host host;
};

TEST_F(ControlWrapperTest, ButtonDrawsItselfAndTakesItsReflectedClickFirst)
{
    Swatch swatch;
    ASSERT_TRUE(swatch.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 60, 30}, &host, 5));
    // grab renders the widget at once, which asks the button to draw exactly once, here without
    // focus.
    WindowTable::Instance().Find(swatch)->widget->grab();
    EXPECT_EQ(trail, (std::vector<std::string>{"swatch draw 0"}));
    trail.clear();
    swatch.SendMessage(BM_CLICK);
    // The whole trail is compared, so a "host command" entry would fail this: the handled click
    // must not reach the parent.
    EXPECT_EQ(trail, (std::vector<std::string>{"swatch clicked"}));
    // A pass-on handler lets the parent see the notification too.
    swatch.passOn = true;
    trail.clear();
    swatch.SendMessage(BM_CLICK);
    EXPECT_EQ(trail, (std::vector<std::string>{"swatch clicked", "host command 0"}));
    // The colour request comes back to the control with its kind; its brush is the answer.
    trail.clear();
    EXPECT_TRUE(CtlColor::Ask(swatch, CTLCOLOR_BTN).background.alpha() == 0);
    EXPECT_EQ(trail, (std::vector<std::string>{"swatch colour 3"}));
}

TEST_F(ControlWrapperTest, OwnerDrawnListBoxMeasuresSortsDrawsAndForgetsThroughItsObject)
{
    Rows rows;
    // The style has no LBS_HASSTRINGS, so LB_ADDSTRING takes its lParam as the row's data rather
    // than as text, and LBS_SORT has to place rows by asking CompareItem.
    ASSERT_TRUE(rows.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_SORT | LBS_NOTIFY,
                            RECT{0, 0, 100, 150}, &host, 6));
    for (LPARAM data : {24, 8, 16})
        rows.SendMessage(LB_ADDSTRING, 0, data);
    EXPECT_EQ(rows.GetItemData(0), 8u);
    EXPECT_EQ(rows.GetItemData(2), 24u);
    RECT rect{};
    rows.GetItemRect(2, &rect);
    // The rows above are 8 and 16 high, so the third starts at 8 + 16 = 24 and ends at 24 + 24 =
    // 48.
    EXPECT_EQ(rect.top, 24);
    EXPECT_EQ(rect.bottom, 48);
    // Starts as TRUE so that the call has to write FALSE. The point's y of 30 lies between 24 and
    // 48, hence row 2.
    BOOL outside = TRUE;
    EXPECT_EQ(rows.ItemFromPoint(POINT{5, 30}, outside), 2u);
    EXPECT_FALSE(outside);
    rows.SetCurSel(1);
    WindowTable::Instance().Find(rows)->widget->grab();
    // Each row may appear just once, so changing the selection must not have drawn a row before
    // the grab.
    EXPECT_EQ(rows.drawn, (std::vector<int>{8, 16, 24}));
    // Deleting one row and clearing the rest must both report through DeleteItem: first 8, then 16
    // and 24.
    rows.DeleteString(0);
    rows.ResetContent();
    EXPECT_EQ(rows.deleted, (std::vector<int>{8, 16, 24}));
}

TEST_F(ControlWrapperTest, ListAndComboBoxesKeepRowsTextAndDataThroughTheirOwnMessages)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 80}, &host, 8));
    ExpectSharedRowSteps(list, [](const CListBox& box, int index) {
        // One extra byte holds the terminator, and the resize to the copied length drops it again:
        // "beta" gets 5 bytes and ends with 4.
        std::string text(static_cast<size_t>(box.GetTextLen(index)) + 1, '\0');
        text.resize(static_cast<size_t>(box.GetText(index, text.data())));
        return text;
    });
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 90, 100, 190}, &host, 9));
    ExpectSharedRowSteps(combo, [](const CComboBox& box, int index) {
        std::string text(static_cast<size_t>(box.GetLBTextLen(index)) + 1, '\0');
        text.resize(static_cast<size_t>(box.GetLBText(index, text.data())));
        return text;
    });
}

TEST_F(ControlWrapperTest, SmallWrappersSpeakTheirControlsMessages)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 80, 20}, &host, 7));
    edit.SetWindowText("12345");
    edit.SetSel(1, 3);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(edit.GetWindowText(), "12345");

    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host, TTS_ALWAYSTIP));
    const RECT cell{0, 0, 24, 24};
    // Both tools share a window, a rectangle and the id 1. The count of 2 shows that the second is
    // added and does not replace the first.
    tip.AddTool(&host, "Black", &cell, 1);
    tip.AddTool(&host, "Brown", &cell, 1);
    EXPECT_EQ(tip.GetToolCount(), 2);
    tip.SetDelayTime(TTDT_INITIAL, 40);
    EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 40);

    CFont font;
    LOGFONT logical{};
    // A negative height asks for a character height instead of a cell height, so the sign has to
    // survive the round trip.
    logical.lfHeight = -13;
    logical.lfUnderline = 1;
    std::strcpy(logical.lfFaceName, "Sans Serif");
    ASSERT_TRUE(font.CreateFontIndirect(&logical));
    LOGFONT back{};
    // The result is the number of bytes copied, as with GetObject.
    ASSERT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfUnderline, 1);
    EXPECT_STREQ(back.lfFaceName, "Sans Serif");
    edit.SetFont(font);
    EXPECT_EQ(edit.GetFont(), static_cast<HFONT>(font));

    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(9999));
    CBitmap made;
    ASSERT_TRUE(made.CreateCompatibleBitmap(nullptr, 12, 12));
    BITMAP info{};
    made.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 12);

    // A window nobody attached still has an object to talk through.
    CWnd* parent = edit.GetParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent, &host);
    // Created without a wrapper object. As a child of the host it goes when the host is destroyed.
    const HWND plain = CreateWindowEx(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr, nullptr);
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetSafeHwnd(), plain);
    // A second lookup must find the same temporary object instead of making another one.
    EXPECT_EQ(CWnd::FromHandle(plain), temporary);
}

TEST_F(ControlWrapperTest, ColourDialogObjectStartsAtItsColourAndKeepsTheCustomColours)
{
    CHOOSECOLOR seen{};
    SetColorDialogAnswerer([&](CHOOSECOLOR& request) {
        // Copied before the answer overwrites rgbResult, so the checks can still see what the
        // dialog sent.
        seen = request;
        request.rgbResult = RGB(1, 2, 3);
        request.lpCustColors[0] = RGB(9, 9, 9);
        return TRUE;
    });
    CColorDialog dialog(RGB(255, 0, 0), CC_FULLOPEN | CC_ANYCOLOR, &host);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(seen.rgbResult, RGB(255, 0, 0));
    EXPECT_EQ(seen.hwndOwner, host.GetSafeHwnd());
    // CC_RGBINIT was not passed in; the dialog object adds it so that its starting colour is
    // honoured.
    EXPECT_EQ(seen.Flags, CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT);
    // The custom colours are read through the class, so they are shared between dialogs and
    // outlast any one of them.
    EXPECT_EQ(CColorDialog::GetSavedCustomColors()[0], RGB(9, 9, 9));
    SetColorDialogAnswerer([](CHOOSECOLOR&) { return FALSE; });
    EXPECT_EQ(CColorDialog().DoModal(), IDCANCEL);
    // The answerer is set through a free function and would outlast the test. The checks above are
    // EXPECTs, which do not leave the body, so this line is reached even when one fails.
    SetColorDialogAnswerer(nullptr);
}
class Watcher : public CWnd
{
public:
    std::vector<UINT> seen;
    BOOL PreTranslateMessage(MSG* msg) override
    {
        seen.push_back(msg->message);
        // TRUE marks the message as dealt with, so it is not dispatched to the window it was meant
        // for.
        return msg->message == WM_LBUTTONDOWN; // presses stop here
    }
};

class Inner : public CWnd
{
public:
    std::vector<UINT> got;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Keeps to the mouse range, so painting, sizing and creation messages do not disturb the
        // comparison.
        if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) got.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(PreTranslateTest, OuterWindowSeesItsChildrensMessagesBeforeThemAndMayKeepThem)
{
    Watcher outer;
    ASSERT_TRUE(outer.CreateEx(0, nullptr, "outer", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr));
    outer.ShowWindow(SW_SHOW);
    Inner inner;
    ASSERT_TRUE(
        inner.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, outer.GetSafeHwnd(), nullptr));
    RunPendingMessages();
    // Drops what creating and showing the windows produced, leaving just the three simulated
    // messages to compare.
    outer.seen.clear();
    SimulateMouse(inner, WM_MOUSEMOVE, POINT{5, 5});
    SimulateMouse(inner, WM_LBUTTONDOWN, POINT{5, 5});
    SimulateMouse(inner, WM_LBUTTONUP, POINT{5, 5});
    RunPendingMessages();
    EXPECT_EQ(outer.seen, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    // The press is missing because the outer window kept it; the move and the release still
    // arrive.
    EXPECT_EQ(inner.got, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONUP}));
    inner.DestroyWindow();
    outer.DestroyWindow();
    RunPendingMessages();
}
} // namespace
