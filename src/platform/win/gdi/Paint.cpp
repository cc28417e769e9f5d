/*
 * Tracks which parts of a window need painting and runs the paint cycle. InvalidateRect gathers
 * areas in the window record's update region, UpdateWindow sends WM_PAINT while that region is not
 * empty, and BeginPaint takes the region over and hands out a device context for it. ScrollWindow
 * shifts the backing image and keeps the region in step with the moved pixels.
 */
#include "platform/win/gdi/Paint.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QPainter>

namespace {
QRect ClientArea(const WindowRecord& record)
{
    return record.widget ? QRect(QPoint(0, 0), record.widget->size()) : QRect();
}
} // namespace

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    WindowTable& table = WindowTable::Instance();
    // A null window invalidates the whole client area of all windows in the table.
    if (!window) {
        for (HWND each : table.All()) InvalidateRect(each, nullptr, erase);
        return TRUE;
    }
    WindowRecord* record = table.Find(window);
    if (!record || !record->widget) return FALSE;
    const QRect area = rect ? ToQRect(*rect) & ClientArea(*record) : ClientArea(*record);
    // A widget without its own image is repainted whole by Qt; no update region is recorded for
    // it.
    if (!record->ownImage) {
        record->widget->update();
        return TRUE;
    }
    if (area.isEmpty()) return TRUE;
    record->update += area;
    // The flag is only ever set here, so a later call without erase does not cancel an earlier
    // request; BeginPaint clears it.
    if (erase) record->erase = true;
    record->widget->update(area);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return FALSE;
    if (rect)
        record->update -= ToQRect(*rect);
    else
        record->update = QRegion();
    return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return FALSE;
    // With nothing pending the caller gets an empty rectangle and the answer FALSE.
    if (rect) *rect = ToRECT(record->update.boundingRect());
    return !record->update.isEmpty();
}

BOOL UpdateWindow(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return FALSE;
    // The message is sent directly, so painting is done before this returns.
    if (!record->update.isEmpty()) SendMessage(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL ScrollWindow(HWND window, int dx, int dy, const RECT* scrollRect, const RECT* clipRect)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget || !record->ownImage) return FALSE;
    const QRect client = ClientArea(*record);
    const QRect source = scrollRect ? ToQRect(*scrollRect) & client : client;
    const QRect clip = clipRect ? ToQRect(*clipRect) & client : client;
    const QPoint shift(dx, dy);
    const QRect target = source.translated(shift) & clip;
    if (!target.isEmpty()) {
        // QPainter allows one active painter per image, so any painting still open on the backing
        // has to end first.
        DeviceContextTable::Instance().EndPainting(&record->backing);
        // A separate copy is needed because source and target usually overlap.
        const QImage moved = record->backing.copy(source);
        QPainter painter(&record->backing);
        // Source mode replaces the old pixels; blending would let them show through transparent
        // ones.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipRect(target);
        painter.drawImage(source.topLeft() + shift, moved);
    }
    // What was waiting to be painted inside the scrolled area moves with it.
    const QRegion pending = record->update & source;
    record->update = (record->update - pending) + (pending.translated(shift) & clip);
    // Adds the strip the move uncovered. In a client 100 high scrolled whole by dy = -10, the
    // pixels land on rows 0 to 89 and rows 90 to 99 become pending; an area that waited at rows 50
    // to 59 now waits at 40 to 49.
    record->update += QRegion(source & clip) - QRegion(source.translated(shift));
    // Child windows move along only when the whole client area scrolls.
    if (!scrollRect && !clipRect) {
        for (HWND child : WindowTable::Instance().Children(window)) {
            WindowRecord* c = WindowTable::Instance().Find(child);
            if (QWidget* outer = c ? WindowGeometry::Outer(*c) : nullptr) outer->move(outer->pos() + shift);
        }
    }
    record->widget->update(source | clip);
    return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !paint) return nullptr;
    const QRegion region = record->update;
    const bool erase = record->erase;
    // Cleared before any message is sent, so what the handlers invalidate while painting stays
    // pending for the next cycle.
    record->update = QRegion();
    record->erase = false;
    *paint = PAINTSTRUCT{};
    paint->rcPaint = ToRECT(region.boundingRect());
    HDC dc = DeviceContextTable::Instance().ForWindow(window, &region);
    paint->hdc = dc;
    // fErase ends up TRUE when the WM_ERASEBKGND handler answers zero, which leaves the erasing to
    // the caller.
    paint->fErase = erase ? !SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) : FALSE;
    return dc;
}

// The update region is not touched here, since BeginPaint has already emptied it.
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    if (!paint) return FALSE;
    return ReleaseDC(window, paint->hdc);
}
