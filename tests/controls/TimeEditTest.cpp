/*
 * Tests the time edit at three levels: its parser and formatter alone, the window driven by
 * messages, and the control inside a dialog with data exchange. Parsing is lenient and formatting
 * strict: 25:99 can be read but not written back, because its minutes exceed 59. The window tests
 * send characters, keys and mouse messages to a field, then read text, caret and validity from the
 * object the window stores. Validation happens on Tab or when the focus goes to a sibling, so
 * several tests move the focus between the field, a second edit and an unrelated window.
 */
#include "controls/TimeEdit.h"
#include "controls/TimeEditCtrl.h"
#include "controls/TimeEditFormat.h"
#include "controls/TimeEditMessages.h"
#include "controls/TimeExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/ToolTipStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Caret.h"
#include "platform/win/windows/Clipboard.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int fieldId = 300;
constexpr int otherId = 301;

// A parent window that records the edit notifications of its children.
class Parent : public CWnd
{
public:
    std::vector<WORD> codes;

protected:
    LRESULT OnCommandMessage(WPARAM wParam, LPARAM)
    {
        // The high word is the notification code. The child's id in the low word is dropped, so
        // codes from both children end up in one list in order of arrival.
        codes.push_back(HIWORD(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Parent, CWnd)
ON_MESSAGE(WM_COMMAND, OnCommandMessage)
END_MESSAGE_MAP()

class TimeEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The separator and the leading zero come from the default locale. Fixing it before the
        // field exists makes texts such as 09:45 independent of the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Runs before each test and is not undone in TearDown, so it has to report success again
        // when the class is already registered.
        ASSERT_TRUE(RegisterTimeEditClass(GetModuleHandle(nullptr)));
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        field = CreateWindowEx(0, TimeEdit::className, "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 20, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(fieldId)), nullptr, nullptr);
        other = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 80, 20, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(otherId)), nullptr, nullptr);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(other, nullptr);
        // The lambda captures nothing and so can only reach the static beeps. That vector outlives
        // a single fixture, which is why it is emptied here.
        previousBeep_ = SetMessageBeepHook([](UINT type) { beeps.push_back(type); });
        beeps.clear();
    }
    void TearDown() override
    {
        // The beep hook, the key states and the default locale are shared beyond this fixture, so
        // all three are put back for the tests that follow.
        SetMessageBeepHook(previousBeep_);
        ResetKeyStates();
        parent.DestroyWindow();
        RunPendingMessages();
        QLocale::setDefault(QLocale::system());
    }
    // The window keeps a pointer to its TimeEdit at offset 0 of its extra bytes. The reference is
    // good only as long as the field window exists.
    TimeEdit& State() { return *reinterpret_cast<TimeEdit*>(GetWindowLongPtr(field, 0)); }
    std::string Text() { return State().Text(); }
    void Type(const char* text)
    {
        // The cast keeps a character above 127 from being sign-extended into a huge WPARAM where
        // char is signed.
        for (const char* c = text; *c; ++c)
            SendMessage(field, WM_CHAR, static_cast<unsigned char>(*c), 0);
    }
    // The modifiers are recorded before the message, because the control looks at them while it
    // handles the key, and released afterwards so that they do not affect the next one. Only
    // WM_KEYDOWN is sent, so no WM_CHAR follows.
    void Key(int key, bool shift = false, bool ctrl = false)
    {
        RecordKeyState(VK_SHIFT, shift);
        RecordKeyState(VK_CONTROL, ctrl);
        SendMessage(field, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
        RecordKeyState(VK_SHIFT, false);
        RecordKeyState(VK_CONTROL, false);
    }
    void SetText(const char* text) { SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

    Parent parent;
    HWND field = nullptr;
    HWND other = nullptr;
    static std::vector<UINT> beeps;

private:
    MessageBeepHook previousBeep_ = nullptr;
};
std::vector<UINT> TimeEditTest::beeps;
} // namespace

TEST(TimeEditFormatTest, ReadsAndWritesTheAcceptedForms)
{
    struct Case {
        const char* text;
        bool read;
        int h, m, s;
        int limit;
        const char* canonical; // null: not writable within the limit
    };
    // Without separators the digits are split from the right: 945 is 9:45, 300 is 3:00, and 12345
    // is 1:23:45, written as 01:23 without its seconds. A lone 9 means hours. The limit is
    // exclusive: 23:59 can be written at 24 but 24:00 cannot, and 999:00 fails at 999.
    const Case cases[] = {
        {"945", true, 9, 45, 0, 24, "09:45"},        {"0945", true, 9, 45, 0, 24, "09:45"},
        {"9:45", true, 9, 45, 0, 24, "09:45"},       {"9", true, 9, 0, 0, 24, "09:00"},
        {"9:7", true, 9, 7, 0, 24, "09:07"},         {"09:05", true, 9, 5, 0, 24, "09:05"},
        {"12345", true, 1, 23, 45, 24, "01:23"},     {"1:2:3", true, 1, 2, 3, 24, "01:02"},
        {"1234567", false, 0, 0, 0, 24, nullptr},    {"1:2:3:4", false, 0, 0, 0, 24, nullptr},
        {"", false, 0, 0, 0, 24, nullptr},           {"25:99", true, 25, 99, 0, 999, nullptr},
        {"24:00", true, 24, 0, 0, 24, nullptr},      {"23:59", true, 23, 59, 0, 24, "23:59"},
        {"100:30", true, 100, 30, 0, 999, "100:30"}, {"300", true, 3, 0, 0, 999, "03:00"},
        {"300:00", true, 300, 0, 0, 999, "300:00"},  {"999:00", true, 999, 0, 0, 999, nullptr},
        {"1:60", true, 1, 60, 0, 24, nullptr},
    };
    for (const Case& c : cases) {
        TimeEditFormat::Value value;
        ASSERT_EQ(TimeEditFormat::Parse(c.text, ':', value), c.read) << c.text;
        if (!c.read) continue;
        EXPECT_EQ(value.hours, c.h) << c.text;
        EXPECT_EQ(value.minutes, c.m) << c.text;
        EXPECT_EQ(value.seconds, c.s) << c.text;
        char buffer[16] = {};
        EXPECT_EQ(TimeEditFormat::Format(value, c.limit, ':', true, buffer, sizeof buffer),
                  c.canonical != nullptr)
            << c.text;
        if (c.canonical) {
            EXPECT_STREQ(buffer, c.canonical) << c.text;
        }
    }
    char buffer[16];
    // Without the leading zero only the hours get shorter; the minutes keep two digits.
    ASSERT_TRUE(TimeEditFormat::Format({9, 5, 0}, 24, '.', false, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "9.05");
}

TEST(TimeEditFormatTest, SeparatorAndLeadingZeroComeFromTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(TimeEditFormat::LocaleSeparator(), ':');
    EXPECT_TRUE(TimeEditFormat::LocaleLeadingZero());
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    // The expected values are taken from the locale's own short format and not written as
    // literals, because this locale data can differ between Qt versions.
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    EXPECT_EQ(TimeEditFormat::LocaleSeparator(), format.contains('.') ? '.' : ':') << format.toStdString();
    EXPECT_EQ(TimeEditFormat::LocaleLeadingZero(), format.startsWith("HH") || format.startsWith("hh"))
        << format.toStdString();
    QLocale::setDefault(QLocale::system());
}

TEST_F(TimeEditTest, ValueMessagesKeepHoursUpToTheLimit)
{
    EXPECT_EQ(SendMessage(field, TEM_GETTIME, 0, 0), TimeEmpty);
    EXPECT_EQ(SendMessage(field, TEM_SETTIME, 0, PackTime(9, 45, 0)), 1);
    EXPECT_EQ(Text(), "09:45");
    EXPECT_EQ(SendMessage(field, TEM_GETTIME, 0, 0), PackTime(9, 45, 0));
    // 24 hours are refused with the default limit; the text stays.
    EXPECT_EQ(SendMessage(field, TEM_SETTIME, 0, PackTime(24, 0, 0)), 0);
    EXPECT_EQ(Text(), "09:45");
    // 1000 is refused as a limit and 999 accepted. The raised limit is what lets 300 hours through
    // below.
    EXPECT_EQ(SendMessage(field, TEM_SETMAXHOURS, 1000, 0), 0);
    EXPECT_EQ(SendMessage(field, TEM_SETMAXHOURS, 999, 0), 1);
    EXPECT_EQ(SendMessage(field, TEM_SETTIME, 0, PackTime(300, 0, 0)), 1);
    EXPECT_EQ(Text(), "300:00");
    EXPECT_EQ(PackedHours(SendMessage(field, TEM_GETTIME, 0, 0)), 300);
    // Parsed without a range check.
    SetText("25:99");
    EXPECT_EQ(SendMessage(field, TEM_GETTIME, 0, 0), PackTime(25, 99, 0));
    SetText("1:2:3:4"); // kept as "1:2:3:", three separators
    EXPECT_EQ(SendMessage(field, TEM_GETTIME, 0, 0), TimeNotRecognised);
    // TimeEmpty is a value that can be set: it clears the text and reports success.
    EXPECT_EQ(SendMessage(field, TEM_SETTIME, 0, TimeEmpty), 1);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(State().Validate(field), 1); // empty is valid
}

TEST_F(TimeEditTest, TimeEditCtrlHandsOverHoursAndMinutes)
{
    // With the argument 1 the control takes 100 and 300 hours, although the test sends no
    // TEM_SETMAXHOURS.
    TimeEditCtrl ctrl(1);
    ASSERT_TRUE(ctrl.SubclassWindow(field));
    ctrl.SetTime(TimeSpan(0, 100, 30, 0));
    EXPECT_EQ(Text(), "100:30");
    ctrl.SetTime(TimeSpan(0, 300, 0, 0));
    TimeSpan span;
    int state = -1;
    EXPECT_EQ(ctrl.GetTime(span, state), 1);
    EXPECT_EQ(state, TimeEditCtrl::Recognised);
    EXPECT_EQ(span, TimeSpan(0, 300, 0, 0));
    SetText("");
    // An empty field is a successful read: it returns 1, sets the state to Empty and the span to
    // zero.
    EXPECT_EQ(ctrl.GetTime(span, state), 1);
    EXPECT_EQ(state, TimeEditCtrl::Empty);
    EXPECT_EQ(span, TimeSpan());
    EXPECT_EQ(ctrl.Validate(), 1);
    SetText("1:2:3:4");
    // Preset to one hour to show that a failed read leaves the caller's span untouched.
    span = TimeSpan(0, 1, 0, 0);
    EXPECT_EQ(ctrl.GetTime(span, state), 0);
    EXPECT_EQ(state, TimeEditCtrl::NotRecognised);
    EXPECT_EQ(span, TimeSpan(0, 1, 0, 0));
    EXPECT_EQ(ctrl.Validate(), 0);
    // Detached before ctrl goes out of scope, since the field belongs to the fixture and is
    // destroyed with the parent.
    ctrl.UnsubclassWindow();
}

TEST_F(TimeEditTest, TypingKeepsDigitsAndAtMostTwoSeparators)
{
    SetFocus(field);
    // Taking the focus notifies the parent too, so the list is emptied after it and then holds
    // only what typing causes.
    parent.codes.clear();
    Type(":9");
    EXPECT_EQ(Text(), "9"); // no separator at the start
    // The refused separator sends nothing. The 9 sends the update code first and EN_CHANGE after
    // it.
    EXPECT_EQ(parent.codes, (std::vector<WORD>{TimeEditUpdateCode, EN_CHANGE}));
    Type("::");
    EXPECT_EQ(Text(), "9:"); // none right after a separator
    Type("3x.0");
    EXPECT_EQ(Text(), "9:3:0"); // a full stop becomes the separator, letters are dropped
    Type("5");
    EXPECT_EQ(Text(), "9:3:0"); // nothing beyond the fifth position
    Key(VK_HOME);
    Type("1");
    EXPECT_EQ(Text(), "1:3:0"); // digits type over
    Type(";");
    EXPECT_EQ(Text(), "1:3:0"); // a third separator is never inserted
    EXPECT_EQ(SendMessage(field, EM_GETMODIFY, 0, 0), 1);
    // Typing over the first digit moved the caret to 1, and the refused separator left it there.
    EXPECT_EQ(State().Caret(), 1);
    // The caret stands after the text before it.
    POINT caret{0, 0};
    GetCaretPos(&caret);
    // The expected x is the width of the one character before the caret, measured in the parent's
    // font, plus one pixel. The old font is selected again before the DC is released.
    HDC dc = GetDC(field);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(parent, WM_GETFONT, 0, 0)));
    SIZE one{0, 0};
    GetTextExtentPoint32(dc, "1", 1, &one);
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    EXPECT_EQ(caret.x, one.cx + 1);
    EXPECT_EQ(caret.y, 1);
}

