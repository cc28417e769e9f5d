/*
 * Combines pixels of a device context's image with a colour or a source image, word by word. Apply
 * works out which image pixels are affected, from the rectangle, the clip and the image's bounds,
 * and Combine computes each new pixel. Source and coverage images are both aligned with the
 * rectangle's top-left corner. At the end the context is told which area changed.
 */
#include "platform/win/gdi/PixelOps.h"

namespace
{
std::uint32_t Combine(std::uint32_t destination, std::uint32_t source, PixelOps::Op op)
{
    const std::uint32_t alpha = destination & 0xFF000000u;
    const std::uint32_t a = alpha >> 24;
    std::uint32_t rgb = destination & 0x00FFFFFFu;
    const std::uint32_t s = source & 0x00FFFFFFu;
    switch (op) {
    case PixelOps::Op::Invert: {
        // Premultiplied channels are at most as large as alpha, so inverting means subtracting
        // from alpha, not from 255: with alpha 0x80, red 0x20 becomes 0x60. This also keeps the
        // subtraction from going below zero.
        const std::uint32_t r = a - ((rgb >> 16) & 0xFF);
        const std::uint32_t g = a - ((rgb >> 8) & 0xFF);
        const std::uint32_t b = a - (rgb & 0xFF);
        return alpha | (r << 16) | (g << 8) | b;
    }
    case PixelOps::Op::Xor:
        rgb ^= s;
        break;
    case PixelOps::Op::NotXor:
        rgb = ~(rgb ^ s) & 0x00FFFFFFu;
        break;
    case PixelOps::Op::And:
        rgb &= s;
        break;
    case PixelOps::Op::Or:
        rgb |= s;
        break;
    case PixelOps::Op::Copy:
        // The source word replaces the pixel whole, its alpha included.
        return source;
    }
    // The bitwise results come out opaque. They could exceed a smaller alpha, which the
    // premultiplied format does not allow.
    return 0xFF000000u | rgb;
}
} // namespace

void PixelOps::Apply(DeviceContext& context, const QRect& deviceRect, Op op, COLORREF color,
                     const QImage* source, const QImage* coverage)
{
    // The lambda repeats this call with the same arguments; a true answer means nothing is left to
    // do here.
    if (context.OnScreenParts([&] { Apply(context, deviceRect, op, color, source, coverage); })) return;
    QPoint origin;
    QImage* image = context.Surface(&origin);
    if (!image && context.kind == DeviceContext::Kind::Printer) {
        // A printer keeps no pixels to combine with: copies are drawn, the other operations skipped.
        if (op != Op::Copy) return;
        // Paint works in logical units, while deviceRect is in device pixels, so the mapping is
        // undone first.
        const QTransform toDevice = context.Mapping().inverted();
        context.Paint([&](QPainter& painter) {
            painter.setTransform(toDevice, true);
            if (source)
                painter.drawImage(deviceRect.topLeft(), *source);
            else
                painter.fillRect(deviceRect, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        });
        return;
    }
    if (!image || image->isNull()) return;
    QRegion region(deviceRect);
    if (const std::optional<QRegion> clip = context.EffectiveClip()) region &= *clip;
    // The clip is applied in device coordinates, then origin moves the region into image
    // coordinates. Cutting it to the image's bounds keeps the scan line access below within the
    // image.
    region = region.translated(origin) & image->rect();
    // A COLORREF holds red in its lowest byte, the image words hold it in bits 16 to 23: RGB(255,
    // 0, 0) is 0x000000FF and becomes 0xFFFF0000.
    const std::uint32_t fill = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                               (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
    QImage src;
    if (source) src = source->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage mask;
    if (coverage) mask = coverage->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Where the rectangle's corner lies in the image. With origin (10, 20) and a rectangle at (5,
    // 5) this is (15, 25), so image row 27 reads source row 2.
    const QPoint sourceOrigin = deviceRect.topLeft() + origin;
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(image->scanLine(y));
            const std::uint32_t* sourceLine = nullptr;
            const int sy = y - sourceOrigin.y();
            if (source && sy >= 0 && sy < src.height())
                sourceLine = reinterpret_cast<const std::uint32_t*>(src.constScanLine(sy));
            const std::uint32_t* maskLine = nullptr;
            if (coverage) {
                // Rows and columns beyond the coverage image count as not covered.
                if (sy < 0 || sy >= mask.height()) continue;
                maskLine = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(sy));
            }
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (maskLine) {
                    const int mx = x - sourceOrigin.x();
                    // Coverage is all or nothing: any alpha above zero lets the operation act in
                    // full.
                    if (mx < 0 || mx >= mask.width() || (maskLine[mx] >> 24) == 0) continue;
                }
                std::uint32_t s = fill;
                if (source) {
                    const int sx = x - sourceOrigin.x();
                    // Pixels beyond the source image stay as they are; they do not fall back to
                    // the fill colour.
                    if (!sourceLine || sx < 0 || sx >= src.width()) continue;
                    s = sourceLine[sx];
                }
                line[x] = Combine(line[x], s, op);
            }
        }
    }
    // Moved back to device coordinates, as the region was shifted by origin above.
    context.Touched(region.translated(-origin).boundingRect());
}
