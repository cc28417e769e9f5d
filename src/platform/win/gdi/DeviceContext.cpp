/*
 * Lets drawing calls paint on whatever a device context stands for: a window's image, a memory
 * bitmap, a part of the screen or a printer page. Target picks the surface and its offset, Mapping
 * converts logical to device coordinates, and OpenPainter joins both with a clip, keeping the
 * painter and its set-up for the next call. Touched then tells the widget on show which device
 * area changed, at once or, while a paint region is set, gathered until ShowTouched. EndPainting
 * drops the painter and all that was remembered about it.
 */
#include "platform/win/gdi/DeviceContext.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/gdi/PrinterDevice.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/WindowTable.h"

#include <cmath>
#include <cstdint>

DeviceContext::DeviceContext(Kind kind, HWND window) : kind(kind), window(window)
{
    GdiObjectTable& objects = GdiObjectTable::Instance();
    state.pen = objects.DefaultPen();
    state.brush = objects.DefaultBrush();
    state.font = objects.DefaultFont();
    if (kind == Kind::Memory) state.bitmap = objects.DefaultBitmap();
}

DeviceContext::~DeviceContext()
{
    // The painter lets go of the image before the widget is asked to repaint from it.
    EndPainting();
    ShowTouched();
}

// Answers the image to draw on, or null when there are no pixels. The origin is what must be added
// to device coordinates to reach image coordinates: a see-through window at (10, 20) inside
// another at (5, 5) gets (15, 25).
QImage* DeviceContext::Surface(QPoint* origin) const
{
    *origin = QPoint();
    switch (kind) {
    case Kind::Window: {
        WindowTable& table = WindowTable::Instance();
        WindowRecord* record = table.Find(window);
        // A see-through window draws on the first window under it that has pixels.
        while (record && record->seeThrough && record->widget) {
            WindowRecord* parent = table.Find(record->parent);
            if (!parent || !parent->widget) return nullptr;
            *origin += record->widget->mapTo(parent->widget, QPoint(0, 0));
            record = parent;
        }
        if (!record || !record->ownImage) return nullptr;
        // A context for the whole window draws on the frame's image where there is one, else on
        // the client backing.
        if (QImage* frame = wholeWindow ? NonClientFrame::Image(*record) : nullptr) return frame;
        return &record->backing;
    }
    case Kind::Memory:
        return GdiObjectTable::Instance().Valid(state.bitmap) ? &state.bitmap->image : nullptr;
    case Kind::Screen:
        // A screen context has pixels only through a screen part. Its origin is negated: with the
        // part at (100, 50), screen point (120, 60) is image pixel (20, 10).
        if (!screenPart_) return nullptr;
        *origin = -screenPart_->origin;
        return screenPart_->image;
    case Kind::Printer:
        return nullptr;
    }
    return nullptr;
}

// Only the printer yields something other than a QImage; OpenPainter's cast relies on that.
QPaintDevice* DeviceContext::Target(QPoint* origin) const
{
    if (kind == Kind::Printer) {
        *origin = QPoint();
        return printer ? printer->Page() : nullptr;
    }
    return Surface(origin);
}

QSize DeviceContext::Resolution() const
{
    if (kind == Kind::Printer && printer) return printer->Resolution();
    return QSize(96, 96);
}

QTransform DeviceContext::Mapping() const
{
    // Mode 1 is a plain shift that ignores the extents.
    if (state.mapMode == 1) {
        const QPoint shift = state.viewportOrigin - state.windowOrigin;
        return QTransform::fromTranslate(shift.x(), shift.y());
    }
    // Needs non-zero window extents. With extents 200 over 100, window origin 10 and viewport
    // origin 5, the scale is 2 and the offset 5 - 20 = -15, so logical 30 becomes 45.
    const double sx = static_cast<double>(state.viewportExtent.width()) / state.windowExtent.width();
    const double sy = static_cast<double>(state.viewportExtent.height()) / state.windowExtent.height();
    return QTransform(sx, 0, 0, sy, state.viewportOrigin.x() - state.windowOrigin.x() * sx,
                      state.viewportOrigin.y() - state.windowOrigin.y() * sy);
}

