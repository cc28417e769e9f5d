/*
 * Compares the window at a screen point with the timer's window and answers 1 once they differ.
 */
#include "controls/ClientToolTipTimeOut.h"

#include "platform/win/windows/Window.h"

int ClientToolTipTimeOut::TimeOut(HWND window, int x, int y)
{
    return WindowFromPoint(POINT{x, y}) != window ? 1 : 0;
}
