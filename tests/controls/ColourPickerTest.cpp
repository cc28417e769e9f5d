/*
 * Drives a colour picker button and its popup with simulated clicks, keys and mouse messages, then
 * checks the chosen colour and the notifications that reach the parent window. Open builds the
 * parent, turns a plain button into the picker and clicks it, which leaves the popup open for the
 * test. The parent's message map funnels the picker's messages into one ordered list, so a test
 * can compare the exact sequence. The last test needs no popup and moves colours through the
 * dialog data exchange functions instead.
 */
#include "controls/CColourPicker.h"
#include "controls/CColourPopup.h"
#include "controls/ColourPickerMessages.h"
#include "controls/DDX_ColourPicker.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/ColorDialog.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Serves as the button's control id, as the lParam expected with the notifications and as the id
// used in the data exchange test.
constexpr int pickerId = 500;

// A dialog that records the picker's notifications in order.
class Dialog : public CWnd
{
public:
    std::vector<std::pair<UINT, COLORREF>> heard;

protected:
    // The five handlers below differ only in the message they pass here. wParam carries the colour
    // and lParam the id of the picker that sent it.
    LRESULT Heard(UINT message, WPARAM wParam, LPARAM lParam)
    {
        EXPECT_EQ(lParam, pickerId);
        heard.emplace_back(message, static_cast<COLORREF>(wParam));
        return 0;
    }
    LRESULT OnChange(WPARAM w, LPARAM l) { return Heard(CP_SELCHANGE, w, l); }
    LRESULT OnDrop(WPARAM w, LPARAM l) { return Heard(CP_DROPDOWN, w, l); }
    LRESULT OnClose(WPARAM w, LPARAM l) { return Heard(CP_CLOSEUP, w, l); }
    LRESULT OnOk(WPARAM w, LPARAM l) { return Heard(CP_SELENDOK, w, l); }
    LRESULT OnCancel(WPARAM w, LPARAM l) { return Heard(CP_SELENDCANCEL, w, l); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Dialog, CWnd)
ON_MESSAGE(CP_SELCHANGE, OnChange)
ON_MESSAGE(CP_DROPDOWN, OnDrop)
ON_MESSAGE(CP_CLOSEUP, OnClose)
ON_MESSAGE(CP_SELENDOK, OnOk)
ON_MESSAGE(CP_SELENDCANCEL, OnCancel)
END_MESSAGE_MAP()

const COLORREF brown = RGB(165, 42, 0);
const COLORREF black = RGB(0, 0, 0);
const COLORREF darkYellow = RGB(139, 139, 0);
const COLORREF white = RGB(255, 255, 255);

class ColourPickerTest : public ::testing::Test
{
protected:
    // Leaves the popup open on a white picker. Empty texts give a popup without the default and
    // custom boxes. The dialog is 60 taller than y, so the 20 high button fits at any y.
    void Open(int y = 20, const char* defaultText = "", const char* customText = "")
    {
        ASSERT_TRUE(dialog.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, y + 60, nullptr, nullptr));
        HWND button =
            CreateWindowEx(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, y, 60, 20, dialog,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(pickerId)), nullptr, nullptr);
        ASSERT_NE(button, nullptr);
        // The texts are set before the click, since the popup is opened by it and shows its boxes
        // from the start.
        picker.SetDefaultText(defaultText);
        picker.SetCustomText(customText);
        ASSERT_TRUE(picker.SubclassWindow(button));
        picker.SetColour(white);
        // SendMessage returns only after the click has been handled, so the popup can be checked
        // on the next line.
        SendMessage(picker, BM_CLICK, 0, 0);
        ASSERT_TRUE(picker.IsPopupOpen());
        popup = picker.GetPopup();
        ASSERT_NE(popup, nullptr);
    }
    // The answerer goes first because it may hold references to locals of a test body that has
    // ended. An open popup is then cancelled while picker and dialog still exist to take its
    // messages, and the child is destroyed before its parent.
    void TearDown() override
    {
        SetColorDialogAnswerer(nullptr);
        if (picker.IsPopupOpen()) SendMessage(*picker.GetPopup(), WM_KEYDOWN, VK_ESCAPE, 0);
        picker.DestroyWindow();
        dialog.DestroyWindow();
        RunPendingMessages();
    }
    void Key(int key) { SendMessage(*popup, WM_KEYDOWN, static_cast<WPARAM>(key), 0); }
    // Gives client coordinates of the popup, which is what the mouse messages carry in lParam.
    POINT CellCentre(int index)
    {
        RECT r = popup->CellRect(index);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    Dialog dialog;
    CColourPicker picker;
    // Set by Open and valid for that popup only. A test that closes it and clicks again has to ask
    // the picker for the new one.
    CColourPopup* popup = nullptr;
};
} // namespace

