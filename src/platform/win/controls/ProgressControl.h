#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// The progress control ("msctls_progress32") over a QProgressBar: range (0 to 100 at first), position,
// step (10 at first; stepping past the end starts again at the beginning), colours.
class ProgressControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
