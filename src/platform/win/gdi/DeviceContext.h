#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/gdi/ScreenSurfaces.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class PrinterDevice;
class QWidget;

// A device context: where drawing goes (a window's backing image, a memory bitmap, the images of the
// windows on the screen or a printer) and the selected objects and modes. One painter stays open on the target for the context's
// life, so a paint of many small steps does not pay for a painter each time; whoever replaces or paints
// the target image otherwise ends it first (DeviceContextTable::EndPainting).
class DeviceContext
{
public:
    enum class Kind { Window, Memory, Screen, Printer };
    struct State {
        HPEN pen = nullptr;
        HBRUSH brush = nullptr;
        HFONT font = nullptr;
        HBITMAP bitmap = nullptr;
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        int bkMode = 2;
        int rop2 = 13;
        int polyFillMode = 1;
        UINT textAlign = 0;
        QPoint position;
        int mapMode = 1;
        QPoint viewportOrigin;
        QPoint windowOrigin;
        QSize viewportExtent{1, 1};
        QSize windowExtent{1, 1};
        std::optional<QRegion> clip; // device coordinates
    };

    DeviceContext(Kind kind, HWND window);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Kind kind;
    HWND window;
    State state;
    std::vector<State> saved;
    std::optional<QRegion> paintRegion; // the update region during WM_PAINT, device coordinates
    // A window context of the whole window (GetWindowDC): device (0, 0) is the window's top-left corner,
    // on the image of its frame where it has one, else on the client image, which is then the window.
    bool wholeWindow = false;
    std::unique_ptr<PrinterDevice> printer;

    // The image drawn on, and where device coordinate (0, 0) lies in it. Null when the target is gone or
    // is not an image (a printer).
    QImage* Surface(QPoint* origin) const;
    // What is drawn on: the surface, or the printer's page.
    QPaintDevice* Target(QPoint* origin) const;
    // Pixels per inch of the target.
    QSize Resolution() const;
    // Logical to device coordinates, as the mapping mode, extents and origins say.
    QTransform Mapping() const;
    QPoint ToDevice(QPoint logical) const;
    QPoint ToLogical(QPoint device) const;
    // The absolute device units per logical unit in x and in y.
    QPointF Scale() const;
    // A logical rectangle as the device rectangle it covers (normalised).
    QRect DeviceRect(const QRect& logical) const;
    std::optional<QRegion> EffectiveClip() const;
    // The selected objects, or the defaults where a handle was deleted meanwhile.
    GdiPen& Pen() const;
    GdiBrush& Brush() const;
    GdiFont& Font() const;

    // Runs one drawing step in logical coordinates, clipped, and shows the result.
    template <class Draw> bool Paint(Draw&& draw)
    {
        if (OnScreenParts([&] { Paint(draw); })) return true;
        const std::optional<QRegion> clip = EffectiveClip();
        QPainter* painter = OpenPainter(clip);
        if (!painter) return false;
        if (penLeft_) {
            painter->setPen(QPen());
            penLeft_ = false;
        }
        painter->save();
        draw(*painter);
        painter->restore();
        if (MixesAlpha()) KeepOpaque(clip ? clip->boundingRect() : QRect());
        Touched(clip ? clip->boundingRect() : QRect());
        return true;
    }
    // The same for a step that changes no more than the painter's pen, brush, font (through UseText)
    // and composition mode: it leaves the painter's state unsaved, as the most frequent steps (lines,
    // fills and labels) are small. The brush and the composition mode are put back afterwards; the pen
    // is left, as setting it is dear and every plain step sets its own (a full step starts from the
    // default pen).
    template <class Draw> bool PaintPlain(Draw&& draw)
    {
        if (OnScreenParts([&] { PaintPlain(draw); })) return true;
        const std::optional<QRegion> clip = EffectiveClip();
        QPainter* painter = OpenPainter(clip);
        if (!painter) return false;
        draw(*painter);
        if (MixesAlpha()) KeepOpaque(clip ? clip->boundingRect() : QRect());
        if (painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (painter->brush().style() != Qt::NoBrush) painter->setBrush(Qt::NoBrush);
        penLeft_ = true;
        Touched(clip ? clip->boundingRect() : QRect());
        return true;
    }
    // Sets the painter's font and a plain pen of the colour for drawing text, unless the painter has
    // them already: both are dear to set and labels of one font and colour come by the thousand.
    void UseText(QPainter& painter, const QFont& font, const QColor& color);
    // A step on a screen context runs once on the image of every shown window, at the window's place on
    // the screen and clipped to where it is seen, so that it shows on what is under it (an inversion or
    // an XOR, run again, takes itself off exactly) and nothing covers the screen. Answers false, and runs
    // nothing, for other contexts and inside such a run.
    template <class Step> bool OnScreenParts(Step&& step)
    {
        if (kind != Kind::Screen || screenPart_) return false;
        for (const ScreenSurfaces::Part& part : ScreenSurfaces::Parts()) {
            screenPart_ = &part;
            step();
            EndPainting();
        }
        screenPart_ = nullptr;
        return true;
    }
    // Qt's raster operations combine the alpha as well, which would leave see-through holes in a window's
    // image: after such a step the window's pixels in the device area (empty: all) are made opaque again.
    void KeepOpaque(const QRect& deviceArea);
    // Ends the open painter, if any; the next step opens a new one.
    void EndPainting();
    // Whether the open painter paints on that device.
    bool PaintsOn(const QPaintDevice* device) const { return painter_ && painterTarget_ == device; }

    // Asks Qt to show the changed part (an empty rectangle: everything). A context of a paint collects
    // the parts and shows them when it is released.
    void Touched(const QRect& deviceArea);

private:
    // The open painter with the clip and mapping of this step as its base state (set again only when
    // they change, as clipping is the dear part of a small step).
    QPainter* OpenPainter(const std::optional<QRegion>& clip);
    bool MixesAlpha() const;
    // The widget that shows a window context's surface: the client widget, or the frame.
    QWidget* Shown() const;
    void ShowTouched();

    std::unique_ptr<QPainter> painter_;
    const QPaintDevice* painterTarget_ = nullptr;
    const uchar* painterBits_ = nullptr;
    bool baseSet_ = false;
    // The open painter's pen was left by a plain step; its font is a copy of painterFont_ when known.
    bool penLeft_ = false;
    bool fontKnown_ = false;
    QFont painterFont_;
    QPen textPen_;
    int basePage_ = 0;
    std::optional<QRegion> baseClip_;
    struct MappingInputs {
        int mapMode;
        QPoint viewportOrigin, windowOrigin;
        QSize viewportExtent, windowExtent;
        bool operator==(const MappingInputs&) const = default;
    };
    MappingInputs baseInputs_{};
    QPoint baseOrigin_;
    QRegion touched_;
    bool touchedAll_ = false;
    // The window image a screen context draws on during OnScreenParts.
    const ScreenSurfaces::Part* screenPart_ = nullptr;
};
