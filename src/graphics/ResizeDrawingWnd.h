#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/Geometry.h"

class IPlanView;

// An invisible window over the view's used cell area that holds the mouse while a resize or a
// decision-point drag runs and hands every button and move on to the view, where the gesture gets
// it. Points are passed on in the view's client coordinates. Only its own destructor closes it.
class ResizeDrawingWnd : public CWnd
{
public:
    explicit ResizeDrawingWnd(IPlanView* view);
    ResizeDrawingWnd(const ResizeDrawingWnd&) = delete;
    ResizeDrawingWnd& operator=(const ResizeDrawingWnd&) = delete;
    // Releases the mouse and closes the window.
    ~ResizeDrawingWnd() override;

    const RECT& GetArea() const { return area_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int closing_ = 0;
    RECT area_{};
};
