/*
 * Converts a drag position to screen coordinates and shows the tooltip at an offset: screen point
 * (300, 200) becomes (312, 188).
 */
#include "catalogues/CursorToolTipAtDrag.h"

#include "controls/CursorToolTip.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/Window.h"

void ShowCursorToolTipAtDrag(CWnd* window, POINT client, const char* text)
{
    if (!window || !window->GetSafeHwnd()) return;
    POINT screen = client;
    ClientToScreen(window->GetSafeHwnd(), &screen);
    screen.x += 12;
    screen.y -= 12;
    ShowCursorToolTipAt(screen, text, 0);
}