TEST_F(ColourPickerTest, PopupWithoutBoxesIsTheGridOnly)
{
    Open();
    RECT r;
    GetWindowRect(*popup, &r);
    const int m = popup->Margin();
    // The grid has 8 columns and 5 rows of 24 pixel cells, so its 40 cells run from 0 to 39.
    EXPECT_EQ(r.right - r.left, 8 * 24 + 2 * m);
    EXPECT_EQ(r.bottom - r.top, 5 * 24 + 2 * m);
    RECT button;
    GetWindowRect(picker, &button);
    // The popup hangs directly below the button, with their left edges aligned.
    EXPECT_EQ(r.left, button.left);
    EXPECT_EQ(r.top, button.bottom);
    // With the capture the popup also receives mouse events outside its own window.
    EXPECT_EQ(GetCapture(), popup->GetSafeHwnd());
    EXPECT_EQ(popup->GetChosenCell(), 39); // white
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<UINT, COLORREF>>{{CP_DROPDOWN, white}}));
}

TEST_F(ColourPickerTest, KeyboardMovesWrapAndReturnChooses)
{
    Open();
    Key(VK_RIGHT); // from no cell: past the last, so cell 0
    EXPECT_EQ(popup->GetCurrentCell(), 0);
    Key(VK_LEFT); // wraps to the last cell
    EXPECT_EQ(popup->GetCurrentCell(), 39);
    // Right wraps from 39 to 0, and Down adds one row of 8, giving cell 8. Up then returns to 0
    // and Right moves to 1.
    Key(VK_RIGHT);
    Key(VK_DOWN);
    EXPECT_EQ(popup->GetCurrentCell(), 8);
    Key(VK_UP);
    Key(VK_RIGHT);
    EXPECT_EQ(popup->GetCurrentCell(), 1);
    // Drops the messages from opening and moving, so that only those sent by Return are compared.
    dialog.heard.clear();
    Key(VK_RETURN);
    EXPECT_FALSE(picker.IsPopupOpen());
    EXPECT_EQ(picker.GetColour(), brown);
    // The close message comes before the one that confirms the choice, and both carry the new
    // colour.
    EXPECT_EQ(dialog.heard,
              (std::vector<std::pair<UINT, COLORREF>>{{CP_CLOSEUP, brown}, {CP_SELENDOK, brown}}));
}

TEST_F(ColourPickerTest, MouseSelectsAndReleaseInsideChooses)
{
    Open();
    // Cell 10 is the third cell of the second row, as 10 = 1 × 8 + 2.
    const POINT p = CellCentre(10);
    SendMessage(*popup, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    SendMessage(*popup, WM_MOUSEMOVE, 0, MAKELPARAM(p.x + 1, p.y)); // the same cell: no second change
    SendMessage(*popup, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(picker.GetColour(), darkYellow);
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<UINT, COLORREF>>{{CP_DROPDOWN, white},
                                                                    {CP_SELCHANGE, darkYellow},
                                                                    {CP_CLOSEUP, darkYellow},
                                                                    {CP_SELENDOK, darkYellow}}));
}

