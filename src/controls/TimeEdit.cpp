/*
 * Implements the window class of a time entry field: one TimeEdit per window holds a short text
 * buffer, a caret and an anchor, and all messages reach it through WindowProc and Handle. Editing
 * code changes the text or the two positions and then calls Moved, which clamps them, derives the
 * selection and places the caret. The parent is told of typed and deleted text by a pair of
 * notifications, one before and one after the change. Parsing and formatting are left to
 * TimeEditFormat, which is consulted when a time is read or set, when the field is validated and
 * when the tooltip asks for text.
 */
#include "controls/TimeEdit.h"

#include "controls/TimeEditMessages.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/ToolTipStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Caret.h"
#include "platform/win/windows/Clipboard.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace
{
// The separator shared by all fields, read again whenever a field is created.
char separator = ':';

// The values of the Windows messages WM_CUT, WM_COPY and WM_PASTE.
constexpr UINT wmCut = 0x0300;
constexpr UINT wmCopy = 0x0301;
constexpr UINT wmPaste = 0x0302;
constexpr DWORD readOnlyStyle = ES_READONLY;
constexpr UINT parentDcStyle = 0x0080; // CS_PARENTDC

bool Down(int key)
{
    // The high bit tells whether the key was down when the current message was posted, so a
    // modifier matches the keystroke being handled.
    return (GetKeyState(key) & 0x8000) != 0;
}

bool IsDigit(char c)
{
    // The cast matters where char is signed: a character above 127 would otherwise be passed as a
    // negative number, which isdigit does not accept.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The pointer lives in the window's extra bytes, which Windows sets to zero. It is therefore null
// before WM_CREATE has stored it and again after WM_DESTROY has cleared it.
TimeEdit* StateOf(HWND window)
{
    return reinterpret_cast<TimeEdit*>(GetWindowLongPtr(window, 0));
}
} // namespace

BOOL RegisterTimeEditClass(HINSTANCE instance)
{
    InitCommonControls();
    WNDCLASS windowClass{};
    // Calling this again is harmless: a class already registered counts as success.
    if (GetClassInfo(instance, TimeEdit::className, &windowClass)) return TRUE;
    // Without CS_DBLCLKS the window would never receive WM_LBUTTONDBLCLK, on which selecting the
    // whole text depends.
    windowClass.style = CS_GLOBALCLASS | parentDcStyle | CS_DBLCLKS;
    windowClass.lpfnWndProc = &TimeEdit::WindowProc;
    // Room for the one pointer that StateOf reads back at offset 0.
    windowClass.cbWndExtra = sizeof(TimeEdit*);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    windowClass.lpszClassName = TimeEdit::className;
    return RegisterClass(&windowClass) != 0;
}

TimeEdit::TimeEdit(HWND window) : window_(window) {}

LRESULT TimeEdit::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        auto* state = new TimeEdit(window); // owned by the window until WM_DESTROY
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(state));
        state->Create(*reinterpret_cast<const CREATESTRUCT*>(lParam));
        return 0;
    }
    TimeEdit* state = StateOf(window);
    // Messages sent before WM_CREATE, such as WM_NCCREATE, and after WM_DESTROY, such as
    // WM_NCDESTROY, find no state and get the default handling.
    if (!state) return DefWindowProc(window, message, wParam, lParam);
    if (message == WM_DESTROY) {
        // Destroy needs both the state and a live window, so it runs first. The slot is cleared
        // before the delete so that a later message cannot reach a dead object.
        state->Destroy();
        SetWindowLongPtr(window, 0, 0);
        delete state;
        return 0;
    }
    return state->Handle(message, wParam, lParam);
}

