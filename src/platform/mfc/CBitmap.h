#pragma once

#include "platform/mfc/CGdiObject.h"

// A bitmap object: a program resource by number or a bitmap compatible with a device context.
class CBitmap : public CGdiObject
{
public:
    BOOL LoadBitmap(UINT id);
    BOOL CreateCompatibleBitmap(HDC dc, int width, int height);
    int GetBitmap(BITMAP* bitmap) const;
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