TEST_F(TimeEditTest, ReadOnlyFieldTakesNoTyping)
{
    SetText("09:45");
    SendMessage(field, EM_SETREADONLY, 1, 0);
    SetFocus(field);
    Type("1");
    Key(VK_BACK);
    Key(VK_DELETE);
    EXPECT_EQ(Text(), "09:45");
    // Read-only blocks changes, not movement: End still takes the caret behind the fifth
    // character.
    Key(VK_END);
    EXPECT_EQ(State().Caret(), 5);
}

TEST_F(TimeEditTest, ArrowsStepTheDigitGroupAndKeysEdit)
{
    SetText("09:99");
    SetFocus(field);
    Key(VK_END);
    Key(VK_UP);
    EXPECT_EQ(Text(), "09:00"); // the carry is lost
    // The stepped group stays selected; positions 3 to 5 are the minutes of 09:00. Which group is
    // stepped depends on the caret, so after Home the hours change instead.
    EXPECT_EQ(State().SelectionStart(), 3);
    EXPECT_EQ(State().SelectionEnd(), 5);
    Key(VK_DOWN);
    EXPECT_EQ(Text(), "09:00"); // not below 0
    Key(VK_HOME);
    Key(VK_UP);
    EXPECT_EQ(Text(), "10:00");
    // Shift extends the selection; Backspace removes it.
    Key(VK_END);
    Key(VK_LEFT, true);
    Key(VK_LEFT, true);
    EXPECT_EQ(State().SelectionStart(), 3);
    // The first Backspace removes the selected 3 to 5 and leaves the separator. With nothing
    // selected, the second takes the one character before the caret.
    Key(VK_BACK);
    EXPECT_EQ(Text(), "10:");
    Key(VK_BACK);
    EXPECT_EQ(Text(), "10");
    // Ctrl+Left goes back to the start of the digit group.
    SetText("12:34");
    Key(VK_END);
    Key(VK_LEFT, false, true);
    EXPECT_EQ(State().Caret(), 3);
    // Space clears a fully selected field.
    SendMessage(field, WM_LBUTTONDBLCLK, 0, 0);
    Key(VK_SPACE);
    EXPECT_EQ(Text(), "");
}