LRESULT TimeEdit::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TEM_SETTIME:
        return SetTime(lParam);
    case TEM_GETTIME:
        return GetTime();
    case TEM_SETMAXHOURS:
        // Three digits are the most the field has room for, so a larger limit is refused with 0
        // and the old one stays.
        if (wParam > 999) return 0;
        hourLimit_ = static_cast<int>(wParam);
        return 1;
    case TEM_GETMAXHOURS:
        return hourLimit_;
    case EM_SETREADONLY: {
        LONG style = GetWindowLong(window_, GWL_STYLE);
        style =
            wParam ? (style | static_cast<LONG>(readOnlyStyle)) : (style & ~static_cast<LONG>(readOnlyStyle));
        SetWindowLong(window_, GWL_STYLE, style);
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    }
    case EM_GETMODIFY:
        return modified_;
    case EM_SETMODIFY:
        modified_ = wParam ? 1 : 0;
        return 0;
    case WM_GETDLGCODE:
        // Arrow keys and characters come to the field instead of the dialog. Tab is not claimed,
        // so a dialog's keyboard handling keeps it.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETTEXT: {
        modified_ = 0;
        SetText(reinterpret_cast<const char*>(lParam));
        const LRESULT result = DefWindowProc(window_, message, wParam, lParam);
        InvalidateRect(window_, nullptr, TRUE);
        return result;
    }
    case wmCopy:
        Copy();
        return 0;
    case wmCut:
        Cut();
        return 0;
    case wmPaste:
        Paste();
        return 0;
    case WM_ENABLE: {
        const LRESULT result = DefWindowProc(window_, message, wParam, lParam);
        InvalidateRect(window_, nullptr, FALSE);
        return result;
    }
    case WM_NOTIFY: {
        auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
        // The tooltip was registered with this window as owner and a text callback, so it asks
        // here each time it is about to show. The answer can thus follow the current text.
        if (info && info->hdr.code == TTN_GETDISPINFO) {
            GetTipText(window_, info->szText, static_cast<int>(sizeof info->szText));
            info->lpszText = info->szText;
        }
        return 0;
    }
    case WM_SETFOCUS:
        SetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_KILLFOCUS:
        DefWindowProc(window_, message, wParam, lParam);
        KillFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_ERASEBKGND:
        Erase(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CHAR:
        Char(static_cast<char>(wParam));
        return 0;
    case WM_KEYDOWN:
        KeyDown(static_cast<int>(wParam));
        return 0;
    // The global SetFocus is meant, not the member of that name. It sends WM_SETFOCUS at once,
    // which selects the whole text, so the click position has to be set afterwards to win.
    case WM_LBUTTONDOWN:
        ::SetFocus(window_);
        SetCapture(window_);
        captured_ = true;
        HideCaret(window_);
        caret_ = anchor_ = IndexAt(GET_X_LPARAM(lParam));
        Moved();
        return 0;
    case WM_MOUSEMOVE:
        // The capture can be taken away by another window during a drag, so the flag alone is not
        // enough.
        if (captured_ && GetCapture() == window_) {
            caret_ = IndexAt(GET_X_LPARAM(lParam));
            Moved();
        }
        return 0;
    case WM_LBUTTONUP:
        // The release after a double click arrives with captured_ false, so the caret stays put
        // and the selection made by SelectAll survives.
        if (captured_ && GetCapture() == window_) caret_ = IndexAt(GET_X_LPARAM(lParam));
        ShowCaret(window_);
        captured_ = false;
        if (GetCapture() == window_) ReleaseCapture();
        Moved();
        return 0;
    case WM_LBUTTONDBLCLK:
        SelectAll();
        return 0;
    default:
        return DefWindowProc(window_, message, wParam, lParam);
    }
}

// Three characters are added to the hour digits for the separator and two minute digits: a limit
// of 24 gives 2 + 3 = 5, a limit of 999 gives 3 + 3 = 6.
int TimeEdit::MaxLength() const
{
    const int digits = hourLimit_ > 100 ? 3 : 2;
    return digits + 3;
}

