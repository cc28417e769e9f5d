#include "platform/mfc/AfxRegisterClass.h"

#include "platform/win/windows/Window.h"

BOOL AfxRegisterClass(const WNDCLASS* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName) return FALSE;
    WNDCLASS existing{};
    if (GetClassInfo(windowClass->hInstance, windowClass->lpszClassName, &existing)) return TRUE;
    return RegisterClass(windowClass) != 0;
}
