/*
 * Wraps a device context handle, with most methods passing their arguments to the GDI function of
 * the same name. Drawing and state go through m_hDC, while device capabilities and text
 * measurement are read from m_hAttribDC. The creating methods store their handle through Attach,
 * and DeleteDC gives it up through Detach, so both handles are set and cleared together. The typed
 * SelectObject overloads return shared wrappers for the object they replaced. DrawDragRect
 * combines regions, a saved state and the halftone brush to move an inverted frame.
 */
#include "platform/mfc/CDC.h"

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/CRgn.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Printing.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace
{
// A wrapper that names a handle someone else owns: what SelectObject gives back for the object it
// replaced, so that the caller can select it again.
template <class T> T* Temporary(HGDIOBJ handle)
{
    // A selection that failed yields no handle, and the caller gets null.
    if (!handle) return nullptr;
    struct Release {
        void operator()(T* object) const
        {
            // Detaching first keeps the wrapper's destructor from deleting a handle that belongs
            // to someone else.
            object->Detach();
            delete object;
        }
    };
    // Each wrapper type has its own map, kept until the program ends. The same handle gives the
    // same pointer again, and the map owns the wrapper, so callers must not delete it.
    static std::map<HGDIOBJ, std::unique_ptr<T, Release>> wrappers;
    auto& wrapper = wrappers[handle];
    if (!wrapper) {
        wrapper.reset(new T);
        wrapper->Attach(handle);
    }
    return wrapper.get();
}

// The value a coordinate setter replaced, as its out parameter gives it.
template <typename Value> Value Previous(BOOL (*set)(HDC, int, int, Value*), HDC dc, int x, int y)
{
    // Zeroed first, so a setter that fails without writing its out parameter gives zeros.
    Value previous{};
    set(dc, x, y, &previous);
    return previous;
}

// Value is deduced from the getter's out parameter: SIZE for the extents, POINT for the origins.
template <typename Value> Value Current(BOOL (*get)(HDC, Value*), HDC dc)
{
    Value current{};
    get(dc, &current);
    return current;
}
} // namespace

CDC::~CDC()
{
    // A context that was already detached or deleted does no harm here, as DeleteDC then finds a
    // null handle and returns FALSE.
    if (m_bOwnsDC) DeleteDC();
}

BOOL CDC::Attach(HDC dc)
{
    // A handle already held is never replaced; Detach or DeleteDC must come first.
    if (!dc || m_hDC) return FALSE;
    m_hDC = m_hAttribDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    m_hAttribDC = nullptr;
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // A null dc asks GDI for a memory context compatible with the screen.
    return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

BOOL CDC::CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* mode)
{
    if (!Attach(::CreateDC(driver, device, output, mode))) return FALSE;
    // Contexts made here count as printing, while those from CreateCompatibleDC keep the default
    // FALSE.
    m_bPrinting = TRUE;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Detach clears both members before the handle is deleted, so the destructor cannot delete it
    // a second time.
    HDC dc = Detach();
    return dc ? ::DeleteDC(dc) : FALSE;
}

int CDC::SaveDC()
{
    return ::SaveDC(m_hDC);
}

BOOL CDC::RestoreDC(int saved)
{
    return ::RestoreDC(m_hDC, saved);
}

// The result stands for the pen that was selected before; passing it back to SelectObject restores
// that pen. The brush, font and bitmap overloads work the same way.
CPen* CDC::SelectObject(CPen* pen)
{
    return Temporary<CPen>(::SelectObject(m_hDC, pen ? pen->m_hObject : nullptr));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return Temporary<CBrush>(::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr));
}

CFont* CDC::SelectObject(CFont* font)
{
    return Temporary<CFont>(::SelectObject(m_hDC, font ? font->m_hObject : nullptr));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return Temporary<CBitmap>(::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : nullptr));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    return ::SelectObject(m_hDC, object);
}

HGDIOBJ CDC::SelectStockObject(int index)
{
    return ::SelectObject(m_hDC, ::GetStockObject(index));
}