void TimeEdit::Create(const CREATESTRUCT& create)
{
    SetWindowLong(window_, GWL_STYLE,
                  GetWindowLong(window_, GWL_STYLE) | static_cast<LONG>(WS_VISIBLE | WS_TABSTOP));
    SetWindowLong(window_, GWL_EXSTYLE,
                  GetWindowLong(window_, GWL_EXSTYLE) | static_cast<LONG>(WS_EX_CLIENTEDGE));
    separator = TimeEditFormat::LocaleSeparator();
    // Up to five characters of the creation text: digits stay, punctuation after a digit becomes the
    // separator, all else goes.
    const char* name = create.lpszName ? create.lpszName : "";
    int length = 0;
    // The limit of five counts characters read, not characters kept. With ':' as separator, "
    // 9.45" loses its blank and becomes "9:45"; punctuation with no digit before it is dropped.
    for (int i = 0; name[i] && i < 5; ++i) {
        const char c = name[i];
        if (IsDigit(c))
            text_[length++] = c;
        else if (std::ispunct(static_cast<unsigned char>(c)) && length > 0 && IsDigit(text_[length - 1]))
            text_[length++] = separator;
    }
    text_[length] = '\0';
    tooltip_ = CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, create.hwndParent,
                              nullptr, create.hInstance, nullptr);
    if (tooltip_) {
        SendMessage(tooltip_, TTM_ACTIVATE, TRUE, 0);
        TOOLINFO tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(window_);
        // The text is requested through TTN_GETDISPINFO when needed, because it changes with what
        // has been typed.
        tool.lpszText = LPSTR_TEXTCALLBACK;
        SendMessage(tooltip_, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Takes the tool out of the tooltip before destroying it. The early return covers a tooltip that
// could not be created.
void TimeEdit::Destroy()
{
    if (!tooltip_) return;
    TOOLINFO tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(window_);
    SendMessage(tooltip_, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    DestroyWindow(tooltip_);
    tooltip_ = nullptr;
}

// Either special value empties the field. Other values are unpacked and formatted under the hour
// limit; if formatting fails, 0 is returned and the old text stays, though caret and selection
// have already gone back to the start.
LRESULT TimeEdit::SetTime(LPARAM value)
{
    if (value == TimeNotRecognised || value == TimeEmpty) {
        Clear();
        return 1;
    }
    caret_ = anchor_ = selStart_ = selEnd_ = 0;
    InvalidateRect(window_, nullptr, TRUE);
    TimeEditFormat::Value parts{PackedHours(value), PackedMinutes(value), PackedSeconds(value)};
    char buffer[16];
    if (!TimeEditFormat::Format(parts, hourLimit_, separator, TimeEditFormat::LocaleLeadingZero(), buffer,
                                sizeof buffer))
        return 0;
    SetText(buffer);
    // A time set by the program does not count as a change by the user.
    modified_ = 0;
    valid_ = 1;
    return 1;
}

// Parses the text afresh on each call and changes nothing, so it can be asked in the middle of
// typing. Empty text and unreadable text are reported by different values.
LRESULT TimeEdit::GetTime() const
{
    if (!text_[0]) return TimeEmpty;
    TimeEditFormat::Value value;
    if (!TimeEditFormat::Parse(text_, separator, value)) return TimeNotRecognised;
    return PackTime(value.hours, value.minutes, value.seconds);
}

// The buffer of 8 is zeroed first and at most 7 characters are copied, so it always ends in a zero
// even when strncpy cuts the text. Null gives an empty field. Caret and anchor are pulled back to
// the new length, and the selection follows from them.
void TimeEdit::SetText(const char* text)
{
    std::memset(text_, 0, sizeof text_);
    if (text) std::strncpy(text_, text, static_cast<std::size_t>(std::min(MaxLength(), 7)));
    caret_ = std::min(caret_, Length());
    anchor_ = std::min(anchor_, Length());
    selStart_ = std::min(caret_, anchor_);
    selEnd_ = std::max(caret_, anchor_);
}

// Does nothing here; SetFocus calls it before it selects the text, which gives a derived class its
// chance to act.
void TimeEdit::BeginEdit(HWND) {}

int TimeEdit::Validate(HWND window)
{
    if (!text_[0]) {
        valid_ = 1;
        return valid_;
    }
    TimeEditFormat::Value value;
    char buffer[16];
    // The buffer is filled only if parsing succeeds, and formatting can still refuse the value. It
    // is therefore copied back only when both steps have worked.
    valid_ = TimeEditFormat::Parse(text_, separator, value) &&
             TimeEditFormat::Format(value, hourLimit_, separator, TimeEditFormat::LocaleLeadingZero(), buffer,
                                    sizeof buffer);
    if (valid_) {
        SetText(buffer);
        InvalidateRect(window, nullptr, TRUE);
    } else if (tooltip_) {
        // Moving the cursor off and back over the field brings the help tooltip up at once.
        RECT r;
        GetWindowRect(window, &r);
        const int middle = static_cast<int>((r.top + r.bottom) / 2);
        SetCursorPos(static_cast<int>(r.right) + 8, middle);
        SendMessage(tooltip_, TTM_ACTIVATE, FALSE, 0);
        SetCursorPos(static_cast<int>(r.right) - 8, middle);
        SendMessage(tooltip_, TTM_ACTIVATE, TRUE, 0);
    }
    return valid_;
}

// Shows the time as the field would write it when the text can be read, and the help text
// otherwise, also for an empty field. strncpy leaves no terminator when it cuts, so the last byte
// is set by hand.
void TimeEdit::GetTipText(HWND, char* buffer, int size)
{
    if (!buffer || size <= 0) return;
    TimeEditFormat::Value value;
    char formatted[16];
    if (text_[0] && TimeEditFormat::Parse(text_, separator, value) &&
        TimeEditFormat::Format(value, hourLimit_, separator, TimeEditFormat::LocaleLeadingZero(), formatted,
                               sizeof formatted)) {
        std::strncpy(buffer, formatted, static_cast<std::size_t>(size - 1));
    } else {
        std::strncpy(buffer, helpText, static_cast<std::size_t>(size - 1));
    }
    buffer[size - 1] = '\0';
}

int TimeEdit::Length() const
{
    return static_cast<int>(std::strlen(text_));
}

int TimeEdit::Separators() const
{
    return static_cast<int>(std::count(text_, text_ + Length(), separator));
}

bool TimeEdit::ReadOnly() const
{
    return (GetWindowLong(window_, GWL_STYLE) & static_cast<LONG>(readOnlyStyle)) != 0;
}

// SendMessage returns only after the parent has handled the code. On TimeEditUpdateCode it
// therefore still sees the old text, and on EN_CHANGE the new one.
void TimeEdit::Notify(WORD code)
{
    HWND parent = GetParent(window_);
    if (parent)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(window_)), code),
                    reinterpret_cast<LPARAM>(window_));
}

