/*
 * Tests list boxes and buttons that leave their drawing to the parent window. HostProc plays that
 * parent: it measures, compares and paints items from their item data alone, and writes the
 * requests it gets into a shared list of strings. The tests send messages or simulated input to a
 * control, then compare that list, the control's answers and pixels grabbed from its widget. Since
 * the list is shared, tests clear it before the steps whose requests they want to see alone.
 */
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The ids turn up in the recorded strings: "command 7:1" is notification 1 from the list box,
// "command 8:0" is notification 0 from the button.
constexpr int listId = 7;
constexpr int buttonId = 8;

// What the host window was asked, in order.
std::vector<std::string> requests;
// The states the list box's rows were last drawn with.
std::vector<UINT> listStates;

// Used both to paint and to state the expected pixel. Selection overrides the data; otherwise the
// data sets the red part, so 10 gives 50 and 30 gives 150 and the rows can be told apart.
COLORREF ItemColour(ULONG_PTR data, UINT state)
{
    if (state & ODS_SELECTED) return RGB(0, 0, 255);
    return RGB(static_cast<int>(data) * 5, 100, 0);
}

LRESULT HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        requests.push_back("measure " + std::to_string(item->itemData));
        // A row is as high as its data, so the rows' positions show which item went where. Fixed
        // rows are measured with data 0 and get height 0, which is why the tests with fixed rows
        // set a height of 12 themselves.
        item->itemHeight = static_cast<UINT>(item->itemData);
        return TRUE;
    }
    case WM_COMPAREITEM: {
        const auto* item = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
        // Gives the list box ascending order by item data; equal items answer 0.
        return item->itemData1 < item->itemData2 ? -1 : item->itemData1 > item->itemData2 ? 1 : 0;
    }
    case WM_DELETEITEM:
        requests.push_back("delete " + std::to_string(reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->itemData));
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Kept for list boxes only, so a button's drawing cannot mix with the row states that a
        // test reads.
        if (item->CtlType == ODT_LISTBOX) listStates.push_back(item->itemState);
        HBRUSH brush = CreateSolidBrush(
            item->CtlType == ODT_BUTTON ? ((item->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(0, 255, 0))
                                        : ItemColour(item->itemData, item->itemState));
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
        // Recorded only while drawing, so a test has to make the button paint before it looks for
        // this entry.
        if (item->CtlType == ODT_BUTTON && (item->itemState & ODS_FOCUS)) requests.push_back("button focus");
        return TRUE;
    }
    case WM_COMMAND:
        // The low word is the control's id and the high word its notification code.
        requests.push_back("command " + std::to_string(LOWORD(wParam)) + ":" +
                           std::to_string(HIWORD(wParam)));
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

class OwnerDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        requests.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = "OWNERDRAWHOST";
        RegisterClass(&wc);
        host = CreateWindowEx(0, "OWNERDRAWHOST", "", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr,
                              nullptr, nullptr);
        ShowWindow(host, SW_SHOW);
    }
    void TearDown() override
    {
        DestroyWindow(host);
        RunPendingMessages();
    }
    HWND List(DWORD style)
    {
        // LBS_NOTIFY is added for all lists, as without it the host would get no selection
        // notifications. For a child window the menu argument carries the id.
        return CreateWindowEx(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | style, 10, 10, 120, 150,
                              host, reinterpret_cast<HMENU>(listId), nullptr, nullptr);
    }
    static QImage Shown(HWND window)
    {
        // Grabbing makes the widget paint, which sends WM_DRAWITEM to the host, so some tests call
        // this only for that effect.
        return WindowTable::Instance().Find(window)->widget->grab().toImage();
    }
    static COLORREF At(const QImage& image, const RECT& rect)
    {
        // Takes a point just inside the top left corner. The rectangle must be relative to the
        // control, as the image holds the control alone.
        return ToCOLORREF(image.pixelColor(static_cast<int>(rect.left + 3), static_cast<int>(rect.top + 1)));
    }
    HWND host = nullptr;
};