TEST_F(TimeEditTest, LeavingTowardsASiblingWritesTheCanonicalForm)
{
    SetFocus(field);
    Type("9:7");
    parent.codes.clear();
    // Moving to a sibling makes the field validate: 9:7 is read as 9 hours 7 minutes and rewritten
    // with two digits each.
    SetFocus(other);
    EXPECT_EQ(Text(), "09:07");
    EXPECT_TRUE(std::find(parent.codes.begin(), parent.codes.end(), EN_KILLFOCUS) != parent.codes.end());

    // An invalid text stays, beeps, is marked invalid and sends no EN_KILLFOCUS.
    SetFocus(field);
    // The double click selects the whole text, so the typing below replaces 09:07 instead of
    // changing digits inside it.
    SendMessage(field, WM_LBUTTONDBLCLK, 0, 0);
    // Read as 25 hours 99 minutes: the digits parse, but the value cannot be written within the
    // default limit.
    Type("2599");
    parent.codes.clear();
    SetFocus(other);
    EXPECT_EQ(Text(), "2599");
    EXPECT_EQ(State().IsValid(), 0);
    EXPECT_EQ(beeps, (std::vector<UINT>{MB_ICONERROR}));
    EXPECT_TRUE(std::find(parent.codes.begin(), parent.codes.end(), EN_KILLFOCUS) == parent.codes.end());
    char tip[80];
    // For an invalid text the tip gives the help text instead of a time.
    State().GetTipText(field, tip, sizeof tip);
    EXPECT_STREQ(tip, TimeEdit::helpText);

    // Towards a window of another parent the text is left as typed.
    CWnd elsewhere;
    ASSERT_TRUE(elsewhere.CreateEx(0, nullptr, "", WS_VISIBLE, 400, 0, 100, 100, nullptr, nullptr));
    SetText("");
    SetFocus(field);
    Type("9:7");
    SetFocus(elsewhere);
    EXPECT_EQ(Text(), "9:7");
    elsewhere.DestroyWindow();
}