// Digits overwrite what stands at the caret, while punctuation and blanks insert the shared
// separator; other characters are ignored. Replacing a selection sends the notifications of the
// deletion first and then those of the new character.
void TimeEdit::Char(char c)
{
    if (ReadOnly() || c == '\t') return;
    const bool selection = selStart_ != selEnd_;
    if (!selection && caret_ >= MaxLength()) {
        anchor_ = caret_;
        return;
    }
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::ispunct(u) || std::isspace(u)) {
        // At most two separators, none at the start and no two in a row behind the caret.
        if (Separators() >= 2 || caret_ == 0 || text_[caret_ - 1] == separator) return;
        DeleteSelection();
        if (Length() >= 7) return;
        Notify(TimeEditUpdateCode);
        // Shifts the tail with its terminator one place to the right. Typing '.' at caret 1 of
        // "945" moves "45" and its zero, puts the separator in the gap and gives "9:45" with the
        // caret at 2. The length test above keeps the terminator inside the 8 bytes.
        std::memmove(text_ + caret_ + 1, text_ + caret_, static_cast<std::size_t>(Length() - caret_ + 1));
        text_[caret_++] = separator;
        Notify(EN_CHANGE);
    } else if (IsDigit(c)) {
        DeleteSelection();
        // With both separators in place a digit steps over the one at the caret instead of
        // overwriting it.
        if (Separators() == 2 && text_[caret_] == separator) ++caret_;
        if (caret_ >= Length() && Length() >= 7) return;
        Notify(TimeEditUpdateCode);
        // In "9:45" with the caret at 2, typing 3 gives "9:35". Only a digit written at the end
        // lands on the terminator, so only then is a new one needed.
        const bool append = caret_ >= Length();
        text_[caret_++] = c;
        if (append) text_[caret_] = '\0';
        Notify(EN_CHANGE);
    } else {
        return;
    }
    modified_ = 1;
    InvalidateRect(window_, nullptr, TRUE);
    anchor_ = caret_;
    Moved();
}