TEST_F(OwnerDrawTest, VariableRowsAreMeasuredSortedAndDrawnByTheParent)
{
    const HWND list = List(LBS_OWNERDRAWVARIABLE | LBS_SORT);
    ASSERT_NE(list, nullptr);
    for (LPARAM data : {30, 10, 20})
        SendMessage(list, LB_ADDSTRING, 0, data);
    // Rows are measured as they are added, before sorting shows in the result, so the order is
    // that of the calls.
    EXPECT_EQ(requests, (std::vector<std::string>{"measure 30", "measure 10", "measure 20"}));
    std::vector<LRESULT> order;
    for (WPARAM row = 0; row < 3; ++row)
        order.push_back(SendMessage(list, LB_GETITEMDATA, row, 0));
    EXPECT_EQ(order, (std::vector<LRESULT>{10, 20, 30}));
    // Without LBS_HASSTRINGS the "text" of a row is its item data.
    ULONG_PTR text = 0;
    // The answer is the number of bytes copied, here the size of one ULONG_PTR.
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(&text)), LRESULT{sizeof text});
    EXPECT_EQ(text, 20u);

    RECT rows[3];
    for (WPARAM row = 0; row < 3; ++row)
        SendMessage(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rows[row]));
    // Each top is the sum of the heights above it: 0, then 10, then 10 + 20 = 30, and the last row
    // ends at 30 + 30 = 60.
    EXPECT_EQ(rows[0].top, 0);
    EXPECT_EQ(rows[1].top, 10);
    EXPECT_EQ(rows[2].top, 30);
    EXPECT_EQ(rows[2].bottom, 60);
    SendMessage(list, LB_SETCURSEL, 1, 0);
    // A single-selection list has no count or list of selected rows.
    EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 0, 0), LB_ERR);
    const QImage image = Shown(list);
    EXPECT_EQ(At(image, rows[0]), ItemColour(10, 0));
    EXPECT_EQ(At(image, rows[1]), ItemColour(20, ODS_SELECTED));
    EXPECT_EQ(At(image, rows[2]), ItemColour(30, 0));

    requests.clear();
    // Removes the row with data 10; the reset then reports the remaining two from top to bottom,
    // so the owner can free what belongs to an item.
    SendMessage(list, LB_DELETESTRING, 0, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(requests, (std::vector<std::string>{"delete 10", "delete 20", "delete 30"}));
}

