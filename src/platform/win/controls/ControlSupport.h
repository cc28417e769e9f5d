#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>

class QWidget;
class WindowRecord;

// What the standard controls share: their Qt widget takes focus and dialog keys the Windows way, and
// they tell their parent with WM_COMMAND.
class ControlSupport
{
public:
    static void Adopt(QWidget* widget, HWND window);
    static void Notify(HWND control, WORD code);
    // WM_SETFONT and WM_GETFONT; false for other messages.
    static bool FontMessage(HWND window, UINT message, WPARAM wParam, LRESULT* result);
    static WindowRecord* Record(HWND window);
    static std::string Text(LPARAM text);
};
