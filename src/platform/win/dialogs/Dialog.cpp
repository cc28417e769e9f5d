/*
 * Builds dialogs from templates, routes their messages and runs the modal ones. CreateDialogFrom
 * prepares a record, creates the window and its controls, sends WM_INITDIALOG and then places and
 * shows the dialog. Messages reach DialogWindowProc, which asks the program's dialog procedure
 * first and leaves the rest to DefDlgProc. A modal dialog adds a message loop that runs until
 * EndDialog marks the record, the dialog is destroyed or a quit arrives. The record in DialogTable
 * is the state they share; since program code can destroy a dialog during a sent message, it is
 * looked up again afterwards.
 */
#include "platform/win/dialogs/Dialog.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/dialogs/DialogNavigation.h"
#include "platform/win/dialogs/DialogPlacement.h"
#include "platform/win/dialogs/DialogTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowLayer.h"
#include "platform/win/windows/WindowTable.h"

#include <QFontMetrics>
#include <QWidget>

#include <map>
#include <utility>

namespace
{
// A local static is built at first use, so templates can be registered during static
// initialisation of other files. The map holds pointers, so a template must outlive its
// registration.
std::map<int, const DialogTemplate*>& Templates()
{
    static std::map<int, const DialogTemplate*> templates;
    return templates;
}

// The messages whose result is the dialog procedure's own answer.
bool DirectResult(UINT message)
{
    return message == WM_INITDIALOG || message == 0x0039 /* WM_COMPAREITEM */ ||
           (message >= 0x0132 && message <= 0x0138) /* WM_CTLCOLOR... */;
}

// Gives the average letter width, rounded, and the font height. Dividing by 26, adding 1 and
// halving rounds the average over 52 letters: a total of 340 gives 13, then 14, then 7.
QSize BaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize((width / 26 + 1) / 2, metrics.height());
}

bool IsButtonOfType(HWND control, DWORD type)
{
    // A longer class name is cut to fit the buffer, which cannot turn it into a match.
    char name[16];
    GetClassName(control, name, sizeof name);
    return QString::fromLatin1(name).compare("BUTTON", Qt::CaseInsensitive) == 0 &&
           (GetWindowLong(control, GWL_STYLE) & BS_TYPEMASK) == type;
}

// The old default loses its look before the new one gains it. Only plain and default push buttons
// are restyled; a button of another type keeps its style though its id is still recorded.
void SetDefaultId(HWND dialog, DialogRecord& record, int id)
{
    if (HWND old = GetDlgItem(dialog, record.defaultId); old && IsButtonOfType(old, BS_DEFPUSHBUTTON))
        SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    record.defaultId = id;
    if (HWND button = GetDlgItem(dialog, id); button && IsButtonOfType(button, BS_PUSHBUTTON))
        SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// The first message comes while CreateWindowEx is still running and finds no record, so the
// pending one is adopted then. A zero answer from the dialog procedure means not handled and
// passes the message on to DefDlgProc.
LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogTable& table = DialogTable::Instance();
    DialogRecord* record = table.Find(dialog);
    if (!record) record = table.Adopt(dialog);
    if (record && record->proc) {
        const DLGPROC proc = record->proc;
        if (const INT_PTR answer = proc(dialog, message, wParam, lParam)) {
            if (DirectResult(message)) return answer;
            // The procedure's answer only says that it handled the message; the result proper is
            // what it stored in the window's extra bytes.
            return GetWindowLongPtr(dialog, DWLP_MSGRESULT);
        }
        record = table.Find(dialog);
    }
    return DefDlgProc(dialog, message, wParam, lParam);
}

void RegisterDialogClass()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DialogWindowProc;
    // Room for the message result, the procedure slot and one value for the program: with 8-byte
    // types DWLP_USER is 16, which makes 24 bytes.
    windowClass.cbWndExtra = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = DialogClassName;
    RegisterClass(&windowClass);
}

// Climbs until a window without WS_CHILD; null stays null.
HWND TopLevelOf(HWND window)
{
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window;
}

