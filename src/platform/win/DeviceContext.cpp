#include "platform/win/DeviceContext.h"

#include "platform/win/DeviceContextTable.h"
#include "platform/win/GdiObjectTable.h"
#include "platform/win/ScreenOverlay.h"
#include "platform/win/WindowTable.h"

DeviceContext::DeviceContext(Kind kind, HWND window) : kind(kind), window(window)
{
    GdiObjectTable& objects = GdiObjectTable::Instance();
    state.pen = objects.DefaultPen();
    state.brush = objects.DefaultBrush();
    state.font = objects.DefaultFont();
    if (kind == Kind::Memory) state.bitmap = objects.DefaultBitmap();
}

QImage* DeviceContext::Surface(QPoint* origin) const
{
    *origin = QPoint();
    switch (kind) {
    case Kind::Window: {
        WindowRecord* record = WindowTable::Instance().Find(window);
        return record && record->ownImage ? &record->backing : nullptr;
    }
    case Kind::Memory:
        return GdiObjectTable::Instance().Valid(state.bitmap) ? &state.bitmap->image : nullptr;
    case Kind::Screen: {
        ScreenOverlay* overlay = DeviceContextTable::Instance().Overlay();
        if (!overlay) return nullptr;
        *origin = -overlay->Origin();
        return &overlay->Image();
    }
    }
    return nullptr;
}

std::optional<QRegion> DeviceContext::EffectiveClip() const
{
    if (paintRegion && state.clip) return *paintRegion & *state.clip;
    if (paintRegion) return paintRegion;
    return state.clip;
}

GdiPen& DeviceContext::Pen() const
{
    GdiObjectTable& objects = GdiObjectTable::Instance();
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

void DeviceContext::Touched(const QRect& deviceArea) const
{
    if (kind == Kind::Window) {
        WindowRecord* record = WindowTable::Instance().Find(window);
        if (!record || !record->widget) return;
        if (deviceArea.isEmpty())
            record->widget->update();
        else
            record->widget->update(deviceArea);
    } else if (kind == Kind::Screen) {
        if (ScreenOverlay* overlay = DeviceContextTable::Instance().Overlay()) overlay->Changed(deviceArea);
    }
}
