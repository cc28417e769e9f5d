/*
 * Sets up what the windows share: wait cursor hooks, the built-in control classes, the
 * application-wide handlers and the reaction to gaining or losing the input. The work is done
 * once, in the first call of Ensure; the flag is set before the work starts, so a call made from
 * inside it returns at once.
 */
#include "platform/win/windows/WindowLayer.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/AnimateControl.h"
#include "platform/win/controls/ButtonControl.h"
#include "platform/win/controls/ComboBoxControl.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/controls/EditControl.h"
#include "platform/win/controls/ListBoxControl.h"
#include "platform/win/controls/ProgressControl.h"
#include "platform/win/controls/ScrollBarWidget.h"
#include "platform/win/controls/StaticControl.h"
#include "platform/win/controls/TabControl.h"
#include "platform/win/controls/ToolTipControl.h"
#include "platform/win/controls/ToolTipDismissal.h"
#include "platform/win/controls/UpDownControl.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/ClickActivation.h"
#include "platform/win/windows/WindowManagerClose.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QGuiApplication>

namespace
{
// Pushes a cursor onto Qt's stack of override cursors, so each call needs its own EndWait. Without
// a QGuiApplication there is no cursor to set, and the cast gives null.
void BeginWait()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWait()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

// Replaces the top override cursor instead of pushing another, which keeps the pairs of BeginWait
// and EndWait balanced. With no override cursor set, nothing changes.
void RestoreWait()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
}
} // namespace

void WindowLayer::Ensure()
{
    static bool started = false;
    if (started) return;
    started = true;
    CWaitCursor::InstallHooks(BeginWait, EndWait, RestoreWait);
    // A client area that is a window of its own inside the caption the layer draws (NonClientFrame)
    // makes no windows of the widgets beside it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    WNDCLASS scrollBar{};
    scrollBar.lpfnWndProc = DefWindowProc;
    WindowTable::Instance().AddClass("SCROLLBAR", scrollBar, &ScrollBarWidget::Create);
    // In Win32 a window gets double-click messages only when its class has CS_DBLCLKS, so the
    // controls that need them pass it and the others keep style 0.
    const auto addControl = [](const char* name, WNDPROC proc, ControlWidgetFactory factory, UINT style = 0) {
        WNDCLASS control{};
        control.style = style;
        control.lpfnWndProc = proc;
        WindowTable::Instance().AddClass(name, control, factory);
    };
    addControl("BUTTON", &ButtonControl::Proc, &ButtonControl::Create);
    addControl("STATIC", &StaticControl::Proc, &StaticControl::Create);
    addControl("EDIT", &EditControl::Proc, &EditControl::Create);
    addControl("LISTBOX", &ListBoxControl::Proc, &ListBoxControl::Create, CS_DBLCLKS);
    addControl(TOOLTIPS_CLASS, &ToolTipControl::Proc, &ToolTipControl::Create);
    addControl("COMBOBOX", &ComboBoxControl::Proc, &ComboBoxControl::Create, CS_DBLCLKS);
    addControl(UPDOWN_CLASS, &UpDownControl::Proc, &UpDownControl::Create);
    addControl(PROGRESS_CLASS, &ProgressControl::Proc, &ProgressControl::Create);
    addControl(WC_TABCONTROL, &TabControl::Proc, &TabControl::Create, CS_DBLCLKS);
    addControl(ANIMATE_CLASS, &AnimateControl::Proc, &AnimateControl::Create);
    MessagePump::Get();
    ClickActivation::Install();
    WindowManagerClose::Install();
    ToolTipDismissal::Install();
    // The application object must exist by the first call: the flag is already set, so a later
    // call would not connect one made afterwards.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Static, so that the handler can use it after this call has returned. It starts from the
        // present state, so the first signal counts only if it brings a change.
        static bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState state) {
            const bool nowActive = state == Qt::ApplicationActive;
            // Going from active to inactive and then to hidden sends one WM_ACTIVATEAPP with
            // FALSE, since the second step changes nothing here. IsWindow is asked for each handle
            // because a handler may destroy other windows.
            if (nowActive != active) {
                active = nowActive;
                // Every top-level window hears that the program gained or lost the input.
                for (HWND window : WindowTable::Instance().All())
                    if (IsWindow(window) && !(GetWindowLong(window, GWL_STYLE) & WS_CHILD))
                        SendMessage(window, WM_ACTIVATEAPP, nowActive ? TRUE : FALSE, 0);
            }
            if (state == Qt::ApplicationActive) return;
            // The rest of the input goes elsewhere: running mouse modes end as a cancel.
            InputState::Instance().CancelModes();
            // Key releases made while another program has the input do not arrive here, so a key
            // held during the switch would otherwise still count as pressed.
            ResetKeyStates();
        });
    }
}
