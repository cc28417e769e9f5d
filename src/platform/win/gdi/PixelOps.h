#pragma once

#include "platform/win/gdi/DeviceContext.h"

#include <QImage>
#include <QRect>

#include <cstdint>

// Raster operations that Qt's painter does not give with Windows' meaning on premultiplied images:
// they change the colour of each pixel and keep its alpha.
class PixelOps
{
public:
    enum class Op { Invert, Xor, NotXor, And, Or, Copy };
    // Combines the device rectangle (clipped by the context) with a colour or with a source image of the
    // rectangle's size; with a coverage image of that size, only where its pixels are not transparent.
    static void Apply(DeviceContext& context, const QRect& deviceRect, Op op, COLORREF color,
                      const QImage* source = nullptr, const QImage* coverage = nullptr);
};
