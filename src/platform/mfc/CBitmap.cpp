#include "platform/mfc/CBitmap.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiObject.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

BOOL CBitmap::LoadBitmap(UINT id)
{
    return Attach(::LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(static_cast<int>(id))));
}

BOOL CBitmap::CreateCompatibleBitmap(HDC dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc, width, height));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    return ::GetObject(m_hObject, static_cast<int>(sizeof(BITMAP)), bitmap);
}
