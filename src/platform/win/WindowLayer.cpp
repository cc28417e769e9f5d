#include "platform/win/WindowLayer.h"

#include "platform/win/InputState.h"
#include "platform/win/KeyState.h"
#include "platform/win/MessagePump.h"
#include "platform/win/ButtonControl.h"
#include "platform/win/EditControl.h"
#include "platform/win/ListBoxControl.h"
#include "platform/win/ScrollBarWidget.h"
#include "platform/win/StaticControl.h"
#include "platform/win/WaitCursor.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTable.h"

#include <QGuiApplication>

namespace {
void BeginWait()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWait()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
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
    const auto addControl = [](const char* name, WNDPROC proc, ControlWidgetFactory factory) {
        WNDCLASS control{};
        control.lpfnWndProc = proc;
        WindowTable::Instance().AddClass(name, control, factory);
    };
    addControl("BUTTON", &ButtonControl::Proc, &ButtonControl::Create);
    addControl("STATIC", &StaticControl::Proc, &StaticControl::Create);
    addControl("EDIT", &EditControl::Proc, &EditControl::Create);
    addControl("LISTBOX", &ListBoxControl::Proc, &ListBoxControl::Create);
    MessagePump::Get();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) return;
            // The rest of the input goes elsewhere: running mouse modes end as a cancel.
            InputState::Instance().CancelModes();
            ResetKeyStates();
        });
    }
}
