/*
 * Builds one dialog holding a sample of the standard controls and checks them as a program would
 * use them: messages go in, and answers, notifications and painted pixels come out. The dialog
 * procedure writes commands, notifications and scroll messages into a shared list and can be told
 * to refuse a change. The fixture makes the dialog anew for each test and empties the list after
 * creation, so what a test finds there was caused by its own steps. Where the user's action
 * matters, the tests go through the Qt widget behind the control or simulate keys and mouse.
 */
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The expected strings contain these numbers: the combo box is 200, the edit field 201, the
// up-down 202, the tabs 204 and the label 205, so a new id belongs at the end. The three radio ids
// must stay in sequence, as CheckRadioButton takes a range.
enum : int {
    comboId = 200,
    editId,
    upDownId,
    progressId,
    tabId,
    labelId,
    radio1,
    radio2,
    radio3,
    pictureId,
    swatchId,
    listId,
    checkId,
    plainId
};

std::vector<std::string> events;
// While true, the dialog answers notifications with TRUE, which forbids the change that an up-down
// or tab control asks about.
bool refuse = false;
// Owned by the fixture. The dialog procedure only lends it to the label for painting, so it has to
// outlive the dialog.
HBRUSH labelBrush = nullptr;

INT_PTR Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        events.push_back("command " + std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
        return TRUE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        events.push_back("notify " + std::to_string(header->idFrom) + ":" +
                         std::to_string(static_cast<int>(header->code)));
        // The return value of a dialog procedure only says that the message was handled. The real
        // answer to a notification has to be stored in DWLP_MSGRESULT, or the control would not
        // learn of the refusal.
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, refuse ? TRUE : FALSE);
        return TRUE;
    }
    case WM_VSCROLL:
        events.push_back("vscroll " + std::to_string(HIWORD(wParam)));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // Other statics get FALSE and keep their default colours. For this message the brush is
        // returned directly and not through DWLP_MSGRESULT.
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != labelId) return FALSE;
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(198, 0, 0));
        return reinterpret_cast<INT_PTR>(labelBrush);
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const bool selected = (item->itemState & ODS_SELECTED) != 0;
        HBRUSH brush = CreateSolidBrush(item->CtlType == ODT_BUTTON ? RGB(255, 215, 0)
                                        : selected                  ? RGB(0, 0, 139)
                                                                    : RGB(230, 230, 250));
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
        // The owner-drawn button has the same message but no text, so only list rows go on from
        // here.
        if (item->CtlType == ODT_LISTBOX) {
            // Otherwise the text would fill its cell with the background colour and cover the
            // row's own colour.
            SetBkMode(item->hDC, TRANSPARENT);
            SetTextColor(item->hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
            const std::string text = "Row " + std::to_string(item->itemID + 1);
            TextOut(item->hDC, static_cast<int>(item->rcItem.left) + 4,
                    static_cast<int>(item->rcItem.top) + 1, text.c_str(), -1);
        }
        return TRUE;
    }
    case WM_MEASUREITEM:
        // Used for the owner-drawn list, whose rows all have this one height.
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 16;
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tells the dialog's keyboard handling to leave arrows and characters to this window. Tab is
    // not asked for, so it still moves the focus on.
    if (message == WM_GETDLGCODE) return DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (message == WM_KEYDOWN) events.push_back("plain key " + std::to_string(wParam));
    return DefWindowProc(window, message, wParam, lParam);
}

// The order of the entries matters. The up-down follows the edit field because UDS_AUTOBUDDY takes
// the control before it as buddy. WS_GROUP on the first radio button and on the check box marks
// where the radio group begins and ends. Tab visits the controls with WS_TABSTOP in this order, so
// it goes from the plain window past the progress bar to the list box.
const DialogTemplate gallery{
    WS_POPUP | WS_CAPTION,
    "Controls",
    0,
    0,
    260,
    170,
    "Sans Serif",
    8,
    {{labelId, "STATIC", "Coloured label", WS_VISIBLE | SS_LEFT, 7, 7, 80, 10},
     {editId, "EDIT", "3", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 7, 20, 50, 12},
     {upDownId, UPDOWN_CLASS, "", WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0, 0, 10,
      12},
     {comboId, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, 70, 20, 80, 60},
     {radio1, "BUTTON", "Days", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 7, 40, 50, 10},
     {radio2, "BUTTON", "Weeks", WS_VISIBLE | BS_AUTORADIOBUTTON, 7, 52, 50, 10},
     {radio3, "BUTTON", "Months", WS_VISIBLE | BS_AUTORADIOBUTTON, 7, 64, 50, 10},
     {checkId, "BUTTON", "Check", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 70, 40, 60, 10},
     {swatchId, "BUTTON", "", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 70, 54, 40, 14},
     {pictureId, "STATIC", "", WS_VISIBLE | SS_BITMAP, 120, 54, 20, 14},
     {plainId, "GALLERYPLAIN", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 150, 54, 40, 14},
     {progressId, PROGRESS_CLASS, "", WS_VISIBLE, 7, 80, 140, 8},
     {listId, "LISTBOX", "", WS_VISIBLE | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_NOTIFY, 160, 7, 90, 40},
     {tabId, WC_TABCONTROL, "", WS_VISIBLE | WS_TABSTOP, 7, 95, 180, 50},
     {IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 200, 150, 50, 14}}};

class StandardControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        events.clear();
        refuse = false;
        labelBrush = CreateSolidBrush(RGB(255, 255, 224));
        WNDCLASS plain{};
        plain.lpfnWndProc = PlainProc;
        plain.lpszClassName = "GALLERYPLAIN";
        plain.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        // The template names this class, so it has to be registered before the dialog is created.
        RegisterClass(&plain);
        dialog = CreateDialogIndirect(nullptr, &gallery, nullptr, Proc);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
        RunPendingMessages();
        // Creating and showing the controls may already send notifications, and these must not
        // count in a test.
        events.clear();
    }
    void TearDown() override
    {
        // The dialog goes first, as its label may still ask for the brush while it exists.
        DestroyWindow(dialog);
        DeleteObject(labelBrush);
        RunPendingMessages();
    }
    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    template <class W> W* Widget(int id) const
    {
        // Gives null if the control is built on another widget class, so the class asked for has
        // to match.
        return qobject_cast<W*>(WindowTable::Instance().Find(Item(id))->widget.data());
    }
    void Key(int virtualKey)
    {
        SimulateKey(GetFocus(), virtualKey, true);
        // Asks for the focus again, because the press may have moved it; the release then goes to
        // the control that has it now.
        SimulateKey(GetFocus(), virtualKey, false);
        RunPendingMessages();
    }
    HWND dialog = nullptr;
};

TEST_F(StandardControlsTest, ComboBoxSortsKeepsDataAndReportsTheUsersChoice)
{
    const HWND combo = Item(comboId);
    // Sorting ignores case, giving daily, Monthly, Weekly as 0, 1, 2. By character code the
    // lower-case "daily" would come last.
    for (const char* text : {"Weekly", "daily", "Monthly"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    char text[32];
    SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "daily");
    SendMessage(combo, CB_SETITEMDATA, 2, 77);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 2, 0), 77);
    // A start of -1 searches from the first entry. The whole text must match but case does not
    // matter, so "MONTHLY" finds entry 1.
    EXPECT_EQ(
        SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("MONTHLY")),
        1);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 1, 0), 1);
    EXPECT_TRUE(events.empty());                    // the program's own changes are not reported
    Widget<QComboBox>(comboId)->setCurrentIndex(2); // as the user's choice in the list
    // Notification 1 is CBN_SELCHANGE.
    EXPECT_EQ(events, (std::vector<std::string>{"command 200:1"}));
    GetWindowText(combo, text, sizeof text);
    EXPECT_STREQ(text, "Weekly");
}

TEST_F(StandardControlsTest, UpDownAsksMovesAndWritesItsBuddy)
{
    const HWND upDown = Item(upDownId);
    SendMessage(upDown, UDM_SETRANGE32, 0, 4);
    SendMessage(upDown, UDM_SETPOS32, 0, 3);
    // The test never names a buddy by message; the control found the edit field itself from its
    // place in the template.
    EXPECT_EQ(SendMessage(upDown, UDM_GETBUDDY, 0, 0), reinterpret_cast<LRESULT>(Item(editId)));
    auto* up = WindowTable::Instance().Find(upDown)->widget->findChild<QToolButton*>("up");
    up->click();
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS32, 0, 0), 4);
    char text[8];
    GetWindowText(Item(editId), text, sizeof text);
    EXPECT_STREQ(text, "4");
    up->click(); // at the end of the range nothing moves
    // From here on the dialog says no, so the click on "down" is asked about but the position
    // stays at 4.
    refuse = true;
    WindowTable::Instance().Find(upDown)->widget->findChild<QToolButton*>("down")->click();
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS32, 0, 0), 4);
    // The expected list follows the steps. Setting 3 changes the edit field. The first click asks,
    // writes 4 and reports the scroll. The second click, at the end of the range, and the refused
    // one ask and do nothing more, which leaves the two single entries at the end.
    const std::string delta = "notify 202:" + std::to_string(static_cast<int>(UDN_DELTAPOS));
    // Setting the position writes the buddy too (EN_CHANGE 768).
    EXPECT_EQ(events, (std::vector<std::string>{"command 201:768", delta, "command 201:768", "vscroll 4",
                                                delta, delta}));
}

