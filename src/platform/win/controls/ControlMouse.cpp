/*
 * Turns a Qt mouse event into a RawInput record, pushes it to the message queue and schedules a
 * drain, so the window gets it as a message later and not within the Qt event. Events that don't
 * fit are refused before anything is queued, and the caller can then treat them in its own way.
 */
#include "platform/win/controls/ControlMouse.h"

#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/RawInput.h"

#include <QMouseEvent>
#include <QWidget>

bool ControlMouse::Queue(HWND window, const QWidget* widget, QEvent* event)
{
    RawInput input;
    input.window = window;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        input.kind = RawInput::Kind::ButtonDown;
        break;
    case QEvent::MouseButtonRelease:
        input.kind = RawInput::Kind::ButtonUp;
        break;
    case QEvent::MouseButtonDblClick:
        input.kind = RawInput::Kind::DoubleClick;
        break;
    case QEvent::MouseMove:
        input.kind = RawInput::Kind::MouseMove;
        break;
    default:
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A move has no button of its own in Qt (button() is NoButton), so the switch would refuse it.
    if (input.kind != RawInput::Kind::MouseMove) {
        switch (mouse->button()) {
        case Qt::LeftButton:
            input.button = 0;
            break;
        case Qt::RightButton:
            input.button = 1;
            break;
        case Qt::MiddleButton:
            input.button = 2;
            break;
        default:
            return false;
        }
    }
    const Qt::KeyboardModifiers modifiers = mouse->modifiers();
    input.shift = modifiers & Qt::ShiftModifier;
    input.control = modifiers & Qt::ControlModifier;
    input.alt = modifiers & Qt::AltModifier;
    // The position is relative to the widget, which must therefore be the one that received the
    // event.
    input.global = widget->mapToGlobal(mouse->position()).toPoint();
    // Qt's longer timestamp is cut to 32 bits; counted in milliseconds it starts again after about
    // 49.7 days.
    input.time = static_cast<DWORD>(mouse->timestamp());
    if (input.kind == RawInput::Kind::DoubleClick)
        MessageQueue::Instance().PushDoubleClick(input);
    else
        MessageQueue::Instance().PushInput(input);
    MessagePump::ScheduleDrain();
    return true;
}