TEST_F(TimeEditTest, TabValidatesBeforeMovingOn)
{
    SetFocus(field);
    Type("1234");
    Key(VK_TAB);
    EXPECT_EQ(Text(), "12:34");
    SendMessage(field, WM_LBUTTONDBLCLK, 0, 0);
    Type("99:99");
    // The first Tab may have moved the focus. Returning it and emptying the list afterwards leaves
    // only the beep of the second Tab to count.
    SetFocus(field);
    beeps.clear();
    Key(VK_TAB);
    // Tab on an invalid text beeps once, with a type other than the MB_ICONERROR used when the
    // focus leaves.
    EXPECT_EQ(beeps, (std::vector<UINT>{0xFFFFFFFF}));
}

TEST_F(TimeEditTest, ClipboardCopiesCutsAndPastesThroughTyping)
{
    SetText("09:45");
    SetFocus(field);
    SendMessage(field, WM_LBUTTONDBLCLK, 0, 0);
    Key('C', false, true);
    ASSERT_TRUE(OpenClipboard(field));
    // The block belongs to the clipboard, so it is locked and read here but not freed.
    auto block = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "09:45");
    GlobalUnlock(block);
    CloseClipboard();

    Key('X', false, true);
    EXPECT_EQ(Text(), "");
    // Pasting types each character: the letters go, the rules hold.
    ASSERT_TRUE(OpenClipboard(field));
    EmptyClipboard();
    HGLOBAL text = GlobalAlloc(GHND, 8);
    std::strcpy(static_cast<char*>(GlobalLock(text)), "7h:3m0");
    GlobalUnlock(text);
    // On success the clipboard takes over the block, so the test must not free it. It has to be
    // unlocked before it is handed over.
    SetClipboardData(CF_TEXT, text);
    CloseClipboard();
    Key('V', false, true);
    // Traced: 7 is kept, h dropped, the separator kept, 3 kept, m dropped, 0 kept.
    EXPECT_EQ(Text(), "7:30");
}

