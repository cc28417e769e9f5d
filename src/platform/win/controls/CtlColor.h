#pragma once

#include "platform/win/base/WinTypes.h"

#include <QColor>

class QWidget;

// The colour requests of the standard controls: before a control paints, its parent (for dialogs, the
// dialog itself) is asked with WM_CTLCOLOR* for the background brush and the text colour.
inline constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136;
inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr int CTLCOLOR_MSGBOX = 0;
inline constexpr int CTLCOLOR_EDIT = 1;
inline constexpr int CTLCOLOR_LISTBOX = 2;
inline constexpr int CTLCOLOR_BTN = 3;
inline constexpr int CTLCOLOR_DLG = 4;
inline constexpr int CTLCOLOR_SCROLLBAR = 5;
inline constexpr int CTLCOLOR_STATIC = 6;

class CtlColor
{
public:
    struct Answer {
        QColor text;
        QColor background; // transparent for a hollow brush
        bool transparentText = false;
    };
    // Asks the parent for the colours of a control of the given kind.
    static Answer Ask(HWND control, int kind);
    static QColor Background(HWND control, int kind) { return Ask(control, kind).background; }
    // Gives the widget the answer's colours (only when they changed, so painting does not repeat).
    static void Apply(HWND control, int kind, QWidget* widget);
    // What the default window procedure answers: sets the device context's colours, answers the brush.
    static LRESULT Default(UINT message, WPARAM dc);
};
