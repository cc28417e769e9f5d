/*
 * Builds dialogs from in-memory templates and checks their layout, keyboard handling, item
 * functions, placement and stacking, then the hook that answers message boxes. Several tests share
 * a sample template and a dialog procedure that logs WM_COMMAND as text, so they drive the dialog
 * and compare the log. Modeless dialogs are kept in the fixture, which destroys one that is left
 * over; the modal test runs its dialog to the end inside one call.
 */
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int nameId = 100;
constexpr int labelId = 101;
constexpr int checkId = 102;
constexpr int listId = 103;

// Positions and sizes are in dialog units, not pixels. The item order is also the Tab order; the
// label has no WS_TABSTOP and is skipped. Enter falls back on the button with BS_DEFPUSHBUTTON.
const DialogTemplate sample{
    WS_POPUP | WS_CAPTION,
    "Sample",
    0,
    0,
    200,
    120,
    "Sans Serif",
    8,
    {{labelId, "STATIC", "Name:", WS_VISIBLE | SS_LEFT, 7, 7, 40, 8},
     {nameId, "EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 100, 14},
     {checkId, "BUTTON", "Active", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 50, 25, 60, 10},
     {listId, "LISTBOX", "", WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | LBS_SORT, 7, 40, 100, 50},
     {IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 100, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 85, 100, 50, 14}}};

std::vector<std::string> commands;

// Logs a command as id:code, so a click on the check box reads 102:0. TRUE for WM_INITDIALOG
// leaves the first focus to the dialog. OK and Cancel end it with their own id, which a modal call
// then returns.
INT_PTR RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    commands.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
    return TRUE;
}

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { commands.clear(); }
    void TearDown() override
    {
        if (IsWindow(dialog)) DestroyWindow(dialog);
        RunPendingMessages();
    }
    // The key goes to whichever control has the focus now; running the messages settles the focus
    // before the next key.
    void Key(int virtualKey, bool shift = false)
    {
        SimulateKey(GetFocus(), virtualKey, true, shift);
        RunPendingMessages();
    }
    HWND dialog = nullptr;
};

TEST_F(DialogTest, ControlsSitAtTheirTemplatePositionsInDialogUnits)
{
    dialog = CreateDialogIndirect(nullptr, &sample, nullptr, RecordingProc);
    ASSERT_NE(dialog, nullptr);
    const QFontMetrics metrics(QFont("Sans Serif", 8));
    // The 52 letters' width over 26 is twice the mean letter; adding 1 and halving rounds it. A
    // width of 340 gives 13, then 7, where the true mean is about 6.5.
    const int unitX =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    const int unitY = metrics.height();
    for (const DialogItemTemplate& item : sample.items) {
        const HWND control = GetDlgItem(dialog, item.id);
        ASSERT_NE(control, nullptr) << item.id;
        const QWidget* widget = WindowTable::Instance().Find(control)->widget;
        // A quarter of unitX and an eighth of unitY make one dialog unit, and the division
        // truncates: with unitX 7 the edit's x of 50 becomes 350 / 4 = 87.
        EXPECT_EQ(widget->geometry(),
                  QRect(item.x * unitX / 4, item.y * unitY / 8, item.cx * unitX / 4, item.cy * unitY / 8))
            << item.id;
        RECT mapped{item.x, item.y, item.x + item.cx, item.y + item.cy};
        MapDialogRect(dialog, &mapped);
        EXPECT_EQ(mapped.left, widget->x());
    }
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 200 * unitX / 4);
}

TEST_F(DialogTest, TabFollowsTemplateOrderAndEnterAndEscapeEndTheDialog)
{
    dialog = CreateDialogIndirect(nullptr, &sample, nullptr, RecordingProc);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, nameId));
    const std::vector<int> forward{checkId, listId, IDOK, IDCANCEL, nameId};
    for (int id : forward) {
        Key(VK_TAB);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
    Key(VK_TAB, true);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
    // Enter on a push button presses that one; elsewhere the default button.
    Key(VK_RETURN);
    // Enter on Cancel logged 2:0. Tab wraps to the edit, where Enter presses OK for 1:0, and
    // Escape logs 2:0, so the dialog must go on taking keys after EndDialog. The buttons lack
    // BS_NOTIFY, so their focus changes are not in the log.
    Key(VK_TAB);
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    // The edit and the list box also tell of their focus (EN_SETFOCUS 256, EN_KILLFOCUS 512,
    // LBN_SETFOCUS 4, LBN_KILLFOCUS 5).
    EXPECT_EQ(commands, (std::vector<std::string>{"100:256", "100:512", "103:4", "103:5", "100:256",
                                                  "100:512", "2:0", "100:256", "1:0", "2:0"}));
}

