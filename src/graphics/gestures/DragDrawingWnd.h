#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// A see-through child window over the view's used cell area, the surface on which a drag draws
// its XOR feedback. It paints nothing, so the grid stays visible; only its own destructor closes
// it, at once.
class DragDrawingWnd : public CWnd
{
public:
    explicit DragDrawingWnd(IPlanView* view);
    DragDrawingWnd(const DragDrawingWnd&) = delete;
    DragDrawingWnd& operator=(const DragDrawingWnd&) = delete;
    ~DragDrawingWnd() override;

    // The covered area in client coordinates of the view's window.
    const RECT& GetArea() const { return area_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // From now on the window lets itself be closed; a deriving owner sets it before it lets go of
    // what it holds, so that nothing on the way is taken for an outside interruption.
    void SetClosing() { closing_ = 1; }
    int IsClosing() const { return closing_; }

private:
    int closing_ = 0;
    RECT area_{};
};