TEST_F(OwnerDrawTest, ClicksReachTheProcedureAndSelectWithNotifications)
{
    const HWND list = List(LBS_OWNERDRAWFIXED | LBS_EXTENDEDSEL);
    // Fixed rows are measured once, at creation.
    ASSERT_EQ(requests, (std::vector<std::string>{"measure 0"}));
    SendMessage(list, LB_SETITEMHEIGHT, 0, 12);
    for (LPARAM data : {1, 2, 3, 4})
        SendMessage(list, LB_ADDSTRING, 0, data);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 12);
    requests.clear();

    // With rows 12 high, y = 13 falls in row 1, which spans 12 to 23. This click also gives the
    // list the focus.
    SimulateMouse(list, WM_LBUTTONDOWN, POINT{5, 13});
    SimulateMouse(list, WM_LBUTTONUP, POINT{5, 13});
    RunPendingMessages();
    EXPECT_EQ(GetFocus(), list);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    // y = 40 falls in row 3, which spans 36 to 47. The selection is stretched from the anchor, row
    // 1, and the anchor itself stays.
    SimulateMouse(list, WM_LBUTTONDOWN, POINT{5, 40}, true);
    SimulateMouse(list, WM_LBUTTONUP, POINT{5, 40}, true);
    RunPendingMessages();
    int selected[4] = {};
    // The buffer has room for 4, but the answer is the number of indexes written, 3.
    ASSERT_EQ(SendMessage(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 3);
    EXPECT_EQ((std::vector<int>(selected, selected + 3)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(SendMessage(list, LB_GETANCHORINDEX, 0, 0), 1);
    // A click below the rows selects nothing new and reports nothing.
    const std::vector<std::string> expected{"command 7:4", "command 7:1", "command 7:1"};
    // The four rows end at 48, so y = 140 hits none. The three expected entries are the focus (4)
    // and one selection change (1) for each of the two earlier clicks.
    SimulateMouse(list, WM_LBUTTONDOWN, POINT{5, 140}, true);
    SimulateMouse(list, WM_LBUTTONUP, POINT{5, 140}, true);
    RunPendingMessages();
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 3);
}

// A key that would move the caret of a single-selection list box selects the row it rests on, also
// where it cannot move: the row is then drawn selected, and not as a bare focus mark.
TEST_F(OwnerDrawTest, CaretKeysSelectTheRowOfASingleSelectionList)
{
    const HWND list = List(LBS_OWNERDRAWFIXED);
    SendMessage(list, LB_SETITEMHEIGHT, 0, 12);
    SendMessage(list, LB_ADDSTRING, 0, 1);
    SetFocus(list);
    RunPendingMessages();
    ASSERT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    // Taking the focus is reported to the host too, so the lists are cleared after it to leave
    // only what the key causes.
    requests.clear();
    listStates.clear();
    SimulateKey(list, VK_DOWN, true);
    SimulateKey(list, VK_DOWN, false);
    RunPendingMessages();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(requests, (std::vector<std::string>{"command 7:1"}));
    // The image is not needed; the grab makes the row draw itself so that its state is recorded.
    Shown(list);
    ASSERT_FALSE(listStates.empty());
    // Compares the whole state and not single bits, so an additional flag would fail the test as
    // well.
    EXPECT_EQ(listStates.back(), static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));
}

TEST_F(OwnerDrawTest, SubclassedListBoxSeesTheMouseMessages)
{
    const HWND list = List(LBS_OWNERDRAWFIXED);
    SendMessage(list, LB_SETITEMHEIGHT, 0, 12);
    SendMessage(list, LB_ADDSTRING, 0, 1);
    // A lambda that becomes a plain window procedure cannot capture, so what it uses has to be
    // static. The list is cleared because statics outlive the test.
    static WNDPROC previous = nullptr;
    static std::vector<UINT> seen;
    seen.clear();
    previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) seen.push_back(m);
            // Hands the message on to the list box's own procedure; without this the double click
            // would not be reported to the host.
            return CallWindowProc(previous, w, m, wp, lp);
        })));
    SimulateMouse(list, WM_LBUTTONDOWN, POINT{5, 5});
    SimulateMouse(list, WM_LBUTTONUP, POINT{5, 5});
    SimulateMouse(list, WM_LBUTTONDOWN, POINT{5, 5});
    // The second press and the double click are simulated as two events, but the procedure has to
    // see one message for them, so four events give three entries.
    SimulateMouse(list, WM_LBUTTONDBLCLK, POINT{5, 5});
    RunPendingMessages();
    EXPECT_EQ(seen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}));
    EXPECT_EQ(requests.back(), "command 7:2"); // LBN_DBLCLK
}

TEST_F(OwnerDrawTest, OwnerDrawButtonIsDrawnByItsParentAndClicks)
{
    const HWND button =
        CreateWindowEx(0, "BUTTON", "Colour", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 150, 10, 60,
                       24, host, reinterpret_cast<HMENU>(buttonId), nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    const RECT all{0, 0, 60, 24};
    EXPECT_EQ(At(Shown(button), all), RGB(0, 255, 0));
    SetFocus(button);
    RunPendingMessages();
    Shown(button);
    // Searches the list instead of comparing it, as focus changes and repeated painting can add
    // other entries.
    EXPECT_NE(std::find(requests.begin(), requests.end(), "button focus"), requests.end());
    SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_EQ(requests.back(), "command 8:0");
    // The answer may hold further flags, so only the button bit is compared.
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON, DLGC_BUTTON);
}
} // namespace