TEST_F(DialogTest, ModalDialogAnswersWhatEndDialogWasGiven)
{
    struct Case {
        int key;
        INT_PTR result;
    };
    for (const Case& c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
        // Static so that the lambda can read it without a capture and still convert to a plain
        // function pointer. It is assigned separately because a static's initialiser would run
        // only in the first turn.
        static int pendingKey;
        pendingKey = c.key;
        const auto proc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
            if (message == WM_INITDIALOG) {
                // DialogBoxIndirect does not return until the dialog ends, so the key has to be
                // sent from inside it. FALSE below tells the dialog that the focus is already set.
                SimulateKey(GetDlgItem(window, nameId), pendingKey, true);
                SetFocus(GetDlgItem(window, nameId));
                return FALSE;
            }
            return RecordingProc(window, message, wParam, lParam);
        };
        EXPECT_EQ(DialogBoxIndirect(nullptr, &sample, nullptr, proc), c.result);
    }
}

TEST_F(DialogTest, ItemFunctionsAndControlStates)
{
    dialog = CreateDialogIndirect(nullptr, &sample, nullptr, RecordingProc);
    SetDlgItemText(dialog, nameId, "-42");
    BOOL ok = FALSE;
    // TRUE asks for a signed reading; the result type is unsigned, hence the cast. For 4x below,
    // the flag is what tells of the failure.
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(dialog, nameId, &ok, TRUE)), -42);
    EXPECT_TRUE(ok);
    SetDlgItemText(dialog, nameId, "4x");
    GetDlgItemInt(dialog, nameId, &ok, TRUE);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(SendDlgItemMessage(dialog, nameId, EM_GETMODIFY, 0, 0));
    SendDlgItemMessage(dialog, nameId, EM_LIMITTEXT, 3, 0);
    SetDlgItemText(dialog, nameId, "abcdef");
    char text[16];
    GetDlgItemText(dialog, nameId, text, sizeof text);
    EXPECT_STREQ(text, "abcdef"); // the limit binds the user, not the program

    CheckDlgButton(dialog, checkId, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, checkId), static_cast<UINT>(BST_CHECKED));
    // Drops what came before, so the log holds only the click, which toggles the box and sends one
    // command as a user's press would.
    commands.clear();
    SendDlgItemMessage(dialog, checkId, BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(dialog, checkId), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(commands, std::vector<std::string>{"102:0"});

    const HWND list = GetDlgItem(dialog, listId);
    // LB_ADDSTRING returns where the sorted list put the string, and the data goes to that index
    // at once. Later insertions carry it along: pear goes in at 0, Apple pushes it to 1 and fig to
    // 2, where its 'p' is found.
    for (const char* name : {"pear", "Apple", "fig"})
        SendMessage(list, LB_SETITEMDATA, SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name)),
                    name[0]);
    char item[16];
    SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, "Apple");
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 2, 0), 'p');
    EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("FIG")),
              1);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 7, 0), LB_ERR);
}