TEST_F(TimeEditTest, MouseSetsCaretAndSelection)
{
    SetText("12:34");
    SetFocus(field);
    SendMessage(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 5));
    EXPECT_EQ(State().Caret(), 0);
    // 200 lies beyond the 80 pixel wide field, as in a drag that leaves it; the selection then
    // runs to the last position, 5.
    SendMessage(field, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 5));
    SendMessage(field, WM_LBUTTONUP, 0, MAKELPARAM(200, 5));
    EXPECT_EQ(State().SelectionStart(), 0);
    EXPECT_EQ(State().SelectionEnd(), 5);
    // Releasing the button must also release the capture, or later mouse input would keep going to
    // the field.
    EXPECT_EQ(GetCapture(), nullptr);
}

namespace
{
// Both fields are plain edits here. Data exchange swaps the one with fieldId for a time edit,
// which has to keep its id and its place before the other edit.
const DialogTemplate timeForm{
    WS_POPUP | WS_CAPTION,
    "Times",
    0,
    0,
    160,
    80,
    nullptr,
    0,
    {{fieldId, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 40, 12},
     {otherId, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 5, 22, 40, 12},
     {IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 50, 60, 50, 14}}};

class TimeDialog : public CDialog
{
public:
    explicit TimeDialog(int longHours) : CDialog(&timeForm), field(longHours) {}
    TimeEditCtrl field;
    TimeSpan value;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        // The order matters: DDX_Control puts the time edit in place, DDX_Time transfers the value
        // through it, and DDV_Time checks that value directly after its transfer.
        DDX_Control(exchange, fieldId, field);
        DDX_Time(exchange, fieldId, value);
        DDV_Time(exchange, fieldId, value);
    }
};
} // namespace

