/*
 * Turns a widget's new size or place into WM_SIZE, WM_MOVE and a fitting backing image, and
 * converts between the program's rectangle and that of the outer widget. The record holds the last
 * size and position sent; each is stored before SendMessage, so a handler that leads back here
 * with the same value sends nothing more.
 */
#include "platform/win/windows/WindowGeometry.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowCaption.h"
#include "platform/win/windows/WindowClassRecord.h"
#include "platform/win/windows/WindowTable.h"

#include <QPainter>

void WindowGeometry::ClientMoved(WindowRecord& record)
{
    if (!record.widget) return;
    QPoint at = record.widget->mapToGlobal(QPoint(0, 0));
    // A child whose client area starts at global (130, 90), in a parent whose client area starts
    // at (100, 50), reports (30, 40).
    if (record.style & WS_CHILD)
        if (WindowRecord* parent = WindowTable::Instance().Find(record.parent); parent && parent->widget)
            at -= parent->widget->mapToGlobal(QPoint(0, 0));
    if (record.sentPosition == at) return;
    record.sentPosition = at;
    SendMessage(record.handle, WM_MOVE, 0, MAKELPARAM(at.x(), at.y()));
}

QImage WindowGeometry::NewBacking(QSize size)
{
    // An empty client area still gets a 1 by 1 image, because a QImage without pixels is null and
    // cannot be painted on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(ToQColor(GetSysColor(COLOR_WINDOW)));
    return image;
}

QWidget* WindowGeometry::Outer(const WindowRecord& record)
{
    return record.frame ? record.frame.data() : record.widget.data();
}

QRect WindowGeometry::Placed(const WindowRecord& record)
{
    const QWidget* outer = Outer(record);
    return outer ? outer->geometry().marginsRemoved(NonClientFrame::CaptionMargins(record)) : QRect();
}

void WindowGeometry::Place(WindowRecord& record, const QRect& rect)
{
    QWidget* outer = Outer(record);
    if (!outer) return;
    // Adds the margins that Placed removes, so the two undo each other. With a top margin of 20
    // and no others, 200 by 100 at (10, 50) becomes 200 by 120 at (10, 30).
    const QRect placed = rect.marginsAdded(NonClientFrame::CaptionMargins(record));
    const bool fixed = outer->isWindow() && WindowCaption::Captioned(record.style, record.parent) &&
                       !WindowCaption::Sizable(record.style);
    // The fixed size of an earlier call would hold setGeometry to the old size, so the limits are
    // opened first and closed again afterwards.
    if (fixed) {
        outer->setMinimumSize(0, 0);
        outer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    outer->setGeometry(placed);
    if (fixed) outer->setFixedSize(placed.size());
}

void WindowGeometry::ClientResized(WindowRecord& record)
{
    if (!record.widget) return;
    const QSize size = record.widget->size();
    if (size == record.sentSize) return;
    // Before the first size is sent the old area counts as empty, so the whole client area is
    // uncovered.
    const QSize old = record.sentSize.isValid() ? record.sentSize : QSize(0, 0);
    record.sentSize = size;
    if (record.ownImage) {
        QImage image = NewBacking(size);
        if (!record.backing.isNull()) {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, record.backing);
        }
        DeviceContextTable::Instance().EndPainting(&record.backing);
        record.backing = image;
        const QRect all(QPoint(0, 0), size);
        const UINT classStyle = record.windowClass ? record.windowClass->info.style : 0;
        // Growing from 100 by 50 to 120 by 50 adds only the strip from x 100 to 119. Shrinking
        // adds nothing, and the intersection drops pending parts beyond the new edge.
        if (classStyle & (CS_HREDRAW | CS_VREDRAW))
            record.update = QRegion(all);
        else
            record.update = (record.update + QRegion(all).subtracted(QRegion(QRect(QPoint(0, 0), old)))) & all;
        if (!record.update.isEmpty()) record.widget->update(record.update);
    }
    SendMessage(record.handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.width(), size.height()));
}