// Where a pop-up dialog goes: centred on its owner when its template gives it no place, on the
// screen's work area with DS_CENTER, where it put itself during its initialisation, and always on
// the screen.
TEST_F(DialogTest, PopUpDialogsAreCentredOnTheirOwnerAndKeptOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    WNDCLASS ownerClass{};
    ownerClass.lpfnWndProc = DefWindowProc;
    ownerClass.lpszClassName = "DIALOGOWNER";
    RegisterClass(&ownerClass);
    // Static for the capture-free procedure. An x of 0 means the dialog does not place itself.
    static POINT placeItself;
    const auto placing = [](HWND window, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message != WM_INITDIALOG) return FALSE;
        if (placeItself.x)
            SetWindowPos(window, nullptr, placeItself.x, placeItself.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    };
    DialogTemplate centred = sample;
    centred.style |= DS_CENTER;
    struct Case {
        const char* name;
        const DialogTemplate* dialogTemplate;
        QRect owner;
        POINT itself;
        // The dialog's middle, or its top-left corner where it is not centred.
        std::function<bool(QRect)> placed;
    };
    // The third owner's middle is near (-400, -350), so centring alone would put the dialog off
    // the screen; it ends in the work area's corner. The one pixel allowed for the work area takes
    // up rounding.
    const Case cases[] = {
        {"on its owner",
         &sample,
         QRect(200, 100, 600, 400),
         {0, 0},
         [](QRect r) { return r.center() == QRect(200, 100, 600, 400).center(); }},
        {"on the work area",
         &centred,
         QRect(200, 100, 600, 400),
         {0, 0},
         [&](QRect r) { return (r.center() - area.center()).manhattanLength() <= 1; }},
        {"owner off the top-left",
         &sample,
         QRect(-500, -400, 200, 100),
         {0, 0},
         [&](QRect r) { return r.topLeft() == area.topLeft(); }},
        {"placed by itself",
         &sample,
         QRect(200, 100, 600, 400),
         {30, 40},
         [](QRect r) { return r.topLeft() == QPoint(30, 40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND owner =
            CreateWindowEx(0, "DIALOGOWNER", "", WS_POPUP | WS_VISIBLE, c.owner.x(), c.owner.y(),
                           c.owner.width(), c.owner.height(), nullptr, nullptr, nullptr, nullptr);
        // Set first, as WM_INITDIALOG arrives while CreateDialogIndirect is still running.
        placeItself = c.itself;
        dialog = CreateDialogIndirect(nullptr, c.dialogTemplate, owner, placing);
        ASSERT_NE(dialog, nullptr);
        RECT r{};
        GetWindowRect(dialog, &r);
        // A RECT's right and bottom lie just outside it, while QRect's corners belong to it: 30 to
        // 230 becomes 30 to 229, still 200 wide.
        const QRect placed(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        EXPECT_TRUE(c.placed(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_TRUE(area.contains(placed));
        DestroyWindow(dialog);
        DestroyWindow(owner);
    }
}

// The template's controls lie in its order, the first on top, and a group box shows what lies
// inside it whichever comes first: the check box it frames is drawn as it would be alone.
TEST_F(DialogTest, ControlsLieInTemplateOrderAndGroupBoxesShowWhatTheyFrame)
{
    const DialogItemTemplate frame{300, "BUTTON", "Frame", WS_VISIBLE | BS_GROUPBOX, 5, 5, 150, 60};
    const DialogItemTemplate box{301, "BUTTON", "Landscape", WS_VISIBLE | BS_AUTOCHECKBOX, 15, 20, 70, 10};
    for (const bool frameFirst : {true, false}) {
        SCOPED_TRACE(frameFirst ? "frame first" : "frame last");
        DialogTemplate framed{WS_POPUP, "Framed", 0, 0, 160, 70, "Sans Serif", 8, {}};
        framed.items = frameFirst ? std::vector<DialogItemTemplate>{frame, box}
                                  : std::vector<DialogItemTemplate>{box, frame};
        dialog = CreateDialogIndirect(nullptr, &framed, nullptr, RecordingProc);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
        RunPendingMessages();
        QWidget* whole = WindowTable::Instance().Find(dialog)->widget;
        QWidget* check = WindowTable::Instance().Find(GetDlgItem(dialog, 301))->widget;
        QWidget* group = WindowTable::Instance().Find(GetDlgItem(dialog, 300))->widget;
        const QObjectList& stack = whole->children();
        // Qt draws later children on top, so the template's first item must come last of the two
        // in this list. With the frame first, the check box has the lower index.
        EXPECT_EQ(stack.indexOf(check) > stack.indexOf(group), !frameFirst);
        // The part of the dialog under the check box must match the check box grabbed alone, so a
        // frame painted over it shows up. The formats are aligned so that they cannot make the
        // images differ.
        const QImage shown = whole->grab().toImage().copy(check->geometry());
        EXPECT_EQ(shown, check->grab().toImage().convertToFormat(shown.format()));
        DestroyWindow(dialog);
    }
}

TEST(MessageBoxTest, AnAnswererTakesTheBoxAndSeesWhatItAsks)
{
    std::vector<std::string> asked;
    const MessageBoxAnswerer previous =
        SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR caption, UINT type) {
            asked.push_back(std::string(caption) + "|" + text + "|" + std::to_string(type));
            return IDNO;
        });
    EXPECT_EQ(MessageBox(nullptr, "Overtake?", "Oribast", MB_YESNO | MB_ICONQUESTION), IDNO);
    // The answerer captures the local list by reference, so it has to be taken out before the test
    // returns.
    SetMessageBoxAnswerer(previous);
    // 36 is MB_YESNO, 4, plus MB_ICONQUESTION, 32.
    EXPECT_EQ(asked, std::vector<std::string>{"Oribast|Overtake?|36"});
}
} // namespace
