#pragma once

#include "platform/win/GdiObject.h"
#include "platform/win/WinTypes.h"

#include <QPainter>
#include <QPoint>
#include <QRegion>

#include <optional>
#include <vector>

// A device context: where drawing goes (a window's backing image, a memory bitmap or the screen overlay)
// and the selected objects and modes. Each drawing step paints with its own QPainter, so nothing stays
// open on the image between steps.
class DeviceContext {
public:
    enum class Kind { Window, Memory, Screen };
    struct State {
        HPEN pen = nullptr;
        HBRUSH brush = nullptr;
        HFONT font = nullptr;
        HBITMAP bitmap = nullptr;
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        int bkMode = 2;
        int rop2 = 13;
        UINT textAlign = 0;
        QPoint position;
        QPoint viewportOrigin;
        QPoint windowOrigin;
        std::optional<QRegion> clip; // device coordinates
    };

    DeviceContext(Kind kind, HWND window);

    Kind kind;
    HWND window;
    State state;
    std::vector<State> saved;
    std::optional<QRegion> paintRegion; // the update region during WM_PAINT, device coordinates

    // The image drawn on, and where device coordinate (0, 0) lies in it. Null when the target is gone.
    QImage* Surface(QPoint* origin) const;
    QPoint ToDevice(QPoint logical) const { return logical - state.windowOrigin + state.viewportOrigin; }
    QPoint ToLogical(QPoint device) const { return device + state.windowOrigin - state.viewportOrigin; }
    std::optional<QRegion> EffectiveClip() const;
    // The selected objects, or the defaults where a handle was deleted meanwhile.
    GdiPen& Pen() const;
    GdiBrush& Brush() const;
    GdiFont& Font() const;

    // Runs one drawing step in logical coordinates, clipped, and shows the result.
    template <class Draw> bool Paint(Draw&& draw)
    {
        QPoint origin;
        QImage* image = Surface(&origin);
        if (!image || image->isNull()) return false;
        const std::optional<QRegion> clip = EffectiveClip();
        {
            QPainter painter(image);
            painter.translate(origin);
            if (clip) painter.setClipRegion(*clip);
            painter.translate(state.viewportOrigin - state.windowOrigin);
            draw(painter);
        }
        Touched(clip ? clip->boundingRect() : QRect());
        return true;
    }

    // Asks Qt to show the changed part (an empty rectangle: everything).
    void Touched(const QRect& deviceArea) const;
};
