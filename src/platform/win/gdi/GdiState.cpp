/*
 * Reads and changes the state held in a device context: clip, colours, modes, text alignment and
 * origins. Plain fields go through Exchange and Read, which take a pointer to the State member,
 * while the clip and origin functions look the context up themselves. The clip is an optional
 * region in device pixels, so logical rectangles are mapped on their way in and GetClipBox maps
 * its answer back. Painting code reads this state later; nothing is drawn here.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/windows/QtBridge.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace
{
DeviceContext* Find(HDC dc)
{
    return DeviceContextTable::Instance().Find(dc);
}

// The surface's origin is where device point (0, 0) lies in its image, so an origin of (5, 3)
// makes the bounds start at (-5, -3). Without a screen or a surface the bounds are empty.
QRect DeviceBounds(const DeviceContext& context)
{
    if (context.kind == DeviceContext::Kind::Screen)
        if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->virtualGeometry();
    QPoint origin;
    const QImage* image = context.Surface(&origin);
    return image ? QRect(-origin, image->size()) : QRect();
}

int RegionKind(const QRegion& region)
{
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

QRect LogicalToDevice(const DeviceContext& context, int left, int top, int right, int bottom)
{
    const QPoint a = context.ToDevice(QPoint(left, top));
    const QPoint b = context.ToDevice(QPoint(right, bottom));
    // The size is the plain difference of the corners, which leaves out the right and bottom
    // edges: (10, 10) to (30, 20) is 20 by 10. A mapping that turns y gives a negative height, and
    // normalized() puts it upright.
    return QRect(a, QSize(b.x() - a.x(), b.y() - a.y())).normalized();
}
// A state setter answers the value it replaced, or failed without a context.
template <typename T> T Exchange(HDC dc, T DeviceContext::State::*field, T value, T failed)
{
    DeviceContext* context = Find(dc);
    return context ? std::exchange(context->state.*field, value) : failed;
}

template <typename T> T Read(HDC dc, T DeviceContext::State::*field)
{
    DeviceContext* context = Find(dc);
    // Without a context the answer is zero, which for a colour is also black.
    return context ? context->state.*field : T{};
}
} // namespace

int SelectClipRgn(HDC dc, HRGN region)
{
    DeviceContext* context = Find(dc);
    if (!context) return RGN_ERROR;
    // A null or unknown region removes the clip altogether, and the answer is SIMPLEREGION
    // whatever the bounds are.
    if (!region || !GdiObjectTable::Instance().Valid(region)) {
        context->state.clip.reset();
        return SIMPLEREGION;
    }
    // The clip is a copy, so changing or deleting the region handle afterwards does not alter it.
    // Its coordinates are taken as device pixels, without mapping.
    context->state.clip = region->region;
    return RegionKind(region->region);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Find(dc);
    if (!context) return RGN_ERROR;
    // No clip means the whole surface, which needs real bounds before anything can be intersected
    // with it.
    const QRegion base = context->state.clip ? *context->state.clip : QRegion(DeviceBounds(*context));
    // An intersection can only shrink the clip; SelectClipRgn is the way to widen it again.
    context->state.clip = base & LogicalToDevice(*context, left, top, right, bottom);
    return RegionKind(*context->state.clip);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Find(dc);
    if (!context) return RGN_ERROR;
    const QRegion base = context->state.clip ? *context->state.clip : QRegion(DeviceBounds(*context));
    // Cutting the top 10 rows from a 100 by 50 clip leaves one rectangle, so the answer is
    // SIMPLEREGION; cutting a hole in its middle leaves several, so it is COMPLEXREGION.
    context->state.clip = base - LogicalToDevice(*context, left, top, right, bottom);
    return RegionKind(*context->state.clip);
}

int GetClipBox(HDC dc, RECT* rect)
{
    DeviceContext* context = Find(dc);
    if (!context || !rect) return RGN_ERROR;
    const std::optional<QRegion> clip = context->EffectiveClip();
    const QRegion region = clip ? *clip & DeviceBounds(*context) : QRegion(DeviceBounds(*context));
    // Both corners are mapped: under a scaling mapping the box's size in logical units is not
    // its size in pixels.
    const QRect box = region.boundingRect();
    const QPoint from = context->ToLogical(box.topLeft());
    // The corner is x plus width because RECT excludes its right edge: a box from 0 with width 100
    // ends at 100, where QRect::right() would say 99.
    const QPoint to = context->ToLogical(QPoint(box.x() + box.width(), box.y() + box.height()));
    *rect = RECT{from.x(), from.y(), to.x(), to.y()};
    return RegionKind(region);
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    // The failure value differs from every colour RGB() can build, since those leave the top byte
    // 0.
    return Exchange(dc, &DeviceContext::State::textColor, color, COLORREF{0xFFFFFFFF});
}

COLORREF GetTextColor(HDC dc)
{
    return Read(dc, &DeviceContext::State::textColor);
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return Exchange(dc, &DeviceContext::State::bkColor, color, COLORREF{0xFFFFFFFF});
}

COLORREF GetBkColor(HDC dc)
{
    return Read(dc, &DeviceContext::State::bkColor);
}

int SetBkMode(HDC dc, int mode)
{
    // The mode is stored as given; text drawing compares it with OPAQUE, so other values act as
    // transparent there.
    return Exchange(dc, &DeviceContext::State::bkMode, mode, 0);
}

int GetBkMode(HDC dc)
{
    return Read(dc, &DeviceContext::State::bkMode);
}

int SetROP2(HDC dc, int mode)
{
    return Exchange(dc, &DeviceContext::State::rop2, mode, 0);
}

int GetROP2(HDC dc)
{
    return Read(dc, &DeviceContext::State::rop2);
}

UINT SetTextAlign(HDC dc, UINT align)
{
    // T must come out the same from each argument, and a plain 0 would be an int, so the failure
    // value is spelled as a UINT.
    return Exchange(dc, &DeviceContext::State::textAlign, align, UINT{0});
}

UINT GetTextAlign(HDC dc)
{
    return Read(dc, &DeviceContext::State::textAlign);
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    // The old origin has to be read out before it is overwritten; callers that do not need it pass
    // null.
    if (previous) *previous = ToPOINT(context->state.viewportOrigin);
    context->state.viewportOrigin = QPoint(x, y);
    return TRUE;
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin)
{
    DeviceContext* context = Find(dc);
    if (!context || !origin) return FALSE;
    *origin = ToPOINT(context->state.viewportOrigin);
    return TRUE;
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    if (previous) *previous = ToPOINT(context->state.viewportOrigin);
    context->state.viewportOrigin += QPoint(dx, dy);
    return TRUE;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous)
{
    DeviceContext* context = Find(dc);
    if (!context) return FALSE;
    if (previous) *previous = ToPOINT(context->state.windowOrigin);
    context->state.windowOrigin = QPoint(x, y);
    return TRUE;
}

BOOL GetWindowOrgEx(HDC dc, POINT* origin)
{
    DeviceContext* context = Find(dc);
    if (!context || !origin) return FALSE;
    *origin = ToPOINT(context->state.windowOrigin);
    return TRUE;
}