TEST_F(StandardControlsTest, ProgressStepsAndWrapsAndTabsAskBeforeTheyChange)
{
    const HWND progress = Item(progressId);
    SendMessage(progress, PBM_SETRANGE32, 0, 50);
    SendMessage(progress, PBM_SETSTEP, 20, 0);
    // Setting and stepping both answer with the position before the change, so the step below
    // returns 40.
    EXPECT_EQ(SendMessage(progress, PBM_SETPOS, 40, 0), 0);
    EXPECT_EQ(SendMessage(progress, PBM_STEPIT, 0, 0), 40);
    // 40 + 20 = 60 exceeds the end by 10, and the bar goes on from the start by that amount.
    EXPECT_EQ(SendMessage(progress, PBM_GETPOS, 0, 0), 10); // past the end it starts again
    // Moving by an amount does not wrap as stepping does: 10 + 100 is held at the end, 50.
    SendMessage(progress, PBM_DELTAPOS, 100, 0);
    EXPECT_EQ(SendMessage(progress, PBM_GETPOS, 0, 0), 50);

    const HWND tabs = Item(tabId);
    char first[] = "General";
    char second[] = "Colours";
    // The text length stays 0, as it only matters when text is read back; the item read at the end
    // of the test gives its buffer's size there.
    TCITEM item{TCIF_TEXT | TCIF_PARAM, 0, 0, first, 0, 0, 11};
    SendMessage(tabs, TCM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    item.pszText = second;
    item.lParam = 22;
    SendMessage(tabs, TCM_INSERTITEM, 1, reinterpret_cast<LPARAM>(&item));
    // The first tab added becomes the current one without a notification, as the list compared
    // below shows.
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 0);
    auto* bar = WindowTable::Instance().Find(tabs)->widget->findChild<QTabBar*>();
    refuse = true;
    // Stands for the user's click. The dialog refuses, so the control has to return to tab 0.
    bar->setCurrentIndex(1);
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 0);
    refuse = false;
    bar->setCurrentIndex(1);
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 1);
    const std::string changing = "notify 204:" + std::to_string(static_cast<int>(TCN_SELCHANGING));
    const std::string change = "notify 204:" + std::to_string(static_cast<int>(TCN_SELCHANGE));
    // The refused attempt leaves only the question; the accepted one leaves the question and then
    // the report of the change.
    EXPECT_EQ(events, (std::vector<std::string>{changing, changing, change}));
    char read[16] = {};
    TCITEM back{TCIF_TEXT | TCIF_PARAM, 0, 0, read, sizeof read, 0, 0};
    SendMessage(tabs, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&back));
    EXPECT_STREQ(read, "Colours");
    EXPECT_EQ(back.lParam, 22);
}

TEST_F(StandardControlsTest, ArrowsMoveAndCheckWithinARadioGroupAndTabLeavesAPlainWindow)
{
    CheckRadioButton(dialog, radio1, radio3, radio1);
    SetFocus(Item(radio1));
    Key(VK_DOWN);
    // The arrow both moves the focus and checks the button it reaches, which unchecks the one
    // before.
    EXPECT_EQ(GetFocus(), Item(radio2));
    EXPECT_EQ(IsDlgButtonChecked(dialog, radio2), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, radio1), static_cast<UINT>(BST_UNCHECKED));
    // Goes from the second button to the first; the next press passes the group's start and lands
    // on the third.
    Key(VK_UP);
    Key(VK_UP); // wraps within the group
    EXPECT_EQ(GetFocus(), Item(radio3));

    SetFocus(Item(plainId));
    RunPendingMessages();
    Key(VK_LEFT); // the window wants its arrows
    EXPECT_EQ(GetFocus(), Item(plainId));
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(listId));
    // 37 is the code of VK_LEFT: the key did reach the window and was not merely ignored by the
    // dialog.
    EXPECT_NE(std::find(events.begin(), events.end(), "plain key 37"), events.end());
    // A control made of several widgets takes part in the order as one.
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(tabId));
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(IDOK));
}

