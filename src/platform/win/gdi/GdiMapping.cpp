/*
 * Keeps the mapping between logical and device coordinates, and answers questions about the
 * device's size and resolution. A mode is stored as a window extent in logical units and a
 * viewport extent in device pixels, whose ratio is the scale. SetMapMode fixes both extents for
 * the fixed modes, while the extent setters change them in the two scalable modes only. LPtoDP and
 * DPtoLP then convert through the context, which holds this state.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/PrinterDevice.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/QtBridge.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{
DeviceContext* Find(HDC dc)
{
    return DeviceContextTable::Instance().Find(dc);
}

// Logical units per inch of the fixed modes; y grows upwards in all of them.
int UnitsPerInch(int mode)
{
    switch (mode) {
    case MM_LOMETRIC:
        return 254;
    case MM_HIMETRIC:
        return 2540;
    case MM_LOENGLISH:
        return 100;
    case MM_HIENGLISH:
        return 1000;
    case MM_TWIPS:
        return 1440;
    default:
        return 0;
    }
}

// An isotropic mapping keeps one unit as wide as it is high: the viewport extent shrinks to fit.
void KeepIsotropic(DeviceContext::State& state)
{
    if (state.mapMode != MM_ISOTROPIC) return;
    const double sx =
        std::abs(static_cast<double>(state.viewportExtent.width()) / state.windowExtent.width());
    const double sy =
        std::abs(static_cast<double>(state.viewportExtent.height()) / state.windowExtent.height());
    // The smaller scale wins, so the mapping fits inside the viewport asked for. A window of 100
    // by 100 in a viewport of 300 by 200 has scales 3 and 2, and the viewport becomes 200 by 200.
    const double s = std::min(sx, sy);
    auto fit = [s](int viewport, int window) {
        const int sign = (viewport < 0) != (window < 0) ? -1 : 1;
        // A tiny scale could round to 0, so at least one pixel is kept and the extent never
        // collapses.
        return sign * std::max(1, static_cast<int>(std::lround(s * std::abs(window))));
    };
    state.viewportExtent = QSize(fit(state.viewportExtent.width(), state.windowExtent.width()),
                                 fit(state.viewportExtent.height(), state.windowExtent.height()));
}

bool Convert(HDC dc, POINT* points, int count, bool toDevice)
{
    DeviceContext* context = Find(dc);
    // A null array is accepted when there is nothing to convert.
    if (!context || (count > 0 && !points)) return false;
    for (int i = 0; i < count; ++i) {
        // The points are converted in place, and each coordinate is brought into int range first
        // because QPoint holds ints.
        const QPoint p(ClampToInt(points[i].x), ClampToInt(points[i].y));
        points[i] = ToPOINT(toDevice ? context->ToDevice(p) : context->ToLogical(p));
    }
    return true;
}
} // namespace

int SetMapMode(HDC dc, int mode)
{
    DeviceContext* context = Find(dc);
    // 0 is free to mean failure, as the valid modes start at MM_TEXT, which is 1.
    if (!context || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    DeviceContext::State& state = context->state;
    const int previous = std::exchange(state.mapMode, mode);
    if (mode == MM_TEXT) {
        state.windowExtent = state.viewportExtent = QSize(1, 1);
    } else if (const int units = UnitsPerInch(mode)) {
        // At 96 dots per inch MM_LOMETRIC gets a window of 254 by 254 and a viewport of 96 by -96,
        // so 254 units span one inch. The negative height is what makes y grow upwards.
        const QSize dpi = context->Resolution();
        state.windowExtent = QSize(units, units);
        state.viewportExtent = QSize(dpi.width(), -dpi.height());
    } else {
        // The scalable modes start from the extents of the mode before.
        KeepIsotropic(state);
    }
    return previous;
}

int GetMapMode(HDC dc)
{
    DeviceContext* context = Find(dc);
    return context ? context->state.mapMode : 0;
}

namespace
{
// Extents count only in the scalable modes, and never as zero.
BOOL SetExtent(HDC dc, QSize DeviceContext::State::*extent, int x, int y, SIZE* previous)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    DeviceContext::State& state = context->state;
    // The old extent is reported before the checks, so the caller gets it even when the new one is
    // ignored or refused.
    if (previous) *previous = SIZE{(state.*extent).width(), (state.*extent).height()};
    // A fixed mode ignores the new extent but still reports success.
    if (state.mapMode != MM_ISOTROPIC && state.mapMode != MM_ANISOTROPIC) return TRUE;
    // Zero is refused because the window extent is a divisor in KeepIsotropic.
    if (x == 0 || y == 0) return FALSE;
    state.*extent = QSize(x, y);
    // In the isotropic mode setting either extent may change the viewport. Set the window first: a
    // viewport already shrunk to an older window does not grow back to the size once asked for.
    KeepIsotropic(state);
    return TRUE;
}

BOOL GetExtent(HDC dc, QSize DeviceContext::State::*extent, SIZE* answer)
{
    DeviceContext* context = Find(dc);
    if (!context || !answer) return FALSE;
    *answer = SIZE{(context->state.*extent).width(), (context->state.*extent).height()};
    return TRUE;
}
} // namespace

BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous)
{
    // The member pointer selects which extent the shared helper works on.
    return SetExtent(dc, &DeviceContext::State::windowExtent, x, y, previous);
}

BOOL GetWindowExtEx(HDC dc, SIZE* extent)
{
    return GetExtent(dc, &DeviceContext::State::windowExtent, extent);
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous)
{
    return SetExtent(dc, &DeviceContext::State::viewportExtent, x, y, previous);
}

BOOL GetViewportExtEx(HDC dc, SIZE* extent)
{
    return GetExtent(dc, &DeviceContext::State::viewportExtent, extent);
}

BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    if (previous) *previous = ToPOINT(context->state.windowOrigin);
    // The shift adds to the present origin, so repeated calls accumulate.
    context->state.windowOrigin += QPoint(dx, dy);
    return TRUE;
}

BOOL LPtoDP(HDC dc, POINT* points, int count)
{
    return Convert(dc, points, count, true);
}

BOOL DPtoLP(HDC dc, POINT* points, int count)
{
    return Convert(dc, points, count, false);
}

int GetDeviceCaps(HDC dc, int index)
{
    DeviceContext* context = Find(dc);
    if (!context) return 0;
    // This stays null for contexts that are not printers, and the null selects the display's
    // answers below.
    const PrinterDevice* printer =
        context->kind == DeviceContext::Kind::Printer ? context->printer.get() : nullptr;
    const QSize dpi = context->Resolution();
    // Window and memory contexts report the size of the whole screen too, not that of their own
    // surface.
    const QSize size = printer ? printer->PrintableSize()
                               : QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    auto millimetres = [](int pixels, int perInch) {
        // An inch is 25.4 millimetres: 1920 pixels at 96 per inch give 508.
        return static_cast<int>(std::lround(pixels * 25.4 / perInch));
    };
    switch (index) {
    case TECHNOLOGY:
        return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES:
        return size.width();
    case VERTRES:
        return size.height();
    case HORZSIZE:
        return millimetres(size.width(), dpi.width());
    case VERTSIZE:
        return millimetres(size.height(), dpi.height());
    case LOGPIXELSX:
        return dpi.width();
    case LOGPIXELSY:
        return dpi.height();
    case BITSPIXEL:
        return printer ? 24 : 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT;
    case PHYSICALWIDTH:
        // The physical page values have a meaning only on paper, so a display answers 0.
        return printer ? printer->PaperSize().width() : 0;
    case PHYSICALHEIGHT:
        return printer ? printer->PaperSize().height() : 0;
    case PHYSICALOFFSETX:
        return printer ? printer->PrintableOffset().x() : 0;
    case PHYSICALOFFSETY:
        return printer ? printer->PrintableOffset().y() : 0;
    default:
        return 0;
    }
}
