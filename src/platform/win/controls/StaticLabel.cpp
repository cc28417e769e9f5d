/*
 * Draws a static control in one of two ways: as an ordinary QLabel, or, once the window's
 * procedure has been replaced, from an image that the procedure fills. paintEvent decides between
 * them: it sends WM_PAINT while an update region is pending, and a call to PaintedByClass during
 * that send switches back to the label's own drawing. The window record is looked up from the
 * handle each time, so a missing record is an ordinary case here.
 */
#include "platform/win/controls/StaticLabel.h"

#include "platform/win/controls/ControlMouse.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowClassRecord.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QPaintEvent>
#include <QPainter>

StaticLabel::StaticLabel(HWND window, const QString& text, QWidget* parent)
    : QLabel(text, parent), window_(window)
{
    setMouseTracking(true);
}

void StaticLabel::PaintedByClass()
{
    classLook_ = true;
    // Outside the widget's own paint (UpdateWindow) the label still has to show it.
    if (!painting_) update();
}

bool StaticLabel::Subclassed() const
{
    const WindowRecord* record = WindowTable::Instance().Find(window_);
    // A window counts as subclassed when its current procedure differs from the one its class was
    // registered with; without a record or a class the answer is false.
    return record && record->windowClass && record->proc != record->windowClass->info.lpfnWndProc;
}

bool StaticLabel::OwnImage()
{
    WindowRecord* record = WindowTable::Instance().Find(window_);
    if (!record || !Subclassed()) return false;
    if (!record->ownImage) {
        // From now on invalidation, BeginPaint and GetDC work on the window's image.
        record->ownImage = true;
        // Comes before the next line, which replaces the image that this call ends the painting
        // on.
        DeviceContextTable::Instance().EndPainting(&record->backing);
        record->backing = WindowGeometry::NewBacking(size());
        // The whole widget becomes pending, so the paintEvent that made the switch goes on to send
        // WM_PAINT.
        record->update = QRegion(rect());
        record->erase = true;
    }
    return true;
}

bool StaticLabel::event(QEvent* event)
{
    const bool queue = (GetWindowLong(window_, GWL_STYLE) & SS_NOTIFY) || Subclassed();
    if (queue && ControlMouse::Queue(window_, this, event)) return true;
    return QLabel::event(event);
}

void StaticLabel::SetBreaksWords(bool breaks)
{
    breaksWords_ = breaks;
    setWordWrap(breaks);
}

void StaticLabel::FitLines()
{
    if (!breaksWords_) return;
    const QString shown = text();
    const bool oneLine =
        !shown.contains('\n') && fontMetrics().horizontalAdvance(shown) <= contentsRect().width();
    // Runs inside paintEvent, so the wrapping is set only when it has to change; setting it makes
    // the label update again. A text 80 pixels wide stays on one line in a width of 80 and wraps
    // in 79.
    if (wordWrap() == oneLine) setWordWrap(!oneLine);
}

void StaticLabel::paintEvent(QPaintEvent* event)
{
    FitLines();
    if (!OwnImage()) {
        CtlColor::Apply(window_, CTLCOLOR_STATIC, this);
        QLabel::paintEvent(event);
        return;
    }
    WindowRecord* record = WindowTable::Instance().Find(window_);
    // painting_ keeps a paint event that arrives during WM_PAINT from sending another one.
    if (!record->update.isEmpty() && !painting_) {
        painting_ = true;
        // Cleared before the send, so that afterwards it tells whether this WM_PAINT reached the
        // class procedure. With nothing pending, the last answer stays in force.
        classLook_ = false;
        SendMessage(window_, WM_PAINT, 0, 0);
        painting_ = false;
        // The procedure may have destroyed the window, so the earlier pointer must not be used
        // again.
        record = WindowTable::Instance().Find(window_);
        if (!record) return;
        // A procedure that does not paint still validates, so that paints do not repeat.
        record->update = QRegion();
    }
    if (classLook_) {
        CtlColor::Apply(window_, CTLCOLOR_STATIC, this);
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Copies the image's pixels as they are, alpha included, instead of blending them with what
    // the widget already shows.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), record->backing, event->rect());
}

void StaticLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    WindowRecord* record = WindowTable::Instance().Find(window_);
    if (record && record->ownImage) WindowGeometry::ClientResized(*record);
}