QPoint DeviceContext::ToDevice(QPoint logical) const
{
    if (state.mapMode == 1) return logical - state.windowOrigin + state.viewportOrigin;
    const QPointF p = Mapping().map(QPointF(logical));
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

QPoint DeviceContext::ToLogical(QPoint device) const
{
    if (state.mapMode == 1) return device + state.windowOrigin - state.viewportOrigin;
    // Rounding means that a round trip need not return the same point: at scale 0.5, logical 3
    // maps to 1.5, rounds to 2 and comes back as 4.
    const QPointF p = Mapping().inverted().map(QPointF(device));
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

QPointF DeviceContext::Scale() const
{
    // Absolute values, so that a mirrored axis still gives a positive size.
    return QPointF(
        std::abs(static_cast<double>(state.viewportExtent.width()) / state.windowExtent.width()),
        std::abs(static_cast<double>(state.viewportExtent.height()) / state.windowExtent.height()));
}

QRect DeviceContext::DeviceRect(const QRect& logical) const
{
    const QPoint a = ToDevice(logical.topLeft());
    // Adds the width instead of using QRect::right(), which is one less. At scale 2, left 10 and
    // width 5 give 20 to 30, a width of 10. A negative scale swaps the corners, which the min and
    // abs below put right.
    const QPoint b = ToDevice(QPoint(logical.left() + logical.width(), logical.top() + logical.height()));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
}

// No value means no clipping, while an empty region lets nothing through. Each limit that applies
// is intersected with the ones before it, in device coordinates.
std::optional<QRegion> DeviceContext::EffectiveClip() const
{
    std::optional<QRegion> clip = state.clip;
    if (paintRegion) clip = clip ? *paintRegion & *clip : *paintRegion;
    // The image of a see-through window is its parent's, which reaches beyond the window.
    if (kind == Kind::Window)
        if (const WindowRecord* record = WindowTable::Instance().Find(window);
            record && record->seeThrough && record->widget) {
            const QRect own(QPoint(0, 0), record->widget->size());
            clip = clip ? *clip & own : QRegion(own);
        }
    // On the screen, a window's image takes only what is drawn where the window is seen.
    if (kind == Kind::Screen && screenPart_) clip = clip ? *clip & screenPart_->seen : screenPart_->seen;
    return clip;
}

GdiPen& DeviceContext::Pen() const
{
    GdiObjectTable& objects = GdiObjectTable::Instance();
    // A pen that the table does not accept as valid is replaced by the default for this call; the
    // selection in the state stays as it was. Brush and Font do the same.
    return *(objects.Valid(state.pen) ? state.pen : objects.DefaultPen());
}

GdiBrush& DeviceContext::Brush() const
{
    GdiObjectTable& objects = GdiObjectTable::Instance();
    return *(objects.Valid(state.brush) ? state.brush : objects.DefaultBrush());
}

GdiFont& DeviceContext::Font() const
{
    GdiObjectTable& objects = GdiObjectTable::Instance();
    return *(objects.Valid(state.font) ? state.font : objects.DefaultFont());
}

// Returns a borrowed painter that stays open for later calls, or null when there is nothing to
// draw on. Callers must not end or delete it.
QPainter* DeviceContext::OpenPainter(const std::optional<QRegion>& clip)
{
    QPoint origin;
    QPaintDevice* target = Target(&origin);
    QPainter* painter = nullptr;
    QTransform deviceBase;
    int page = 0;
    if (kind == Kind::Printer) {
        // The printer's painter lives from its first page to the end of the document.
        painter = printer ? printer->Painter() : nullptr;
        if (!painter) return nullptr;
        deviceBase = printer->BaseTransform();
        page = printer->PagesStarted();
    } else {
        auto* image = static_cast<QImage*>(target);
        if (!image || image->isNull()) {
            EndPainting();
            return nullptr;
        }
        // A target replaced behind the context's back (another bitmap selected) gets a new painter.
        if (painter_ && (painterTarget_ != image || painterBits_ != image->constBits())) EndPainting();
        if (!painter_) {
            // An image takes one active painter at a time, so another context's painter on it has
            // to end first.
            DeviceContextTable::Instance().EndPainting(image, this);
            painter_ = std::make_unique<QPainter>(image);
            painterTarget_ = image;
            // One QImage can get new pixels while its own address stays the same, so both
            // addresses are remembered. constBits() reads without detaching a shared image.
            painterBits_ = image->constBits();
            baseSet_ = false;
        }
        painter = painter_.get();
    }
    // The mapping is set again only when what it is made of changed: the common step keeps it.
    const MappingInputs inputs{state.mapMode, state.viewportOrigin, state.windowOrigin, state.viewportExtent,
                               state.windowExtent};
    // Whatever else the set-up below comes to depend on must be compared here too, or an outdated
    // transform or clip stays in force.
    if (baseSet_ && basePage_ == page && baseOrigin_ == origin && baseInputs_ == inputs && baseClip_ == clip)
        return painter;
    const QTransform mapping = Mapping();
    // A new page or painter starts from the painter's defaults.
    if (!baseSet_ || basePage_ != page) {
        fontKnown_ = false;
        penLeft_ = false;
    }
    // The order counts: the clip is set after the base and the origin but before the mapping, so
    // its region is read in device units. The mapping is then combined on top and applies to
    // logical points first.
    painter->setTransform(deviceBase);
    painter->translate(origin);
    // The region replaces the painter's clip: a region set after clipping was switched off is not
    // applied by the raster engine, so that drawing would reach beyond an earlier clip.
    if (clip)
        painter->setClipRegion(*clip);
    else
        painter->setClipping(false);
    painter->setTransform(mapping, true);
    basePage_ = page;
    baseSet_ = true;
    baseOrigin_ = origin;
    baseInputs_ = inputs;
    baseClip_ = clip;
    return painter;
}

bool DeviceContext::MixesAlpha() const
{
    return state.rop2 == R2_NOT || state.rop2 == R2_XORPEN;
}

void DeviceContext::KeepOpaque(const QRect& deviceArea)
{
    // Only images shown in windows are forced opaque; memory bitmaps keep their alpha.
    if (kind != Kind::Window && !(kind == Kind::Screen && screenPart_)) return;
    QPoint origin;
    QImage* image = Surface(&origin);
    if (!image || image->isNull()) return;
    // An empty area stands for the whole image. The intersection keeps the raw writes below within
    // the pixels, and with no overlap the loops don't run.
    const QRect area = deviceArea.isEmpty() ? image->rect() : deviceArea.translated(origin) & image->rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Treats a pixel as 32 bits with alpha in the top byte: 0x00336699 becomes 0xFF336699.
        auto* line = reinterpret_cast<std::uint32_t*>(image->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            line[x] |= 0xFF000000u;
    }
}

QWidget* DeviceContext::Shown() const
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record) return nullptr;
    // Follows the same choice as Surface, so the widget that repaints is the one whose image was
    // drawn on.
    if (wholeWindow && NonClientFrame::Image(*record)) return record->frame.data();
    return record->widget.data();
}

