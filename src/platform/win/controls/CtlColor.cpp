/*
 * Carries the Windows colour requests over to Qt palettes. Ask sends the parent a request with a
 * temporary device context and collects the colours from the context and the returned brush; Apply
 * puts them into the widget's palette. Default is the answering side, for a parent that has no
 * colours of its own. Edit and list box kinds use the window colour and the others the button
 * face, on both sides.
 */
#include "platform/win/controls/CtlColor.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"

#include <QPalette>
#include <QWidget>

namespace
{
bool WhiteKind(int kind)
{
    return kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX;
}
} // namespace

LRESULT CtlColor::Default(UINT message, WPARAM dc)
{
    const bool white = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const auto context = reinterpret_cast<HDC>(dc);
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(context, GetSysColor(white ? COLOR_WINDOW : COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(white ? COLOR_WINDOW : COLOR_BTNFACE));
}

// The background comes from the returned brush alone; a colour set with SetBkColor doesn't change
// it. Without a target or a valid brush the system colour stays.
CtlColor::Answer CtlColor::Ask(HWND control, int kind)
{
    Answer answer;
    answer.text = ToQColor(GetSysColor(COLOR_WINDOWTEXT));
    answer.background = ToQColor(GetSysColor(WhiteKind(kind) ? COLOR_WINDOW : COLOR_BTNFACE));
    const HWND target = kind == CTLCOLOR_DLG ? control : GetParent(control);
    if (!target) return answer;
    DeviceContextTable& contexts = DeviceContextTable::Instance();
    // The context starts with the default colours, so a parent that sets none leaves sensible
    // values to read back.
    const HDC dc = contexts.ForMemory();
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(WhiteKind(kind) ? COLOR_WINDOW : COLOR_BTNFACE));
    // The kinds follow the order of the messages: CTLCOLOR_STATIC is 6, and 0x0132 + 6 is
    // WM_CTLCOLORSTATIC, 0x0138.
    const auto message = static_cast<UINT>(WM_CTLCOLORMSGBOX + kind);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessage(target, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    // The colours must be read before the context is released.
    answer.text = ToQColor(GetTextColor(dc));
    answer.transparentText = GetBkMode(dc) == TRANSPARENT;
    contexts.Release(dc);
    if (brush && GdiObjectTable::Instance().Valid(brush))
        answer.background = brush->hollow ? QColor(Qt::transparent) : ToQColor(brush->color);
    return answer;
}

void CtlColor::Apply(HWND control, int kind, QWidget* widget)
{
    if (!widget) return;
    const Answer answer = Ask(control, kind);
    const QPalette::ColorRole back = WhiteKind(kind) ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole fore = WhiteKind(kind) ? QPalette::Text : QPalette::WindowText;
    QPalette palette = widget->palette();
    // A hollow brush arrives as a colour with alpha 0. The widget then isn't filled, and its
    // palette keeps the old background colour, which is why the comparison below leaves that
    // colour out.
    const bool fill = answer.background.alpha() != 0;
    if (palette.color(fore) == answer.text && (!fill || palette.color(back) == answer.background) &&
        widget->autoFillBackground() == fill)
        return;
    palette.setColor(back, fill ? answer.background : palette.color(back));
    palette.setColor(fore, answer.text);
    // Qt's button styles draw their captions with ButtonText rather than WindowText.
    if (kind == CTLCOLOR_BTN || kind == CTLCOLOR_STATIC) palette.setColor(QPalette::ButtonText, answer.text);
    widget->setPalette(palette);
    if (kind == CTLCOLOR_STATIC || kind == CTLCOLOR_BTN) widget->setAutoFillBackground(fill);
}
