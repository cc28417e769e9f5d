/*
 * Keeps lists of equal-sized images behind handles and draws them into device contexts. A handle
 * is a plain pointer to an ImageListRecord, registered in a shared set on creation and removed on
 * destruction, and the functions that take one look it up there before reading through it. Bitmaps
 * come in as 32-bit pixels, have their transparent pixels cleared to zero, and are then cut into
 * images. Dragging hands one image to the single DragImage object; the later drag calls go there
 * and need no list.
 */
#include "platform/win/gdi/ImageList.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/DragImage.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/windows/QtBridge.h"

#include <QPainter>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace
{
// The lists made and not yet destroyed, so that a stale handle is harmless.
std::set<HIMAGELIST>& Lists()
{
    static std::set<HIMAGELIST> lists;
    return lists;
}

// Looks up the pointer value without dereferencing it, so a handle already destroyed can be passed
// here.
bool Valid(HIMAGELIST list)
{
    return list && Lists().count(list) > 0;
}

// Cuts from left to right and drops a remainder narrower than one image: a strip 70 wide in a list
// of width 32 gives images at x = 0 and x = 32, and the last 6 columns are lost. A strip lower
// than the list's height is padded with transparent pixels by QImage::copy, a taller one is
// cropped.
int AddCut(HIMAGELIST list, const QImage& strip)
{
    // A width of zero would keep the loop below from ever advancing.
    if (list->width <= 0 || strip.isNull()) return -1;
    const int first = static_cast<int>(list->images.size());
    for (int x = 0; x + list->width <= strip.width(); x += list->width)
        list->images.push_back(strip.copy(x, 0, list->width, list->height));
    // A strip narrower than one image adds nothing and counts as a failure.
    return static_cast<int>(list->images.size()) > first ? first : -1;
}

// An invalid handle gives a null image, which callers treat as "no bitmap". The fixed format lets
// them write pixels as QRgb words.
QImage Pixels(HBITMAP bitmap)
{
    if (!GdiObjectTable::Instance().Valid(bitmap)) return QImage();
    return bitmap->image.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// The flags, initial count and growth step are ignored. The caller owns the list until
// ImageList_Destroy.
HIMAGELIST ImageList_Create(int width, int height, UINT, int, int)
{
    if (width <= 0 || height <= 0) return nullptr;
    auto* list = new ImageListRecord;
    list->width = width;
    list->height = height;
    Lists().insert(list);
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST list)
{
    if (!Valid(list)) return FALSE;
    Lists().erase(list);
    delete list;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list)
{
    return Valid(list) ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height)
{
    if (!Valid(list) || !width || !height) return FALSE;
    *width = list->width;
    *height = list->height;
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask)
{
    if (!Valid(list)) return -1;
    QImage strip = Pixels(image);
    const QImage maskPixels = Pixels(mask);
    // Without a valid mask the strip is added as it is; where the mask is smaller, the pixels
    // beyond it stay unchanged.
    if (!strip.isNull() && !maskPixels.isNull()) {
        for (int y = 0; y < std::min(strip.height(), maskPixels.height()); ++y)
            for (int x = 0; x < std::min(strip.width(), maskPixels.width()); ++x)
                if ((maskPixels.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) strip.setPixel(x, y, 0);
    }
    return AddCut(list, strip);
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask)
{
    if (!Valid(list)) return -1;
    QImage strip = Pixels(image);
    // The alpha byte is masked off here and below, so the match depends on the colour alone.
    const QRgb transparent = ToQColor(mask).rgb() & 0xFFFFFF;
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == transparent) line[x] = 0;
    }
    return AddCut(list, strip);
}

BOOL ImageList_Remove(HIMAGELIST list, int index)
{
    if (!Valid(list)) return FALSE;
    // Index -1 empties the list but keeps the handle valid.
    if (index == -1) {
        list->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
    // Later images move down by one, so indices the caller holds beyond this one change.
    list->images.erase(list->images.begin() + index);
    return TRUE;
}

// Answers the previous colour. CLR_NONE can mean either a bad handle or a list that had no
// background.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color)
{
    return Valid(list) ? std::exchange(list->background, color) : CLR_NONE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!Valid(list) || !context || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
    const QImage image = list->images[static_cast<size_t>(index)];
    const bool fill = !(style & ILD_TRANSPARENT) && list->background != CLR_NONE;
    const QColor background = ToQColor(list->background);
    const QRect area(x, y, list->width, list->height);
    context->Paint([&](QPainter& painter) {
        // The background goes first so that it shows through the image's transparent pixels.
        if (fill) painter.fillRect(area, background);
        painter.drawImage(area.topLeft(), image);
    });
    return TRUE;
}

BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotSpotX, int hotSpotY)
{
    if (!Valid(list) || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
    return DragImage::Instance().Begin(list->images[static_cast<size_t>(index)], QPoint(hotSpotX, hotSpotY));
}

BOOL ImageList_DragEnter(HWND lock, int x, int y)
{
    return DragImage::Instance().Enter(lock, QPoint(x, y));
}

BOOL ImageList_DragMove(int x, int y)
{
    return DragImage::Instance().Move(QPoint(x, y));
}

BOOL ImageList_DragShowNolock(BOOL show)
{
    return DragImage::Instance().Show(show != FALSE);
}

BOOL ImageList_DragLeave(HWND lock)
{
    return DragImage::Instance().Leave(lock);
}

void ImageList_EndDrag()
{
    DragImage::Instance().End();
}
