#include "platform/win/WindowLayer.h"

#include "platform/win/AnimateControl.h"
#include "platform/win/ButtonControl.h"
#include "platform/win/ComboBoxControl.h"
#include "platform/win/CommonControls.h"
#include "platform/win/EditControl.h"
#include "platform/win/InputState.h"
#include "platform/win/KeyState.h"
#include "platform/win/ListBoxControl.h"
#include "platform/win/MessagePump.h"
#include "platform/win/Messages.h"
#include "platform/win/ProgressControl.h"
#include "platform/win/ScrollBarWidget.h"
#include "platform/win/StaticControl.h"
#include "platform/win/TabControl.h"
#include "platform/win/ToolTipControl.h"
#include "platform/win/UpDownControl.h"
#include "platform/win/WaitCursor.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTable.h"

#include <QGuiApplication>

namespace
{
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
    WNDCLASS scrollBar{};
    scrollBar.lpfnWndProc = DefWindowProc;
    WindowTable::Instance().AddClass("SCROLLBAR", scrollBar, &ScrollBarWidget::Create);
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
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        static bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState state) {
            const bool nowActive = state == Qt::ApplicationActive;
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
            ResetKeyStates();
        });
    }
}
