#include "platform/win/CommonControls.h"

#include "platform/win/WindowLayer.h"

void InitCommonControls()
{
    WindowLayer::Ensure();
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init)
{
    if (!init) return FALSE;
    WindowLayer::Ensure();
    return TRUE;
}
