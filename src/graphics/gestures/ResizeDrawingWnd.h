#pragma once

#include "graphics/gestures/DragDrawingWnd.h"

// The drawing window of a resize or a decision-point drag that also holds the mouse while the
// gesture runs and hands every button and move on to the view, where the gesture gets it. Points
// are passed on in the view's client coordinates.
class ResizeDrawingWnd : public DragDrawingWnd
{
public:
    explicit ResizeDrawingWnd(IPlanView* view);
    ResizeDrawingWnd(const ResizeDrawingWnd&) = delete;
    ResizeDrawingWnd& operator=(const ResizeDrawingWnd&) = delete;
    // Releases the mouse and closes the window.
    ~ResizeDrawingWnd() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
