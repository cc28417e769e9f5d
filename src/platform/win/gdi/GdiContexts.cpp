/*
 * Implements GDI's context and object calls on top of two shared tables, one for device contexts
 * and one for pens, brushes, fonts, bitmaps and regions. Creation calls put a new object in the
 * object table and fill it in, and the object's address serves as its handle. SelectObject stores
 * that pointer in the context's state, which SaveDC and RestoreDC copy to and from a stack in the
 * same context. Handles coming in from callers are looked up or checked against the tables before
 * they are dereferenced.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/windows/QtBridge.h"

#include <algorithm>
#include <cstring>

namespace
{
// The classic dialog face is a set of fixed sizes, the smallest 11 pixels high (8 points).
constexpr const char* rasterDialogFace = "MS Sans Serif";
constexpr LONG smallestRasterHeight = 11;
} // namespace

HDC GetDC(HWND window)
{
    DeviceContextTable& table = DeviceContextTable::Instance();
    // A null window asks for the whole screen instead of failing.
    return window ? table.ForWindow(window, nullptr) : table.ForScreen();
}

HDC GetWindowDC(HWND window)
{
    DeviceContextTable& table = DeviceContextTable::Instance();
    // The extra true is the sole difference from GetDC; for a null window both give the same
    // screen context.
    return window ? table.ForWindow(window, nullptr, true) : table.ForScreen();
}

// The window is ignored, since the context handle alone finds the table entry.
int ReleaseDC(HWND, HDC dc)
{
    return DeviceContextTable::Instance().Release(dc) ? 1 : 0;
}

HDC CreateCompatibleDC(HDC)
{
    return DeviceContextTable::Instance().ForMemory();
}

BOOL DeleteDC(HDC dc)
{
    return DeviceContextTable::Instance().Release(dc);
}

int SaveDC(HDC dc)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!context) return 0;
    // The stack takes a copy and the current state stays in force, so drawing goes on unchanged
    // after a save. The level returned is the new depth: the first save gives 1, which leaves 0
    // free to mean failure.
    context->saved.push_back(context->state);
    return static_cast<int>(context->saved.size());
}

BOOL RestoreDC(HDC dc, int saved)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!context || context->saved.empty()) return FALSE;
    const int count = static_cast<int>(context->saved.size());
    // A positive level counts from the bottom and a negative one back from the top. With three
    // saves, 3 and -1 both give index 2, and 1 gives index 0. Level 0 gives index -1 and is
    // refused below.
    const int index = saved < 0 ? count + saved : saved - 1;
    if (index < 0 || index >= count) return FALSE;
    context->state = context->saved[static_cast<size_t>(index)];
    // The restored level goes too, along with those above it: going back to level 1 of three
    // leaves the stack empty.
    context->saved.resize(static_cast<size_t>(index));
    return TRUE;
}

HGDIOBJ GetStockObject(int index)
{
    return GdiObjectTable::Instance().Stock(index);
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    HPEN pen = GdiObjectTable::Instance().Create<GdiPen>();
    pen->style = style;
    pen->width = width < 0 ? 0 : width;
    pen->color = color;
    return pen;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    HBRUSH brush = GdiObjectTable::Instance().Create<GdiBrush>();
    brush->color = color;
    return brush;
}

HBRUSH CreateHatchBrush(int style, COLORREF color)
{
    // Checked before anything is created, so a refused style leaves no object in the table. It
    // also keeps hatch at 0 or above, which the drawing code takes as the mark of a hatched brush.
    if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return nullptr;
    HBRUSH brush = CreateSolidBrush(color);
    brush->hatch = style;
    return brush;
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    // The handle must be checked first, because the image is read through it.
    if (!GdiObjectTable::Instance().Valid(bitmap) || bitmap->image.isNull()) return nullptr;
    HBRUSH brush = GdiObjectTable::Instance().Create<GdiBrush>();
    // The brush keeps its own copy: the bitmap may be deleted while the brush lives.
    brush->pattern = bitmap->image.copy();
    return brush;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush) return nullptr;
    switch (brush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(brush->lbColor);
    case BS_NULL: {
        // The colour is only a filler: FillRect and PatBlt test hollow before they use it.
        HBRUSH hollow = CreateSolidBrush(0);
        hollow->hollow = true;
        return hollow;
    }
    case BS_HATCHED:
        return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN:
        // For this style lbHatch carries a bitmap handle, where BS_HATCHED keeps a style number in
        // the same field.
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default:
        return nullptr;
    }
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, LPCSTR faceName)
{
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = static_cast<BYTE>(italic);
    font.lfUnderline = static_cast<BYTE>(underline);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // The struct starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a name that
    // is too long is cut and still ends in a zero.
    if (faceName) std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (!font) return nullptr;
    HFONT handle = GdiObjectTable::Instance().Create<GdiFont>();
    // Starting from the default font means that an empty face name or a weight of 0 keeps the
    // default's family or weight.
    QFont qfont = static_cast<GdiFont*>(GdiObjectTable::Instance().DefaultFont())->font;
    if (font->lfFaceName[0])
        qfont.setFamily(
            ToQString(font->lfFaceName, static_cast<int>(strnlen(font->lfFaceName, LF_FACESIZE))));
    // A negative height is the character height, a positive one the cell height.
    LONG height = font->lfHeight < 0 ? -font->lfHeight : (font->lfHeight * 4 + 2) / 5;
    // The dialog face comes in fixed sizes: asked for less than its smallest, it gives that.
    if (QString::fromLatin1(font->lfFaceName).compare(QLatin1String(rasterDialogFace), Qt::CaseInsensitive) ==
        0)
        height = std::max<LONG>(height, smallestRasterHeight);
    // A cell height of 16 has become (64 + 2) / 5 = 13 by now, the same as a character height of
    // -13. A height of 0 stays 0 and falls back to 11 pixels here, as setPixelSize needs a
    // positive size.
    qfont.setPixelSize(height > 0 ? ClampToInt(height) : 11);
    if (font->lfWeight > 0)
        qfont.setWeight(static_cast<QFont::Weight>(std::clamp<LONG>(font->lfWeight, 100, 900)));
    qfont.setItalic(font->lfItalic != 0);
    qfont.setUnderline(font->lfUnderline != 0);
    qfont.setStrikeOut(font->lfStrikeOut != 0);
    handle->font = qfont;
    // The remainder keeps its sign: 3700 becomes 100, while -900 stays -900.
    handle->escapement = static_cast<int>(font->lfEscapement % 3600);
    return handle;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    HBITMAP bitmap = GdiObjectTable::Instance().Create<GdiBitmap>();
    bitmap->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    bitmap->image.fill(Qt::black);
    return bitmap;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    HRGN region = GdiObjectTable::Instance().Create<GdiRegion>();
    // Right and bottom lie outside the region, while QRect's second corner lies inside, hence the
    // - 1: edges 0 and 10 cover pixels 0 to 9.
    region->region = QRegion(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized());
    return region;
}

BOOL DeleteObject(HGDIOBJ object)
{
    return GdiObjectTable::Instance().Delete(object);
}

DWORD GetObjectType(HGDIOBJ object)
{
    // A dynamic_cast reads the object itself, so a stale handle has to be turned away before the
    // casts.
    if (!GdiObjectTable::Instance().Valid(object)) return 0;
    if (dynamic_cast<GdiPen*>(object)) return OBJ_PEN;
    if (dynamic_cast<GdiBrush*>(object)) return OBJ_BRUSH;
    if (dynamic_cast<GdiFont*>(object)) return OBJ_FONT;
    if (dynamic_cast<GdiBitmap*>(object)) return OBJ_BITMAP;
    if (dynamic_cast<GdiRegion*>(object)) return OBJ_REGION;
    return 0;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!context) return nullptr;
    switch (type) {
    case OBJ_PEN:
        // Pen, brush and font come from accessors that return references, so these answers are
        // never null. The bitmap below is the state's pointer just as it stands.
        return &context->Pen();
    case OBJ_BRUSH:
        return &context->Brush();
    case OBJ_FONT:
        return &context->Font();
    case OBJ_BITMAP:
        return context->state.bitmap;
    default:
        return nullptr;
    }
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    if (!context || !GdiObjectTable::Instance().Valid(object)) return nullptr;
    DeviceContext::State& state = context->state;
    // The exchange hands back the object that was selected before, so the caller can put it back
    // when done.
    if (auto* pen = dynamic_cast<GdiPen*>(object)) return std::exchange(state.pen, pen);
    if (auto* brush = dynamic_cast<GdiBrush*>(object)) return std::exchange(state.brush, brush);
    if (auto* font = dynamic_cast<GdiFont*>(object)) return std::exchange(state.font, font);
    if (auto* bitmap = dynamic_cast<GdiBitmap*>(object)) {
        // Just memory contexts draw into a bitmap; the other kinds refuse it and keep their state.
        if (context->kind != DeviceContext::Kind::Memory) return nullptr;
        // Painting has to end while the old bitmap is still selected, before the swap changes what
        // the context draws on.
        context->EndPainting();
        return std::exchange(state.bitmap, bitmap);
    }
    if (auto* region = dynamic_cast<GdiRegion*>(object)) {
        // A region becomes the clip and is not kept as a selected object. The result is therefore
        // the kind of region, cast to a handle, and must not be dereferenced or selected again.
        const int kind = SelectClipRgn(dc, region);
        return reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(kind));
    }
    return nullptr;
}
