#pragma once

#include "platform/mfc/CObject.h"
#include "platform/win/base/WinTypes.h"

#include <string>

class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;
class CRgn;
struct DOCINFO;
struct DEVMODE;

// A device context object. It owns its handle when it made it (CreateCompatibleDC, CreateDC) or was
// given it by Attach; the window contexts below release theirs as they should.
class CDC : public CObject
{
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    // Deletes a context it still holds.
    ~CDC() override;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL IsPrinting() const { return m_bPrinting; }

    BOOL CreateCompatibleDC(CDC* dc);
    BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* mode);
    BOOL DeleteDC();
    int SaveDC();
    BOOL RestoreDC(int saved);

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // The handle selected before (the object's own kind).
    HGDIOBJ SelectObject(HGDIOBJ object);
    HGDIOBJ SelectStockObject(int index);
    int SelectClipRgn(CRgn* region);
    int IntersectClipRect(const RECT& rect);
    int ExcludeClipRect(const RECT& rect);
    int GetClipBox(RECT* rect) const;

    int SetMapMode(int mode);
    int GetMapMode() const;
    SIZE SetWindowExt(int x, int y);
    SIZE SetWindowExt(SIZE extent) { return SetWindowExt(extent.cx, extent.cy); }
    SIZE GetWindowExt() const;
    SIZE SetViewportExt(int x, int y);
    SIZE SetViewportExt(SIZE extent) { return SetViewportExt(extent.cx, extent.cy); }
    SIZE GetViewportExt() const;
    POINT SetWindowOrg(int x, int y);
    POINT SetWindowOrg(POINT origin) { return SetWindowOrg(origin.x, origin.y); }
    POINT GetWindowOrg() const;
    POINT OffsetWindowOrg(int dx, int dy);
    POINT SetViewportOrg(int x, int y);
    POINT SetViewportOrg(POINT origin) { return SetViewportOrg(origin.x, origin.y); }
    POINT GetViewportOrg() const;
    POINT OffsetViewportOrg(int dx, int dy);
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void LPtoDP(SIZE* size) const;
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const;
    void DPtoLP(SIZE* size) const;
    int GetDeviceCaps(int index) const;

    int StartDoc(DOCINFO* info);
    int StartDoc(LPCSTR name);
    int EndDoc();
    int AbortDoc();
    int StartPage();
    int EndPage();
    BOOL ResetDC(const DEVMODE* mode);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    UINT SetTextAlign(UINT align);
    int SetPolyFillMode(int mode);

    POINT MoveTo(int x, int y);
    POINT MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const RECT* rect);
    BOOL RoundRect(const RECT* rect, POINT corner);
    BOOL RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    BOOL Polygon(const POINT* points, int count);
    BOOL Polyline(const POINT* points, int count);
    void FillRect(const RECT* rect, CBrush* brush);
    void FrameRect(const RECT* rect, CBrush* brush);
    void InvertRect(const RECT* rect);
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(const RECT* rect);
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    BOOL TextOut(int x, int y, LPCSTR text, int length);
    BOOL TextOut(int x, int y, const std::string& text);
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int* dx);
    int DrawText(LPCSTR text, int length, RECT* rect, UINT format);
    int DrawText(const std::string& text, RECT* rect, UINT format);
    SIZE GetTextExtent(LPCSTR text, int length) const;
    SIZE GetTextExtent(const std::string& text) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Moves an inverted frame of `size` thickness from the last rectangle to this one (a last size of
    // zero only draws); drawing the same frame twice removes it. Null brushes mean the halftone brush.
    void DrawDragRect(const RECT* rect, SIZE size, const RECT* lastRect, SIZE lastSize,
                      CBrush* brush = nullptr, CBrush* lastBrush = nullptr);
    // The 8 by 8 checkerboard of alternating pixels; it lives as long as the program.
    static CBrush* GetHalftoneBrush();

protected:
    // Whether the destructor deletes the context (the window contexts release theirs themselves).
    bool m_bOwnsDC = true;
};