void DeviceContext::UseText(QPainter& painter, const QFont& font, const QColor& color)
{
    // isCopyOf checks for shared data, not equal values, which is cheap; an equal font built
    // separately is merely set again.
    if (!fontKnown_ || !painterFont_.isCopyOf(font)) {
        painter.setFont(font);
        painterFont_ = font;
        fontKnown_ = true;
    }
    if (textPen_.color() != color || textPen_.style() != Qt::SolidLine) textPen_ = QPen(color);
    // Equal to the painter's pen when it is still the copy set last time: nothing to do then.
    painter.setPen(textPen_);
}

void DeviceContext::EndPainting()
{
    // Clearing baseSet_ makes the next OpenPainter redo the transform and clip. A printer's
    // painter is not held here and stays open.
    if (painter_) painter_->end();
    painter_.reset();
    baseSet_ = false;
    fontKnown_ = false;
    penLeft_ = false;
    painterTarget_ = nullptr;
    painterBits_ = nullptr;
}

void DeviceContext::Touched(const QRect& deviceArea)
{
    // While a paint region is set, areas are only gathered, and ShowTouched asks for one update.
    // An empty area means everything.
    if (kind == Kind::Window && paintRegion) {
        if (deviceArea.isEmpty())
            touchedAll_ = true;
        else
            touched_ += deviceArea;
        return;
    }
    if (kind == Kind::Window) {
        QWidget* shown = Shown();
        if (!shown) return;
        if (deviceArea.isEmpty())
            shown->update();
        else
            shown->update(deviceArea);
    } else if (kind == Kind::Screen && screenPart_) {
        // The area is in screen coordinates and is shifted into the shown widget's own.
        const QRect area = deviceArea.isEmpty() ? screenPart_->seen.boundingRect() : deviceArea;
        screenPart_->shown->update(area.translated(-screenPart_->origin));
    }
}

void DeviceContext::ShowTouched()
{
    // The gathered area is cleared even when no widget is left to update, so a second call does
    // nothing.
    if (!touchedAll_ && touched_.isEmpty()) return;
    if (QWidget* shown = Shown()) {
        if (touchedAll_)
            shown->update();
        else
            shown->update(touched_);
    }
    touched_ = QRegion();
    touchedAll_ = false;
}
