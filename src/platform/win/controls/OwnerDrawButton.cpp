/*
 * Shows a button from its window's backing image and has the parent redraw that image when it is
 * out of date. A paint compares the present state and size with those last drawn, sends the draw
 * request if they differ or an update is pending, then copies the image to the screen.
 */
#include "platform/win/controls/OwnerDrawButton.h"

#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QPaintEvent>
#include <QPainter>

OwnerDrawButton::OwnerDrawButton(HWND window, const QString& text, QWidget* parent)
    : QPushButton(text, parent), window_(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

UINT OwnerDrawButton::State() const
{
    UINT state = 0;
    if (isDown()) state |= ODS_SELECTED;
    if (hasFocus()) state |= ODS_FOCUS;
    if (!isEnabled()) state |= ODS_DISABLED;
    return state;
}

void OwnerDrawButton::paintEvent(QPaintEvent* event)
{
    WindowRecord* record = WindowTable::Instance().Find(window_);
    if (!record) return;
    const UINT state = State();
    // Drawing into the image asks for a repaint of its own; that one only shows the image.
    if (state != drawnState_ || size() != drawnSize_ || !record->update.isEmpty()) {
        // State, size and update region are settled before the request, so the repaint that
        // drawing causes finds nothing new and does not draw again.
        drawnState_ = state;
        drawnSize_ = size();
        record->update = QRegion();
        OwnerDraw::Draw(window_, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, rect(), 0);
        // The parent's handler can destroy the window, so the record is looked up again.
        record = WindowTable::Instance().Find(window_);
        if (!record) return;
    }
    QPainter painter(this);
    // Source mode replaces the pixels, alpha included, instead of blending them over what was
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), record->backing, event->rect());
}

void OwnerDrawButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    if (WindowRecord* record = WindowTable::Instance().Find(window_)) WindowGeometry::ClientResized(*record);
}