// After its initialisation a pop-up dialog that did not place itself, and whose template gives it no
// place of its own, is centred on its owner; every pop-up dialog is then kept on the screen.
void Place(HWND dialog, const DialogTemplate& dialogTemplate, HWND owner, const RECT& beforeInit)
{
    RECT now{};
    GetWindowRect(dialog, &now);
    // Only the corner counts: a dialog that merely changed its size during initialisation is still
    // centred.
    const bool moved = now.left != beforeInit.left || now.top != beforeInit.top;
    const bool placedByTemplate =
        (dialogTemplate.style & DS_CENTER) || dialogTemplate.x != 0 || dialogTemplate.y != 0;
    if (!moved && !placedByTemplate) DialogPlacement::Centre(dialog, owner);
    DialogPlacement::KeepOnScreen(dialog);
}

HWND CreateDialogFrom(const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc, LPARAM initParam,
                      bool modal)
{
    WindowLayer::Ensure();
    RegisterDialogClass();
    if (!dialogTemplate) return nullptr;
    // The record must be ready before the window exists, because the dialog procedure already gets
    // messages during creation.
    auto pending = std::make_unique<DialogRecord>();
    pending->proc = proc;
    pending->modal = modal;
    if (dialogTemplate->fontName && dialogTemplate->pointSize > 0) {
        GdiFont* font = GdiObjectTable::Instance().Create<GdiFont>();
        font->font = QFont(QString::fromUtf8(dialogTemplate->fontName), dialogTemplate->pointSize);
        pending->font = font;
        // Marks a font made for this dialog alone, as opposed to the shared stock font below.
        pending->ownFont = true;
    } else {
        pending->font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    const QFont qfont = pending->font->font;
    const QSize units = BaseUnits(qfont);
    pending->baseUnits = units;
    // Template units are quarters of the base width and eighths of the base height. With base
    // units of 6 by 13, a width of 50 becomes 75 pixels and a height of 14 becomes 22, the
    // fraction dropped.
    const auto toX = [&](int v) { return v * units.width() / 4; };
    const auto toY = [&](int v) { return v * units.height() / 8; };

    const bool child = (dialogTemplate->style & WS_CHILD) != 0;
    // A pop-up dialog belongs to the top-level window of the window it is given.
    if (!child) owner = TopLevelOf(owner);
    int x = toX(dialogTemplate->x);
    int y = toY(dialogTemplate->y);
    // A pop-up's template position counts from its owner's client area; with DS_ABSALIGN or no
    // owner it is already a screen position.
    if (!child && owner && !(dialogTemplate->style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        x += origin.x;
        y += origin.y;
    }
    DialogTable::Instance().SetPending(std::move(pending));
    // The dialog is created hidden, so that it does not appear before its controls, initialisation
    // and placement are done.
    const HWND dialog =
        CreateWindowEx(0, DialogClassName, dialogTemplate->caption, dialogTemplate->style & ~WS_VISIBLE, x, y,
                       toX(dialogTemplate->cx), toY(dialogTemplate->cy), owner, nullptr, nullptr, nullptr);
    DialogTable::Instance().TakePending(); // a dialog that got no message leaves nothing behind
    DialogRecord* record = DialogTable::Instance().Find(dialog);
    if (!dialog || !record) {
        if (dialog) DestroyWindow(dialog);
        return nullptr;
    }
    if (WindowRecord* window = WindowTable::Instance().Find(dialog); window && window->widget)
        window->widget->setFont(qfont);
    const HFONT font = record->font;
    for (const DialogItemTemplate& item : dialogTemplate->items) {
        const HWND control =
            CreateWindowEx(0, item.className, item.text, item.style | WS_CHILD, toX(item.x), toY(item.y),
                           toX(item.cx), toY(item.cy), dialog,
                           reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(static_cast<unsigned>(item.id))),
                           nullptr, nullptr);
        // A dialog is made whole or not at all: destroying it also takes the controls made so far.
        if (!control) {
            DestroyWindow(dialog);
            return nullptr;
        }
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // The template's first control lies on top, each next one under those before it.
        if (WindowRecord* made = WindowTable::Instance().Find(control); made && made->widget)
            WindowGeometry::Outer(*made)->lower();
        // The first default button in the template wins; a later one does not replace its id.
        if (IsButtonOfType(control, BS_DEFPUSHBUTTON) && !record->defaultId) record->defaultId = item.id;
    }
    if (!child && (dialogTemplate->style & DS_CENTER)) DialogPlacement::Centre(dialog, nullptr);
    // Measured after DS_CENTER and before WM_INITDIALOG, so that Place sees only the moves the
    // program makes itself.
    RECT placed{};
    GetWindowRect(dialog, &placed);
    const HWND first = DialogNavigation::NextTabItem(dialog, nullptr, false);
    // A non-zero answer asks for the default focus; on zero the focus is left as the procedure set
    // it. The target is searched again because the initialisation may have disabled or hidden the
    // first control.
    if (SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam) && IsWindow(dialog)) {
        if (HWND focus = DialogNavigation::NextTabItem(dialog, nullptr, false)) {
            SetFocus(focus);
            // A control that reports DLGC_HASSETSEL, such as an edit field, gets its whole text
            // selected, so typing replaces it.
            if (SendMessage(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessage(focus, EM_SETSEL, 0, -1);
        }
    }
    // The procedure may have destroyed the dialog while it was initialising.
    if (!IsWindow(dialog)) return nullptr;
    if (!child) Place(dialog, *dialogTemplate, owner, placed);
    if (dialogTemplate->style & WS_VISIBLE) ShowWindow(dialog, SW_SHOW);
    return dialog;
}
} // namespace

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogRecord* record = DialogTable::Instance().Find(dialog);
    switch (message) {
    case WM_CLOSE:
        // Closing acts as a click on Cancel, so the procedure decides what happens; the dialog is
        // not destroyed here.
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case DM_GETDEFID:
        return record && record->defaultId ? MAKELONG(static_cast<WORD>(record->defaultId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (record) SetDefaultId(dialog, *record, static_cast<int>(wParam));
        return TRUE;
    case WM_NEXTDLGCTL: {
        // A non-zero low word of lParam means that wParam is the control's handle. Otherwise
        // wParam is a direction: zero for the next tab stop, non-zero for the previous one.
        HWND target = LOWORD(static_cast<ULONG_PTR>(lParam))
                          ? reinterpret_cast<HWND>(wParam)
                          : DialogNavigation::NextTabItem(dialog, GetFocus(), wParam != 0);
        if (target) {
            SetFocus(target);
            if (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessage(target, EM_SETSEL, 0, -1);
        }
        return 0;
    }
    case WM_GETFONT:
        return record ? reinterpret_cast<LRESULT>(record->font) : 0;
    case WM_ERASEBKGND: {
        // The dialog's procedure may answer its own background brush.
        auto brush = reinterpret_cast<HBRUSH>(
            SendMessage(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
        // No answer, or a value that is not a live GDI object, falls back to the button face
        // colour.
        if (!brush || !GdiObjectTable::Instance().Valid(brush)) brush = GetSysColorBrush(COLOR_BTNFACE);
        RECT rect;
        GetClientRect(dialog, &rect);
        FillRect(reinterpret_cast<HDC>(wParam), &rect, brush);
        return 1;
    }
    case WM_NCDESTROY: {
        // The default handling runs first, so the record is still there for it.
        const LRESULT result = DefWindowProc(dialog, message, wParam, lParam);
        DialogTable::Instance().Remove(dialog);
        return result;
    }
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}

HWND CreateDialogIndirectParam(HINSTANCE, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc,
                               LPARAM initParam)
{
    return CreateDialogFrom(dialogTemplate, owner, proc, initParam, false);
}

HWND CreateDialogIndirect(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc)
{
    return CreateDialogIndirectParam(instance, dialogTemplate, owner, proc, 0);
}

INT_PTR DialogBoxIndirectParam(HINSTANCE, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc,
                               LPARAM initParam)
{
    const HWND dialog = CreateDialogFrom(dialogTemplate, owner, proc, initParam, true);
    if (!dialog) return -1;
    // The window given may have been a child; the one to disable is the top-level owner that
    // creation chose.
    owner = GetParent(dialog);
    // An owner that was already disabled, for instance by an outer modal dialog, is left alone
    // here and so is not enabled too early at the end.
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    if (DialogRecord* record = DialogTable::Instance().Find(dialog)) {
        if (disableOwner) record->disabledOwner = owner;
        // EndDialog may have been called during WM_INITDIALOG; then the dialog is never shown here
        // and the loop stops at once.
        if (!record->ended) ShowWindow(dialog, SW_SHOW);
    }
    MessagePump* pump = MessagePump::Get();
    for (;;) {
        // Looked up on each round, because the message just dispatched may have ended or destroyed
        // the dialog.
        DialogRecord* record = DialogTable::Instance().Find(dialog);
        if (!record || record->ended || !pump) break;
        MSG msg;
        if (!MessageQueue::Instance().Take(&msg, nullptr, 0, 0, true)) {
            pump->Pump(true);
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The program ends: the dialog goes and the quit reaches the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (PreTranslate(&msg)) continue;
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    DialogRecord* record = DialogTable::Instance().Find(dialog);
    // Read before DestroyWindow, which removes the record. A dialog that went without EndDialog,
    // or was stopped by a quit, gives -1.
    const INT_PTR result = record && record->ended ? record->result : -1;
    // EndDialog clears disabledOwner once it has enabled the owner, so this covers the other ways
    // out of the loop, including a record that is already gone.
    if (disableOwner && IsWindow(owner) && (!record || record->disabledOwner)) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

INT_PTR DialogBoxIndirect(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc)
{
    return DialogBoxIndirectParam(instance, dialogTemplate, owner, proc, 0);
}

// Only marks the record and hides the window. The modal loop sees the mark on its next round and
// destroys the dialog, so the procedure can finish its current message on a live window.
BOOL EndDialog(HWND dialog, INT_PTR result)
{
    DialogRecord* record = DialogTable::Instance().Find(dialog);
    if (!record) return FALSE;
    record->ended = true;
    record->result = result;
    // The owner is enabled first, so that it becomes the active window again when the dialog goes.
    if (const HWND owner = std::exchange(record->disabledOwner, nullptr); IsWindow(owner))
        EnableWindow(owner, TRUE);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// TRUE means the message has been dealt with, dispatched included, so a caller must not dispatch
// it again.
BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (!msg || !dialog || !msg->hwnd) return FALSE;
    if (msg->hwnd != dialog && DialogNavigation::DialogOf(msg->hwnd) != dialog) return FALSE;
    if (msg->message == WM_KEYDOWN) {
        const int key = static_cast<int>(msg->wParam);
        // A key that the navigation does not use falls through to the control as an ordinary key
        // press.
        if ((key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_LEFT || key == VK_UP ||
             key == VK_RIGHT || key == VK_DOWN) &&
            DialogNavigation::HandleKey(dialog, key, GetKeyState(VK_SHIFT) < 0))
            return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

// Converts in place with the units fixed at creation: with base units of 8 by 16, a right edge of
// 10 becomes 20 and a bottom of 10 becomes 20. Without a record the rectangle stays as it was.
BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    DialogRecord* record = DialogTable::Instance().Find(dialog);
    if (!record || !rect) return FALSE;
    const QSize units = record->baseUnits;
    rect->left = rect->left * units.width() / 4;
    rect->right = rect->right * units.width() / 4;
    rect->top = rect->top * units.height() / 8;
    rect->bottom = rect->bottom * units.height() / 8;
    return TRUE;
}

// A second template under the same number replaces the first.
void RegisterDialogTemplate(int id, const DialogTemplate* dialogTemplate)
{
    Templates()[id] = dialogTemplate;
}

const DialogTemplate* FindDialogTemplate(int id)
{
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second;
}

// Compares addresses, not contents: another template object under the same number takes over the
// registration.
const DialogTemplate* RegisteredDialogTemplate(int id, const DialogTemplate& dialogTemplate)
{
    if (FindDialogTemplate(id) != &dialogTemplate) RegisterDialogTemplate(id, &dialogTemplate);
    return &dialogTemplate;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    return DialogNavigation::NextTabItem(dialog, control, previous != FALSE);
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    return DialogNavigation::NextGroupItem(dialog, control, previous != FALSE);
}
