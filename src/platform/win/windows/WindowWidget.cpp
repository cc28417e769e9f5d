/*
 * Turns the Qt events of one window into input and messages of the layer, and paints the window
 * from its record's backing image. Mouse and key events become RawInput entries in the message
 * queue, followed by a scheduled drain, while focus changes and WM_PAINT are sent at once. The
 * widget holds only the handle and looks the record up when it needs it, because the window can be
 * gone by then.
 */
#include "platform/win/windows/WindowWidget.h"

#include "platform/win/windows/ActivationFocus.h"
#include "platform/win/windows/Caret.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/QtKeys.h"
#include "platform/win/windows/WidgetEventGuard.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

WindowWidget::WindowWidget(HWND window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), window_(window)
{
    // With these two attributes Qt fills in no background before paintEvent, which copies finished
    // pixels over the area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt would report moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

bool WindowWidget::event(QEvent* event)
{
    WidgetEventGuard guard(this);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // True means the event was queued and ends here. False, for a button or key the layer has
        // no code for, lets QWidget handle it.
        if (QueueMouse(event)) return true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (QueueKey(event)) return true;
        break;
    case QEvent::FocusIn: {
        const WidgetEventGuard::FocusMove moving;
        InputState& in = InputState::Instance();
        // Nothing is sent when this window already counts as focused. Otherwise the new focus is
        // stored first, so a handler that reads it sees the new window; then the loser is told who
        // gains the focus, and the gainer who lost it.
        if (in.focus != window_) {
            const HWND previous = in.focus;
            in.focus = window_;
            if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window_), 0);
            SendMessage(window_, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        }
        return true;
    }
    case QEvent::WindowActivate: {
        const WidgetEventGuard::FocusMove moving;
        // The next z-order number is higher than those given before, which puts the window first
        // where the tracked order is used for stacking.
        if (WindowRecord* record = WindowTable::Instance().Find(window_))
            record->zOrder = WindowTable::Instance().NextZOrder();
        // Qt passes an activation on to child widgets too, so only the top-level one takes the
        // focus. The case ends in break, not return, because QWidget::event does that passing on.
        if (isWindow()) TakeFocusOnActivation(this, window_);
        break;
    }
    default: break;
    }
    return QWidget::event(event);
}

bool WindowWidget::QueueMouse(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    RawInput input;
    input.window = window_;
    switch (event->type()) {
    case QEvent::MouseButtonPress: input.kind = RawInput::Kind::ButtonDown; break;
    case QEvent::MouseButtonRelease: input.kind = RawInput::Kind::ButtonUp; break;
    case QEvent::MouseButtonDblClick: input.kind = RawInput::Kind::DoubleClick; break;
    default: input.kind = RawInput::Kind::MouseMove; break;
    }
    // A move has no button of its own. For the others, a button beyond these three is refused
    // before anything is queued.
    if (input.kind != RawInput::Kind::MouseMove) {
        switch (mouse->button()) {
        case Qt::LeftButton: input.button = 0; break;
        case Qt::RightButton: input.button = 1; break;
        case Qt::MiddleButton: input.button = 2; break;
        default: return false;
        }
    }
    const Qt::KeyboardModifiers modifiers = mouse->modifiers();
    input.shift = modifiers & Qt::ShiftModifier;
    input.control = modifiers & Qt::ControlModifier;
    input.alt = modifiers & Qt::AltModifier;
    // The widget maps its own position: a queued event may carry a stale global position.
    input.global = mapToGlobal(mouse->position()).toPoint();
    // A move Qt makes up itself (a window shown or hidden under the pointer) says the pointer is still
    // where it was: where the program last saw it, not where Qt last heard of it.
    const InputState& in = InputState::Instance();
    const bool madeUp = mouse->source() == Qt::MouseEventSynthesizedByQt;
    if (input.kind == RawInput::Kind::MouseMove && madeUp && in.cursorKnown) input.global = in.cursor;
    input.time = static_cast<DWORD>(mouse->timestamp());
    if (input.kind == RawInput::Kind::DoubleClick)
        MessageQueue::Instance().PushDoubleClick(input);
    else
        MessageQueue::Instance().PushInput(input);
    // The window procedure is not called from here; the drain is scheduled after the push, when
    // the entry is already in the queue.
    MessagePump::ScheduleDrain();
    return true;
}

bool WindowWidget::QueueKey(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    RawInput input;
    input.window = window_;
    input.kind = event->type() == QEvent::KeyPress ? RawInput::Kind::KeyDown : RawInput::Kind::KeyUp;
    input.key = VirtualKeyFromQt(key->key());
    // Zero stands for a key without a virtual key code, which is left to Qt.
    if (input.key == 0) return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    input.shift = modifiers & Qt::ShiftModifier;
    input.control = modifiers & Qt::ControlModifier;
    input.alt = modifiers & Qt::AltModifier;
    // A modifier key's own event reports the modifier state after it.
    if (input.key == 0x10) input.shift = input.kind == RawInput::Kind::KeyDown;
    // Control and Alt follow the same rule: a press reports the modifier as down and a release as
    // up, whatever Qt's modifiers say.
    if (input.key == 0x11) input.control = input.kind == RawInput::Kind::KeyDown;
    if (input.key == 0x12) input.alt = input.kind == RawInput::Kind::KeyDown;
    input.repeat = key->isAutoRepeat();
    input.text = key->text();
    input.time = static_cast<DWORD>(key->timestamp());
    MessageQueue::Instance().PushInput(input);
    MessagePump::ScheduleDrain();
    return true;
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    WindowRecord* record = WindowTable::Instance().Find(window_);
    // A see-through window has its drawing on the parent's image, so there is nothing of its own
    // to copy.
    if (!record || record->seeThrough) return;
    // The flag stops a paint event that arrives while WM_PAINT is being handled from sending a
    // second one; it just copies the image as it stands.
    if (!record->update.isEmpty() && !painting_) {
        painting_ = true;
        SendMessage(window_, WM_PAINT, 0, 0);
        painting_ = false;
        // The handler may have destroyed the window, so the record found before the message can't
        // be used any more.
        record = WindowTable::Instance().Find(window_);
        if (!record) return;
        // A window procedure that does not paint still validates, so that paints do not repeat.
        record->update = QRegion();
    }
    QPainter painter(this);
    // Source mode replaces the pixels, alpha included, instead of blending them with what was
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    painter.drawImage(area, record->backing, area);
    // The caret goes on last, on the widget's painter, so it lies over the image and leaves the
    // backing unchanged.
    Caret::PaintOver(window_, painter);
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt can resize the widget while the table has no record for it; then there is nothing to
    // tell.
    if (WindowRecord* record = WindowTable::Instance().Find(window_)) WindowGeometry::ClientResized(*record);
}

void WindowWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A top-level window moved by the user or the window manager; a child moves only through the layer.
    if (!isWindow()) return;
    if (WindowRecord* record = WindowTable::Instance().Find(window_)) WindowGeometry::ClientMoved(*record);
}