TEST_F(ColourPickerTest, CancellingSendsTheColourItOpenedWith)
{
    for (bool byEscape : {true, false}) {
        Open();
        // Moving to another cell first makes sure that cancelling has a changed selection to undo.
        Key(VK_RIGHT);
        Key(VK_RIGHT);
        dialog.heard.clear();
        if (byEscape)
            Key(VK_ESCAPE);
        else
            SendMessage(*popup, WM_LBUTTONUP, 0, MAKELPARAM(-40, -40)); // released outside
        EXPECT_EQ(picker.GetColour(), white);
        EXPECT_EQ(dialog.heard,
                  (std::vector<std::pair<UINT, COLORREF>>{{CP_CLOSEUP, white}, {CP_SELENDCANCEL, white}}))
            << byEscape;
        // Open creates both windows anew, so the ones from this pass have to be gone before the
        // next.
        picker.DestroyWindow();
        dialog.DestroyWindow();
        dialog.heard.clear();
    }
}

TEST_F(ColourPickerTest, ChosenCellFollowsTheColourAndTheBoxes)
{
    Open(20, "Automatic", "More Colours...");
    // White is in the grid, so its cell is chosen even when both boxes are present.
    EXPECT_EQ(popup->GetChosenCell(), 39);
    Key(VK_ESCAPE);
    picker.SetColour(CLR_DEFAULT);
    SendMessage(picker, BM_CLICK, 0, 0);
    EXPECT_EQ(picker.GetPopup()->GetChosenCell(), CColourPopup::DefaultBox);
    SendMessage(*picker.GetPopup(), WM_KEYDOWN, VK_ESCAPE, 0);
    // This colour matches no grid cell, so the choice falls to the custom box.
    picker.SetColour(RGB(1, 2, 3));
    SendMessage(picker, BM_CLICK, 0, 0);
    EXPECT_EQ(picker.GetPopup()->GetChosenCell(), CColourPopup::CustomBox);
    SendMessage(*picker.GetPopup(), WM_KEYDOWN, VK_ESCAPE, 0);
    // Both null and an empty text take a box away. The colour is still outside the grid, so
    // nothing is left to mark as chosen.
    picker.SetDefaultText(nullptr);
    picker.SetCustomText("");
    SendMessage(picker, BM_CLICK, 0, 0);
    EXPECT_EQ(picker.GetPopup()->GetChosenCell(), CColourPopup::None);
}

TEST_F(ColourPickerTest, KeyboardVisitsDefaultAndCustomBoxes)
{
    Open(20, "Automatic", "More Colours...");
    // The boxes and the grid form one ring: default box, cells 0 to 39, custom box, and back to
    // the default box.
    Key(VK_UP); // from no cell: before cell 0, the default box
    EXPECT_EQ(popup->GetCurrentCell(), CColourPopup::DefaultBox);
    Key(VK_LEFT);
    EXPECT_EQ(popup->GetCurrentCell(), CColourPopup::CustomBox);
    Key(VK_DOWN);
    EXPECT_EQ(popup->GetCurrentCell(), CColourPopup::DefaultBox);
    EXPECT_EQ(dialog.heard.back(), (std::pair<UINT, COLORREF>{CP_SELCHANGE, CLR_DEFAULT}));
    Key(VK_DOWN);
    EXPECT_EQ(popup->GetCurrentCell(), 0);
    Key(VK_RETURN);
    EXPECT_EQ(picker.GetColour(), black);
}