void TimeEdit::KeyDown(int key)
{
    const bool shift = Down(VK_SHIFT);
    const bool ctrl = Down(VK_CONTROL);
    // A read-only field lets through just the keys that move or copy. Step and Clear do not test
    // the style themselves, so the arrow keys and the space bar must be stopped here.
    if (ReadOnly() && key != VK_END && key != VK_HOME && key != VK_LEFT && key != VK_RIGHT &&
        key != VK_INSERT && key != 'C')
        return;
    bool moves = false;
    switch (key) {
    case VK_BACK:
        if (!DeleteSelection() && caret_ > 0) DeleteAt(--caret_);
        moves = true;
        break;
    case VK_DELETE:
        // Cut ends with Moved itself, so this branch leaves moves false.
        if (shift) {
            Cut();
            break;
        }
        if (!DeleteSelection() && caret_ < Length()) DeleteAt(caret_);
        moves = true;
        break;
    case VK_END:
        caret_ = Length();
        moves = true;
        break;
    case VK_HOME:
        caret_ = 0;
        moves = true;
        break;
    case VK_LEFT:
        if (caret_ > 0) --caret_;
        // Goes on to the start of the group of digits: in "12:45" from position 5 the caret lands
        // on 3, and pressed again on 0.
        if (ctrl)
            while (caret_ > 0 && IsDigit(text_[caret_ - 1]))
                --caret_;
        moves = true;
        break;
    case VK_RIGHT:
        if (caret_ < Length()) ++caret_;
        moves = true;
        break;
    case VK_UP:
        Step(1);
        break;
    case VK_DOWN:
        Step(-1);
        break;
    case VK_SPACE:
        // WM_KEYDOWN comes before WM_CHAR, so the field is already empty when the blank arrives,
        // and Char refuses a separator at position 0.
        if (Length() > 0 && selStart_ == 0 && selEnd_ == Length()) Clear();
        break;
    case VK_TAB:
        if (Validate(window_))
            SendMessage(GetParent(window_), WM_NEXTDLGCTL, shift ? 1 : 0, 0);
        else
            MessageBeep(0xFFFFFFFF);
        break;
    case VK_INSERT:
        if (ctrl)
            Copy();
        else if (shift)
            Paste();
        break;
    case 'C':
        if (ctrl) Copy();
        break;
    case 'V':
        if (ctrl) Paste();
        break;
    case 'X':
        if (ctrl) Cut();
        break;
    default:
        break;
    }
    if (moves) {
        // With Shift held the anchor stays behind and the selection stretches to the caret;
        // otherwise both meet and it collapses.
        if (!shift) anchor_ = caret_;
        Moved();
    }
}

// Changes the group of digits around the caret and leaves it selected. In "09:45" with the caret
// at 5, start is 3 and end is 5, so 1 gives "09:46". Without a separator, or with no digit beside
// the caret, nothing happens. There is no carry from minutes to hours, and the number stops at 0.
void TimeEdit::Step(int delta)
{
    if (Separators() < 1) return;
    int start = caret_;
    while (start > 0 && IsDigit(text_[start - 1]))
        --start;
    int end = caret_;
    while (end < Length() && IsDigit(text_[end]))
        ++end;
    const int digits = end - start;
    if (digits == 0) return;
    int number = std::atoi(std::string(text_ + start, static_cast<std::size_t>(digits)).c_str());
    number = std::max(0, number + delta);
    // Written back in the same digits; a carry beyond them is lost (99 + 1 gives 00).
    std::string written = std::to_string(number);
    if (static_cast<int>(written.size()) < digits)
        written.insert(0, static_cast<std::size_t>(digits) - written.size(), '0');
    written = written.substr(written.size() - static_cast<std::size_t>(digits));
    Notify(TimeEditUpdateCode);
    std::memcpy(text_ + start, written.data(), static_cast<std::size_t>(digits));
    anchor_ = start;
    caret_ = end;
    modified_ = 1;
    Notify(EN_CHANGE);
    InvalidateRect(window_, nullptr, TRUE);
    Moved();
}

// Returns whether there was a selection, so that Backspace and Delete know if a single character
// still has to go. In "12:45" with 0 to 3 selected, three bytes ("45" and the zero) move to the
// front, the rest is zeroed and the caret lands on 0.
bool TimeEdit::DeleteSelection()
{
    if (selStart_ == selEnd_) return false;
    Notify(TimeEditUpdateCode);
    const int length = Length();
    std::memmove(text_ + selStart_, text_ + selEnd_, static_cast<std::size_t>(length - selEnd_ + 1));
    std::memset(text_ + length - (selEnd_ - selStart_), 0,
                sizeof text_ - static_cast<std::size_t>(length - (selEnd_ - selStart_)));
    caret_ = anchor_ = selEnd_ = selStart_;
    modified_ = 1;
    InvalidateRect(window_, nullptr, TRUE);
    Notify(EN_CHANGE);
    return true;
}

