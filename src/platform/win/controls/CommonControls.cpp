/*
 * Both entry points only start the window layer; the Ex form refuses a null pointer and otherwise
 * ignores the requested classes.
 */
#include "platform/win/controls/CommonControls.h"

#include "platform/win/windows/WindowLayer.h"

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
