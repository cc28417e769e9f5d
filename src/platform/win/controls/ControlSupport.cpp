/*
 * Shared plumbing for the controls: it hooks a widget up to the common event filter, reports to
 * the parent window, keeps the font and reads text parameters. The window's record is the state
 * that the font messages work on.
 */
#include "platform/win/controls/ControlSupport.h"

#include "platform/win/controls/ControlEventFilter.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QWidget>

void ControlSupport::Adopt(QWidget* widget, HWND)
{
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(&ControlEventFilter::Instance());
}

// SendMessage returns only after the parent has handled the notification, so the caller's state
// must be consistent before this call. The id fills the low word and the code the high word: id
// 1001 with code 1 gives 0x000103E9.
void ControlSupport::Notify(HWND control, WORD code)
{
    const HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                reinterpret_cast<LPARAM>(control));
}

bool ControlSupport::FontMessage(HWND window, UINT message, WPARAM wParam, LRESULT* result)
{
    WindowRecord* record = Record(window);
    if (!record) return false;
    if (message == WM_SETFONT) {
        auto* font = reinterpret_cast<HFONT>(wParam);
        record->font = font;
        // The handle is checked before it is dereferenced. A null or invalid font is still
        // recorded for WM_GETFONT, but the widget keeps the font it has.
        if (font && record->widget && GdiObjectTable::Instance().Valid(font))
            record->widget->setFont(font->font);
        *result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        *result = reinterpret_cast<LRESULT>(record->font);
        return true;
    }
    return false;
}

WindowRecord* ControlSupport::Record(HWND window)
{
    return WindowTable::Instance().Find(window);
}

// Returns a copy, so the result outlives the caller's buffer; a null pointer counts as empty text.
std::string ControlSupport::Text(LPARAM text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}