TEST_F(StandardControlsTest, ParentColoursStaticsAndPicturesShowTheirBitmap)
{
    auto* label = Widget<QLabel>(labelId);
    // Makes the label paint once, so that the dialog has been asked for its colours before the
    // palette is read.
    label->grab();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(198, 0, 0));
    // The text is aligned to the left, so a point at the right edge shows only the background
    // brush.
    EXPECT_EQ(label->grab().toImage().pixelColor(label->width() - 2, 1), QColor(255, 255, 224));

    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 8, 8);
    SelectObject(memory, bitmap);
    const RECT all{0, 0, 8, 8};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(memory, &all, red);
    // Deleting the device context releases the bitmap, which can then be handed to the picture
    // control.
    DeleteDC(memory);
    // The answer is the image shown before, and there was none.
    EXPECT_EQ(
        SendDlgItemMessage(dialog, pictureId, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)),
        0);
    EXPECT_EQ(SendDlgItemMessage(dialog, pictureId, STM_GETIMAGE, IMAGE_BITMAP, 0),
              reinterpret_cast<LRESULT>(bitmap));
    EXPECT_EQ(Widget<QLabel>(pictureId)->grab().toImage().pixelColor(2, 2), QColor(255, 0, 0));

    // The grabbed dialog with each control, for the documentation.
    SendDlgItemMessage(dialog, comboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Weekly"));
    SendDlgItemMessage(dialog, comboId, CB_SETCURSEL, 0, 0);
    SendDlgItemMessage(dialog, progressId, PBM_SETPOS, 60, 0);
    // The value passed is only item data; the visible "Row 1" to "Row 3" come from the dialog
    // procedure, which counts from the row's index.
    for (int row = 0; row < 3; ++row)
        SendDlgItemMessage(dialog, listId, LB_ADDSTRING, 0, row);
    SendDlgItemMessage(dialog, listId, LB_SETCURSEL, 1, 0);
    char page[] = "Page";
    TCITEM item{TCIF_TEXT, 0, 0, page, 0, 0, 0};
    SendDlgItemMessage(dialog, tabId, TCM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    CheckRadioButton(dialog, radio1, radio3, radio2);
    const QImage shot = WindowTable::Instance().Find(dialog)->widget->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The picture is written only when the variable names a folder, so an ordinary test run leaves
    // no file behind.
    if (const char* folder = std::getenv("ORIBAST_DOCS_DIR")) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath("dialog-controls.png")));
    }
    DeleteObject(red);
    // The control does not own the bitmap, so it is taken away from the control before it is
    // deleted.
    SendDlgItemMessage(dialog, pictureId, STM_SETIMAGE, IMAGE_BITMAP, 0);
    DeleteObject(bitmap);
}
TEST_F(StandardControlsTest, NotifyingStaticGetsItsMouseMessagesAndReportsTheClick)
{
    // A link made from a plain label: the notify style is added after creation.
    const HWND label = Item(labelId);
    // Adds the one bit to the style read back, so that the label keeps its other styles.
    SetWindowLong(label, GWL_STYLE, GetWindowLong(label, GWL_STYLE) | static_cast<LONG>(SS_NOTIFY));
    static WNDPROC previous = nullptr;
    static std::vector<UINT> seen;
    seen.clear();
    previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_SETCURSOR || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST)) seen.push_back(m);
            // The label's own procedure must still get the messages, as the click is reported from
            // there.
            return CallWindowProc(previous, w, m, wp, lp);
        })));
    SimulateMouse(label, WM_MOUSEMOVE, POINT{3, 3});
    SimulateMouse(label, WM_LBUTTONDOWN, POINT{3, 3});
    SimulateMouse(label, WM_LBUTTONUP, POINT{3, 3});
    RunPendingMessages();
    // The move and the press are each preceded by a question for the cursor, the release is not,
    // so three events give five entries.
    EXPECT_EQ(seen,
              (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(events, (std::vector<std::string>{"command 205:0"})); // STN_CLICKED
}
} // namespace