int CDC::SelectClipRgn(CRgn* region)
{
    // A null region removes the clip region altogether, which differs from an empty region that
    // clips everything away.
    return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

int CDC::IntersectClipRect(const RECT& rect)
{
    return ::IntersectClipRect(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
}

int CDC::ExcludeClipRect(const RECT& rect)
{
    return ::ExcludeClipRect(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
}

int CDC::GetClipBox(RECT* rect) const
{
    return ::GetClipBox(m_hDC, rect);
}

int CDC::SetMapMode(int mode)
{
    return ::SetMapMode(m_hDC, mode);
}

int CDC::GetMapMode() const
{
    return ::GetMapMode(m_hDC);
}

SIZE CDC::SetWindowExt(int x, int y)
{
    return Previous(::SetWindowExtEx, m_hDC, x, y);
}

SIZE CDC::GetWindowExt() const
{
    return Current(::GetWindowExtEx, m_hDC);
}

SIZE CDC::SetViewportExt(int x, int y)
{
    return Previous(::SetViewportExtEx, m_hDC, x, y);
}

SIZE CDC::GetViewportExt() const
{
    return Current(::GetViewportExtEx, m_hDC);
}

POINT CDC::SetWindowOrg(int x, int y)
{
    return Previous(::SetWindowOrgEx, m_hDC, x, y);
}

POINT CDC::GetWindowOrg() const
{
    return Current(::GetWindowOrgEx, m_hDC);
}

POINT CDC::OffsetWindowOrg(int dx, int dy)
{
    return Previous(::OffsetWindowOrgEx, m_hDC, dx, dy);
}

POINT CDC::SetViewportOrg(int x, int y)
{
    return Previous(::SetViewportOrgEx, m_hDC, x, y);
}

POINT CDC::GetViewportOrg() const
{
    return Current(::GetViewportOrgEx, m_hDC);
}

POINT CDC::OffsetViewportOrg(int dx, int dy)
{
    return Previous(::OffsetViewportOrgEx, m_hDC, dx, dy);
}

void CDC::LPtoDP(POINT* points, int count) const
{
    ::LPtoDP(m_hDC, points, count);
}

// The rectangle is converted as two points, left-top and right-bottom, which relies on RECT having
// the memory layout of two POINTs. Under a mapping mode that flips an axis, top can come out
// greater than bottom.
void CDC::LPtoDP(RECT* rect) const
{
    ::LPtoDP(m_hDC, reinterpret_cast<POINT*>(rect), 2);
}

void CDC::LPtoDP(SIZE* size) const
{
    // A size converts as the distance between two points, kept positive where it was.
    POINT points[2] = {{0, 0}, {size->cx, size->cy}};
    ::LPtoDP(m_hDC, points, 2);
    // The subtraction cancels the origins, and the sign comes from the input. With a scale of 2
    // and a viewport origin of 10, a cx of -5 gives points at 10 and 0, a distance of 10 and a
    // result of -10.
    size->cx = std::abs(points[1].x - points[0].x) * (size->cx < 0 ? -1 : 1);
    size->cy = std::abs(points[1].y - points[0].y) * (size->cy < 0 ? -1 : 1);
}

void CDC::DPtoLP(POINT* points, int count) const
{
    ::DPtoLP(m_hDC, points, count);
}

void CDC::DPtoLP(RECT* rect) const
{
    ::DPtoLP(m_hDC, reinterpret_cast<POINT*>(rect), 2);
}

void CDC::DPtoLP(SIZE* size) const
{
    // The reverse of LPtoDP for sizes, with the same sign rule: under a scale of 2, a cx of -10
    // becomes -5.
    POINT points[2] = {{0, 0}, {size->cx, size->cy}};
    ::DPtoLP(m_hDC, points, 2);
    size->cx = std::abs(points[1].x - points[0].x) * (size->cx < 0 ? -1 : 1);
    size->cy = std::abs(points[1].y - points[0].y) * (size->cy < 0 ? -1 : 1);
}

int CDC::GetDeviceCaps(int index) const
{
    // Attach sets m_hAttribDC to the same handle as m_hDC, but the member is public and can name
    // another device to be queried instead.
    return ::GetDeviceCaps(m_hAttribDC, index);
}

int CDC::StartDoc(DOCINFO* info)
{
    return ::StartDoc(m_hDC, info);
}

int CDC::StartDoc(LPCSTR name)
{
    // Only the size and the document name are filled in; the null output means that no file is
    // named as the destination.
    DOCINFO info{static_cast<int>(sizeof(DOCINFO)), name, nullptr, nullptr, 0};
    return ::StartDoc(m_hDC, &info);
}

int CDC::EndDoc()
{
    return ::EndDoc(m_hDC);
}

int CDC::AbortDoc()
{
    return ::AbortDoc(m_hDC);
}

int CDC::StartPage()
{
    return ::StartPage(m_hDC);
}

int CDC::EndPage()
{
    return ::EndPage(m_hDC);
}

BOOL CDC::ResetDC(const DEVMODE* mode)
{
    // The handle that GDI returns is reduced to success or failure, and m_hDC stays as it is.
    return ::ResetDC(m_hDC, mode) != nullptr;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return ::SetTextColor(m_hDC, color);
}

COLORREF CDC::GetTextColor() const
{
    return ::GetTextColor(m_hDC);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return ::SetBkColor(m_hDC, color);
}

COLORREF CDC::GetBkColor() const
{
    return ::GetBkColor(m_hDC);
}

int CDC::SetBkMode(int mode)
{
    return ::SetBkMode(m_hDC, mode);
}

int CDC::GetBkMode() const
{
    return ::GetBkMode(m_hDC);
}

int CDC::SetROP2(int mode)
{
    return ::SetROP2(m_hDC, mode);
}

UINT CDC::SetTextAlign(UINT align)
{
    return ::SetTextAlign(m_hDC, align);
}

int CDC::SetPolyFillMode(int mode)
{
    return ::SetPolyFillMode(m_hDC, mode);
}

POINT CDC::MoveTo(int x, int y)
{
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    return ::Rectangle(m_hDC, left, top, right, bottom);
}

BOOL CDC::Rectangle(const RECT* rect)
{
    // A null rectangle draws nothing and returns FALSE; the Ellipse and RoundRect overloads that
    // take a rectangle do the same.
    return rect && Rectangle(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    return ::Ellipse(m_hDC, left, top, right, bottom);
}

BOOL CDC::Ellipse(const RECT* rect)
{
    return rect && Ellipse(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::RoundRect(const RECT* rect, POINT corner)
{
    return rect && RoundRect(rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    return ::RoundRect(m_hDC, left, top, right, bottom, cornerWidth, cornerHeight);
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    return ::Polygon(m_hDC, points, count);
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    return ::Polyline(m_hDC, points, count);
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    if (brush) ::FillRect(m_hDC, rect, *brush);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush)
{
    if (brush) ::FrameRect(m_hDC, rect, *brush);
}

void CDC::InvertRect(const RECT* rect)
{
    ::InvertRect(m_hDC, rect);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (rect) FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color)
{
    // An opaque empty text over the rectangle, the background colour restored afterwards.
    const COLORREF previous = ::SetBkColor(m_hDC, color);
    // The right and bottom edges are exclusive: x = 10 with width = 5 fills columns 10 to 14.
    const RECT rect{x, y, x + width, y + height};
    ::ExtTextOut(m_hDC, x, y, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!rect) return;
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    // The top and left lines stop one pixel short, so the top-right and bottom-left corners take
    // the bottomRight colour. For a rectangle of 10 by 6 at the origin, the top line covers x 0 to
    // 8 and the left line y 0 to 4; the right line fills column 9 and the bottom line row 5.
    FillSolidRect(rect->left, rect->top, width - 1, 1, topLeft);
    FillSolidRect(rect->left, rect->top, 1, height - 1, topLeft);
    FillSolidRect(rect->right - 1, rect->top, 1, height, bottomRight);
    FillSolidRect(rect->left, rect->bottom - 1, width, 1, bottomRight);
}

void CDC::DrawFocusRect(const RECT* rect)
{
    ::DrawFocusRect(m_hDC, rect);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags)
{
    return ::DrawEdge(m_hDC, rect, edge, flags);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    return region && brush && ::FillRgn(m_hDC, *region, *brush);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    return ::PatBlt(m_hDC, x, y, width, height, rop);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    // A null source suits raster operations that read no source, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    return ::SetPixel(m_hDC, x, y, color);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return ::GetPixel(m_hDC, x, y);
}

BOOL CDC::TextOut(int x, int y, LPCSTR text, int length)
{
    return ::TextOut(m_hDC, x, y, text, length);
}

BOOL CDC::TextOut(int x, int y, const std::string& text)
{
    return ::TextOut(m_hDC, x, y, text.c_str(), static_cast<int>(text.size()));
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int* dx)
{
    return ::ExtTextOut(m_hDC, x, y, options, rect, text, length, dx);
}

int CDC::DrawText(LPCSTR text, int length, RECT* rect, UINT format)
{
    return ::DrawText(m_hDC, text, length, rect, format);
}

int CDC::DrawText(const std::string& text, RECT* rect, UINT format)
{
    return ::DrawText(m_hDC, text.c_str(), static_cast<int>(text.size()), rect, format);
}

SIZE CDC::GetTextExtent(LPCSTR text, int length) const
{
    SIZE size{};
    ::GetTextExtentPoint32(m_hAttribDC, text, length, &size);
    return size;
}

SIZE CDC::GetTextExtent(const std::string& text) const
{
    return GetTextExtent(text.c_str(), static_cast<int>(text.size()));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    return ::GetTextMetrics(m_hAttribDC, metrics);
}

CBrush* CDC::GetHalftoneBrush()
{
    // The initialiser runs on the first call only, and later calls return the same brush, so
    // callers must not delete it.
    static CBrush* brush = [] {
        auto* halftone = new CBrush;
        CBitmap pattern;
        pattern.CreateCompatibleBitmap(nullptr, 8, 8);
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        memory.SelectObject(&pattern);
        // Pixels with an odd x + y are black: (0, 0) is white, (1, 0) black and (1, 1) white
        // again. Under PATINVERT the white ones invert the screen and the black ones leave it
        // alone.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                memory.SetPixel(x, y, (x + y) % 2 ? RGB(0, 0, 0) : RGB(255, 255, 255));
        // Deleting the context first frees the bitmap from its selection before the brush is made
        // from it.
        memory.DeleteDC();
        halftone->CreatePatternBrush(&pattern);
        return halftone;
    }();
    return brush;
}

void CDC::DrawDragRect(const RECT* rect, SIZE size, const RECT* lastRect, SIZE lastSize, CBrush* brush,
                       CBrush* lastBrush)
{
    if (!rect) return;
    if (!brush) brush = GetHalftoneBrush();
    // Resolving the defaults here makes two omitted brushes compare equal below, which selects the
    // path without flicker.
    if (!lastBrush) lastBrush = brush;
    // The frame is the rectangle less its inside, in device units, since clipping is.
    auto frame = [this](const RECT& box, SIZE thickness, CRgn& region) {
        RECT outer = box;
        LPtoDP(&outer);
        region.CreateRectRgnIndirect(&outer);
        // Without thickness there is no frame, so the region is emptied; it had to be created
        // first because SetRectRgn needs an existing one.
        if (thickness.cx <= 0 && thickness.cy <= 0) {
            region.SetRectRgn(0, 0, 0, 0);
            return;
        }
        CRgn inner;
        // An outer box from (10, 10) to (50, 40) with a thickness of 3 leaves an inside from (13,
        // 13) to (47, 37), which is then cut out.
        inner.CreateRectRgn(outer.left + thickness.cx, outer.top + thickness.cy, outer.right - thickness.cx,
                            outer.bottom - thickness.cy);
        region.CombineRgn(&region, &inner, RGN_DIFF);
    };
    CRgn now;
    frame(*rect, size, now);
    CRgn last;
    if (lastRect)
        frame(*lastRect, lastSize, last);
    else
        last.CreateRectRgn(0, 0, 0, 0);
    auto invert = [this](CRgn& region, CBrush* with) {
        RECT box;
        // Nothing is drawn for an empty region, for instance when the frame has not moved and the
        // two regions cancel out.
        if (region.GetRgnBox(&box) == NULLREGION) return;
        SaveDC();
        SelectClipRgn(&region);
        // The region and its box are already in device units, so the origins and the mapping mode
        // are reset to make PatBlt's coordinates mean device pixels as well.
        SetViewportOrg(0, 0);
        SetWindowOrg(0, 0);
        SetMapMode(MM_TEXT);
        SelectObject(with);
        PatBlt(box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
        // Undoes the latest SaveDC, which brings back the caller's clipping, origins, mapping mode
        // and brush together.
        RestoreDC(-1);
    };
    if (brush == lastBrush) {
        // Only what changed is inverted, so the frame moves without flicker.
        CRgn changed;
        // CombineRgn writes into an existing region, so an empty one is created to receive the
        // result.
        changed.CreateRectRgn(0, 0, 0, 0);
        // XOR keeps the pixels that lie in exactly one of the two frames: the old ones are
        // inverted back, the new ones are inverted, and shared ones stay as they are.
        changed.CombineRgn(&now, &last, RGN_XOR);
        invert(changed, brush);
    } else {
        // With different brushes the overlap cannot be skipped, as its pattern changes. The old
        // frame is removed with the brush that drew it, then the new one is drawn.
        invert(last, lastBrush);
        invert(now, brush);
    }
}
