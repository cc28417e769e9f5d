#include "platform/win/gdi/ScreenSurfaces.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/WindowStack.h"
#include "platform/win/windows/WindowTable.h"

#include <QPainter>

namespace
{
QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The image a widget shows, if it is one of the layer's: a window's client image, or its frame's.
bool SurfaceOf(QWidget* widget, ScreenSurfaces::Part* part)
{
    WindowTable& table = WindowTable::Instance();
    if (WindowRecord* record = table.FromWidget(widget);
        record && record->widget == widget && record->ownImage && !record->backing.isNull()) {
        part->window = record->handle;
        part->image = &record->backing;
        return true;
    }
    if (qobject_cast<NonClientFrame*>(widget))
        if (HWND owner = NonClientFrame::Owner(widget))
            if (WindowRecord* record = table.Find(owner))
                if (QImage* frame = NonClientFrame::Image(*record); frame && !frame->isNull()) {
                    part->window = owner;
                    part->image = frame;
                    return true;
                }
    return false;
}

// Shares out the region where a widget is seen among its children, topmost first, and what is left
// to the widget itself. A see-through child takes nothing: what lies under it shows through.
void ShareOut(QWidget* widget, QRegion available, std::vector<ScreenSurfaces::Part>& parts)
{
    const QObjectList& children = widget->children();
    for (auto it = children.rbegin(); it != children.rend() && !available.isEmpty(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (!child || child->isWindow() || !child->isVisible()) continue;
        if (const WindowRecord* record = WindowTable::Instance().FromWidget(child); record && record->seeThrough)
            continue;
        const QRegion taken = available & OnScreen(child);
        if (taken.isEmpty()) continue;
        ShareOut(child, taken, parts);
        available -= taken;
    }
    ScreenSurfaces::Part part;
    if (available.isEmpty() || !SurfaceOf(widget, &part)) return;
    part.origin = widget->mapToGlobal(QPoint(0, 0));
    part.seen = available;
    part.shown = widget;
    parts.push_back(part);
}
} // namespace

std::vector<ScreenSurfaces::Part> ScreenSurfaces::Parts()
{
    std::vector<Part> parts;
    QRegion covered;
    for (QWidget* top : WindowStack::TopLevels()) {
        const QRect area = OnScreen(top);
        ShareOut(top, QRegion(area) - covered, parts);
        covered += area;
    }
    return parts;
}

QImage ScreenSurfaces::Read(const QRect& screenArea)
{
    QImage pixels(screenArea.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::black);
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Part& part : Parts()) {
        const QRegion seen = part.seen & screenArea;
        if (seen.isEmpty()) continue;
        // Open painters on the image may hold drawing not yet in its pixels.
        DeviceContextTable::Instance().EndPainting(part.image);
        painter.setClipRegion(seen.translated(-screenArea.topLeft()));
        painter.drawImage(part.origin - screenArea.topLeft(), *part.image);
    }
    return pixels;
}