void TimeEdit::DeleteAt(int index)
{
    Notify(TimeEditUpdateCode);
    // The count includes the terminator. The index must lie below the length, which both callers
    // check first.
    std::memmove(text_ + index, text_ + index + 1, static_cast<std::size_t>(Length() - index));
    modified_ = 1;
    InvalidateRect(window_, nullptr, FALSE);
    Notify(EN_CHANGE);
}

void TimeEdit::Clear()
{
    std::memset(text_, 0, sizeof text_);
    caret_ = anchor_ = selStart_ = selEnd_ = 0;
    InvalidateRect(window_, nullptr, TRUE);
    PlaceCaret();
}

void TimeEdit::SelectAll()
{
    anchor_ = 0;
    caret_ = Length();
    Moved();
}

// Every change of caret or anchor has to end here. The selection is stored in ascending order, so
// a drag to the left, with the caret before the anchor, gives the same range as one to the right.
void TimeEdit::Moved()
{
    caret_ = std::clamp(caret_, 0, Length());
    anchor_ = std::clamp(anchor_, 0, Length());
    selStart_ = std::min(caret_, anchor_);
    selEnd_ = std::max(caret_, anchor_);
    PlaceCaret();
    InvalidateRect(window_, nullptr, FALSE);
}

// Without a selection the whole text is copied; an empty field leaves the clipboard as it was.
void TimeEdit::Copy()
{
    if (!text_[0]) return;
    std::string chosen = selStart_ != selEnd_
                             ? std::string(text_ + selStart_, static_cast<std::size_t>(selEnd_ - selStart_))
                             : std::string(text_);
    if (!OpenClipboard(window_)) return;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GHND, chosen.size() + 1);
    if (void* bytes = GlobalLock(block)) {
        std::memcpy(bytes, chosen.c_str(), chosen.size() + 1);
        GlobalUnlock(block);
        // Once SetClipboardData succeeds, the system owns the block and it must not be freed here;
        // after a failure it is still ours.
        if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
    } else if (block) {
        GlobalFree(block);
    }
    CloseClipboard();
}

void TimeEdit::Cut()
{
    if (ReadOnly() || selStart_ == selEnd_) return;
    Copy();
    DeleteSelection();
    Moved();
}

void TimeEdit::Paste()
{
    if (ReadOnly() || !OpenClipboard(window_)) return;
    std::string text;
    if (auto block = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
            // The block's size bounds the search, in case the data has no terminator.
            text.assign(bytes, strnlen(bytes, GlobalSize(block)));
            GlobalUnlock(block);
        }
    }
    // The text is held in a string by now, so the clipboard is released before the parent is
    // notified of the first character.
    CloseClipboard();
    // Each character goes through the same rules as typing. Pasting " 9.45" into an empty field
    // drops the blank, since no separator may stand first, and turns the dot into the separator.
    for (char c : text)
        SendMessage(window_, WM_CHAR, static_cast<unsigned char>(c), 0);
}

// Drawing and measuring both use the parent's font, so that caret, clicks and text agree. With a
// null result the callers keep the font already in the device context.
HFONT TimeEdit::ParentFont() const
{
    HWND parent = GetParent(window_);
    return parent ? reinterpret_cast<HFONT>(SendMessage(parent, WM_GETFONT, 0, 0)) : nullptr;
}

int TimeEdit::TextWidth(HDC dc, int count) const
{
    SIZE size{0, 0};
    if (count > 0) GetTextExtentPoint32(dc, text_, count, &size);
    return static_cast<int>(size.cx);
}

// Finds the first character whose right edge lies beyond x. With characters 6 pixels wide, x = 8
// gives 1, because 12 is the first edge past 8. A point left of the text gives 0, one beyond it
// gives the length.
int TimeEdit::IndexAt(int x)
{
    HDC dc = GetDC(window_);
    HGDIOBJ old = nullptr;
    if (HFONT font = ParentFont()) old = SelectObject(dc, font);
    int index = Length();
    for (int i = 0; i < Length(); ++i)
        if (TextWidth(dc, i + 1) > x) {
            index = i;
            break;
        }
    if (old) SelectObject(dc, old);
    ReleaseDC(window_, dc);
    return index;
}