TEST_F(ColourPickerTest, CustomBoxAsksTheColourDialog)
{
    for (BOOL answer : {TRUE, FALSE}) {
        int asked = 0;
        // The answer is written into the request in both passes, and the return value alone
        // decides whether the picker takes it. asked counts the calls, to show that the dialog
        // opens once.
        SetColorDialogAnswerer([&](CHOOSECOLOR& request) {
            ++asked;
            EXPECT_EQ(request.rgbResult, white);
            EXPECT_NE(request.Flags & CC_FULLOPEN, 0u);
            request.rgbResult = RGB(10, 20, 30);
            return answer;
        });
        Open(20, "", "More Colours...");
        Key(VK_LEFT); // from no cell: before cell 0, the custom box without a default one
        ASSERT_EQ(popup->GetCurrentCell(), CColourPopup::CustomBox);
        dialog.heard.clear();
        Key(VK_RETURN);
        EXPECT_EQ(asked, 1);
        // After FALSE the picker keeps white, although the request already holds the other colour.
        const COLORREF expected = answer ? RGB(10, 20, 30) : white;
        EXPECT_EQ(picker.GetColour(), expected);
        EXPECT_EQ(dialog.heard.back(),
                  (std::pair<UINT, COLORREF>{answer ? CP_SELENDOK : CP_SELENDCANCEL, expected}));
        picker.DestroyWindow();
        dialog.DestroyWindow();
        dialog.heard.clear();
    }
}

TEST_F(ColourPickerTest, PopupThatWouldLeaveTheScreenOpensAboveTheButton)
{
    const int screen = GetSystemMetrics(SM_CYSCREEN);
    // The button ends about 70 pixels above the bottom of the screen, while the grid alone needs 5
    // × 24 = 120, so the popup can't fit below.
    Open(screen - 90);
    RECT r, button;
    GetWindowRect(*popup, &r);
    GetWindowRect(picker, &button);
    EXPECT_EQ(r.bottom, button.top);
}

TEST_F(ColourPickerTest, ButtonShowsItsColourBesideTheArrow)
{
    Open();
    // The first Right goes from no cell to cell 0, which is black.
    Key(VK_RIGHT);
    Key(VK_RETURN); // black
    picker.SetColour(darkYellow);
    // Lets the pending repaint run, since the pixels are read straight from the button's context.
    RunPendingMessages();
    HDC dc = GetDC(picker);
    RECT client;
    GetClientRect(picker, &client);
    EXPECT_EQ(GetPixel(dc, 8, (client.bottom) / 2), darkYellow);
    const RECT arrow = picker.GetArrowRect();
    EXPECT_NE(GetPixel(dc, (arrow.left + arrow.right) / 2, arrow.top + 1), darkYellow);
    ReleaseDC(picker, dc);
    // The client height is the arrow's height plus 2 pixels above and 2 below, whatever height the
    // button was created with.
    EXPECT_EQ(client.bottom, 2 * 2 + (arrow.bottom - arrow.top)); // height from the arrow
}

TEST(ColourPickerExchangeTest, ExchangesTheBoundPickersColourBothWays)
{
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 200, 80, nullptr, nullptr));
    HWND button = CreateWindowEx(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 60, 20, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(pickerId)), nullptr, nullptr);
    CColourPicker picker;
    {
        // FALSE loads data into the controls. DDX_Control has to come first, because it binds the
        // picker to the button that DDX_ColourPicker then looks up.
        CDataExchange load(&dialog, FALSE);
        DDX_Control(&load, pickerId, picker);
        // The colour passes through an int here and through a COLORREF when saving, so both
        // argument types are exercised.
        int colour = static_cast<int>(RGB(10, 20, 30));
        DDX_ColourPicker(&load, pickerId, colour);
    }
    EXPECT_EQ(picker.GetSafeHwnd(), button);
    EXPECT_EQ(picker.GetColour(), RGB(10, 20, 30));
    picker.SetColour(RGB(200, 100, 0));
    CDataExchange save(&dialog, TRUE);
    COLORREF saved = 0;
    DDX_ColourPicker(&save, pickerId, saved);
    EXPECT_EQ(saved, RGB(200, 100, 0));
    // No control has this id, so the exchange must leave the variable at its old value.
    int unbound = 5;
    DDX_ColourPicker(&save, pickerId + 1, unbound);
    EXPECT_EQ(unbound, 5) << "no picker there";
    picker.DestroyWindow();
    dialog.DestroyWindow();
    RunPendingMessages();
}
