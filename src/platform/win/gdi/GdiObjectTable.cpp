/*
 * Keeps the objects behind the drawing handles. Created objects sit in a map keyed by their own
 * address, while stock objects, system colour brushes and the default bitmap have separate stores
 * that are filled on first request. The stock flag marks everything in those separate stores:
 * Delete reports success for such an object but leaves it alive, so callers may delete whatever
 * handle they were given by Stock.
 */
#include "platform/win/gdi/GdiObjectTable.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {
// Answers null for an index it does not list, and leaves the stock flag to the caller.
std::unique_ptr<GdiObject> MakeStock(int index)
{
    auto brush = [](COLORREF color, bool hollow) {
        auto b = std::make_unique<GdiBrush>();
        b->color = color;
        b->hollow = hollow;
        return b;
    };
    auto pen = [](COLORREF color, int style) {
        auto p = std::make_unique<GdiPen>();
        p->color = color;
        p->style = style;
        return p;
    };
    // The system font is asked for only when a QGuiApplication exists, because QFontDatabase needs
    // one; otherwise a default QFont serves.
    auto font = [](bool fixed) {
        auto f = std::make_unique<GdiFont>();
        // The classic dialog font: a small sans-serif face, 11 pixels.
        QFont qfont = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                          ? QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont)
                          : QFont();
        qfont.setPixelSize(11);
        f->font = qfont;
        return f;
    };
    switch (index) {
    case WHITE_BRUSH: return brush(RGB(255, 255, 255), false);
    case LTGRAY_BRUSH: return brush(RGB(192, 192, 192), false);
    case GRAY_BRUSH: return brush(RGB(128, 128, 128), false);
    case DKGRAY_BRUSH: return brush(RGB(64, 64, 64), false);
    case BLACK_BRUSH: return brush(RGB(0, 0, 0), false);
    case NULL_BRUSH: return brush(0, true);
    case WHITE_PEN: return pen(RGB(255, 255, 255), PS_SOLID);
    case BLACK_PEN: return pen(RGB(0, 0, 0), PS_SOLID);
    case NULL_PEN: return pen(0, PS_NULL);
    case ANSI_FIXED_FONT: return font(true);
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT: return font(false);
    default: return nullptr;
    }
}
} // namespace

GdiObjectTable& GdiObjectTable::Instance()
{
    static GdiObjectTable table;
    return table;
}

bool GdiObjectTable::Delete(HGDIOBJ object)
{
    if (!object) return false;
    if (object->stock) return true;
    // EndPainting has to come before the erase below, which destroys the image it is given.
    if (auto* bitmap = dynamic_cast<GdiBitmap*>(object); bitmap && objects_.count(object))
        DeviceContextTable::Instance().EndPainting(&bitmap->image);
    return objects_.erase(object) > 0;
}

bool GdiObjectTable::Valid(HGDIOBJ object) const
{
    if (!object) return false;
    return object->stock || objects_.count(object) > 0;
}

HGDIOBJ GdiObjectTable::Stock(int index)
{
    auto it = stock_.find(index);
    if (it != stock_.end()) return it->second.get();
    std::unique_ptr<GdiObject> object = MakeStock(index);
    // An unknown index is not cached, so the map holds no null entries.
    if (!object) return nullptr;
    object->stock = true;
    // Map nodes do not move, so the pointer stays good when further stock objects are added.
    return stock_.emplace(index, std::move(object)).first->second.get();
}

HBRUSH GdiObjectTable::SysColorBrush(int index)
{
    auto& brush = sysBrushes_[index];
    if (!brush) {
        brush = std::make_unique<GdiBrush>();
        brush->stock = true;
    }
    // The colour is read again on each call; a brush handed out earlier is the same object and
    // changes with it.
    brush->color = GetSysColor(index);
    return brush.get();
}

HBITMAP GdiObjectTable::DefaultBitmap()
{
    if (!defaultBitmap_) {
        defaultBitmap_ = std::make_unique<GdiBitmap>();
        defaultBitmap_->stock = true;
        defaultBitmap_->image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        defaultBitmap_->image.fill(Qt::black);
    }
    return defaultBitmap_.get();
}
