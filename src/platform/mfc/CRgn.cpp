/*
 * Wraps the GDI region functions around one owned handle. The Create methods attach a new region,
 * while the others pass the held one through the HRGN conversion, so a Create call must come
 * first. The leading :: reaches the GDI function; without it each method would call itself.
 */
#include "platform/mfc/CRgn.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    return Attach(::CreateRectRgnIndirect(rect));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateEllipticRgn(left, top, right, bottom));
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return Attach(::CreatePolygonRgn(points, count, fillMode));
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    // This region is the destination and its old shape is replaced.
    return ::CombineRgn(*this, first ? static_cast<HRGN>(*first) : nullptr,
                        second ? static_cast<HRGN>(*second) : nullptr, mode);
}

int CRgn::CopyRgn(const CRgn* source)
{
    // RGN_COPY reads just the first source, so the second is null.
    return ::CombineRgn(*this, source ? static_cast<HRGN>(*source) : nullptr, nullptr, RGN_COPY);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    return ::OffsetRgn(*this, dx, dy);
}

int CRgn::GetRgnBox(RECT* rect) const
{
    return ::GetRgnBox(*this, rect);
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    ::SetRectRgn(*this, left, top, right, bottom);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::RectInRegion(const RECT* rect) const
{
    return ::RectInRegion(*this, rect);
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    // A null argument gives FALSE and is not dereferenced.
    return other && ::EqualRgn(*this, *other);
}