void TimeEdit::PlaceCaret()
{
    if (!hasCaret_) return;
    HDC dc = GetDC(window_);
    HGDIOBJ old = nullptr;
    if (HFONT font = ParentFont()) old = SelectObject(dc, font);
    // The extra pixel matches Paint, which starts the text at x = 1.
    const int x = TextWidth(dc, caret_) + 1;
    if (old) SelectObject(dc, old);
    ReleaseDC(window_, dc);
    SetCaretPos(x, 1);
}

void TimeEdit::SetFocus(HWND previous)
{
    // Gaining the focus selects the whole text, so the first character typed replaces it.
    if (previous != window_) {
        BeginEdit(window_);
        anchor_ = 0;
        caret_ = Length();
    }
    HDC dc = GetDC(window_);
    HGDIOBJ old = nullptr;
    if (HFONT font = ParentFont()) old = SelectObject(dc, font);
    SIZE digits{0, 0};
    // The caret is made as tall as the digits of the font in use.
    GetTextExtentPoint32(dc, "0123456789", 10, &digits);
    if (old) SelectObject(dc, old);
    ReleaseDC(window_, dc);
    CreateCaret(window_, nullptr, 1, static_cast<int>(digits.cy));
    // Must be set before Moved, since PlaceCaret does nothing without a caret.
    hasCaret_ = true;
    Moved();
    ShowCaret(window_);
    InvalidateRect(window_, nullptr, FALSE);
    Notify(EN_SETFOCUS);
}

void TimeEdit::KillFocus(HWND next)
{
    // The text is checked only when the focus goes to a sibling. A switch to another application
    // or another dialog leaves text and selection alone.
    if (next && GetParent(next) == GetParent(window_)) {
        if (!Validate(window_)) MessageBeep(MB_ICONERROR);
        anchor_ = caret_;
        Moved();
    }
    hasCaret_ = false;
    DestroyCaret();
    InvalidateRect(window_, nullptr, TRUE);
    // An invalid field keeps quiet towards the parent. If no check was made above, the result of
    // the last one counts.
    if (valid_) Notify(EN_KILLFOCUS);
}

void TimeEdit::Erase(HDC dc)
{
    HWND parent = GetParent(window_);
    // Asked as for an ordinary edit control, the parent sets its colours in the device context,
    // and the background is then read back from there. A read-only field takes the button colour
    // instead.
    if (parent)
        SendMessage(parent, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window_));
    RECT client;
    GetClientRect(window_, &client);
    const COLORREF back = ReadOnly() ? GetSysColor(COLOR_BTNFACE) : GetBkColor(dc);
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

void TimeEdit::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    HGDIOBJ oldFont = nullptr;
    if (HFONT font = ParentFont()) oldFont = SelectObject(dc, font);
    const int length = Length();
    if (selEnd_ > length || selStart_ > length) selStart_ = selEnd_ = 0;
    // Drawing over a visible caret would leave traces of it. Windows counts the hides, so each one
    // needs its ShowCaret at the end.
    if (hasCaret_) HideCaret(window_);
    if (ReadOnly()) SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (!IsWindowEnabled(window_))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    else if (GetFocus() != window_ && !valid_)
        SetTextColor(dc, RGB(198, 0, 0));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    int x = 1;
    // Draws one stretch of the text and moves x past it, so the calls must run from left to right.
    // "12:45" with 0 to 2 selected is drawn as nothing, "12" highlighted, then ":45".
    auto piece = [&](int from, int to) {
        if (to <= from) return;
        TextOut(dc, x, 1, text_ + from, to - from);
        SIZE size{0, 0};
        GetTextExtentPoint32(dc, text_ + from, to - from, &size);
        x += static_cast<int>(size.cx);
    };
    piece(0, selStart_);
    if (selEnd_ > selStart_) {
        const COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        const COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        SetBkMode(dc, OPAQUE);
        piece(selStart_, selEnd_);
        SetBkMode(dc, TRANSPARENT);
        SetBkColor(dc, oldBack);
        SetTextColor(dc, oldText);
    }
    piece(selEnd_, length);
    SetBkMode(dc, oldMode);
    // The font belongs to the parent, so it is taken out of the device context before the painting
    // ends.
    if (oldFont) SelectObject(dc, oldFont);
    if (hasCaret_) ShowCaret(window_);
    EndPaint(window_, &paint);
}