TEST_F(TimeEditTest, DialogExchangeReadsAndRefusesTimes)
{
    std::vector<std::string> asked;
    // Answers each message box with OK in place of a person, so none blocks the test. The lambda
    // refers to a local vector, so the previous answerer has to be back before the test returns.
    MessageBoxAnswerer previous = SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT type) {
        asked.push_back(text);
        EXPECT_EQ(type & MB_ICONMASK, MB_ICONEXCLAMATION);
        return IDOK;
    });
    TimeDialog dialog(1);
    // Set before Create, which carries the value into the field; the 8 hours are read back from it
    // below.
    dialog.value = TimeSpan(0, 8, 15, 0);
    ASSERT_TRUE(dialog.Create());
    // This local hides the fixture's field, so the checks below concern the dialog's control.
    HWND field = dialog.GetDlgItem(fieldId);
    char name[32];
    GetClassName(field, name, sizeof name);
    EXPECT_STREQ(name, TimeEdit::className); // the template's edit was replaced
    EXPECT_EQ(field, dialog.field.GetSafeHwnd());
    // It took the edit's place in the tab order.
    EXPECT_EQ(GetNextDlgTabItem(dialog.GetSafeHwnd(), dialog.GetDlgItem(fieldId - 1), FALSE), field);
    EXPECT_EQ(GetNextDlgTabItem(dialog.GetSafeHwnd(), field, FALSE), dialog.GetDlgItem(otherId));
    EXPECT_EQ(PackedHours(SendMessage(field, TEM_GETTIME, 0, 0)), 8);

    struct Case {
        const char* text;
        bool accepted;
        TimeSpan value;
    };
    // 25:99 parses but has too many minutes, and 999:00 reaches the exclusive limit. The empty
    // text, which the field alone counts as valid, is refused by the dialog.
    const Case cases[] = {{"300:00", true, TimeSpan(0, 300, 0, 0)},
                          {"945", true, TimeSpan(0, 9, 45, 0)},
                          {"25:99", false, {}},
                          {"999:00", false, {}},
                          {"", false, {}},
                          {"1:2:3:4", false, {}}};
    for (const Case& c : cases) {
        asked.clear();
        SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text));
        // One hour is the result of no case, so an accepted case passes only if the exchange
        // really wrote the value.
        dialog.value = TimeSpan(0, 1, 0, 0);
        EXPECT_EQ(dialog.UpdateData(TRUE), c.accepted ? TRUE : FALSE) << c.text;
        if (c.accepted) {
            EXPECT_EQ(dialog.value, c.value) << c.text;
            EXPECT_TRUE(asked.empty()) << c.text;
        } else {
            EXPECT_EQ(asked, (std::vector<std::string>{timeNotRecognisedMessage})) << c.text;
            // A refusal leaves the focus on the field, where the text can be corrected.
            EXPECT_EQ(GetFocus(), field) << c.text;
        }
    }
    dialog.DestroyWindow();
    SetMessageBoxAnswerer(previous);
}

TEST_F(TimeEditTest, CreationTextIsCleanedAndTheTooltipAsksForItsText)
{
    HWND made = CreateWindowEx(0, TimeEdit::className, "9.45x7", WS_CHILD, 10, 70, 80, 20, parent, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(made, nullptr);
    auto& state = *reinterpret_cast<TimeEdit*>(GetWindowLongPtr(made, 0));
    // The cut to five comes before the filter: 9.45x loses its x and gives 9:45. Were the x
    // dropped first, the 7 would still fit and give 9:457.
    EXPECT_STREQ(state.Text(), "9:45"); // five characters at most, punctuation after a digit is the separator
    // The window was created with neither style, so a nonzero result means the control added at
    // least one of them itself.
    EXPECT_NE(GetWindowLong(made, GWL_STYLE) & static_cast<LONG>(WS_VISIBLE | WS_TABSTOP), 0);
    EXPECT_EQ(SendMessage(made, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
    NMTTDISPINFO info{};
    info.hdr.code = TTN_GETDISPINFO;
    SendMessage(made, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    // The tip shows the canonical form, while the field keeps its 9:45.
    EXPECT_STREQ(info.lpszText, "09:45");
    SendMessage(made, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    SendMessage(made, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(info.lpszText, TimeEdit::helpText);
    DestroyWindow(made);
}

TEST_F(TimeEditTest, FocusChangesAreNotified)
{
    parent.codes.clear();
    SetFocus(field);
    ASSERT_FALSE(parent.codes.empty());
    EXPECT_EQ(parent.codes.back(), EN_SETFOCUS);
    parent.codes.clear();
    SetFocus(other);
    // The field is empty, which counts as valid; an invalid text would hold EN_KILLFOCUS back.
    // Only the first code is compared because the sibling edit reports its own focus to the same
    // list.
    EXPECT_EQ(parent.codes.front(), EN_KILLFOCUS);
}
