#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// The animation control ("SysAnimate32"). ACM_OPEN takes the number of an animation resource: a
// strip of square frames side by side, compiled in as ":/oribast/avi/<n>.png" (0 closes it).
// ACM_PLAY plays the frames lParam = MAKELONG(from, to) (to 0xFFFF: the last) wParam times (-1:
// without end), one frame per 100 ms; ACM_STOP holds the current frame.
class AnimateControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
