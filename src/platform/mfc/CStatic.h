#pragma once

#include "platform/mfc/CWnd.h"

// A "STATIC" control object: text, or a picture (SS_BITMAP, SS_ICON).
class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // Answers the previous picture.
    HBITMAP SetBitmap(HBITMAP bitmap) const;
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon) const;
    HICON GetIcon() const;
};
