#pragma once

#include "graphics/ResizeDrawingWnd.h"
#include "interaction/ResizeProjectActivityScenario.h"

#include <vector>

// The resize of a project activity bar in the plan. A see-through window over the cells holds the
// mouse and carries the frames and the box; a press picks the nearer edge by whole days (the end
// on a tie); SHIFT counts as it was at the press; the neighbours on the side that stays are held
// fixed while the gesture runs, so that only the pushed side follows.
class ResizeProjectActivityTimeScenario : public ResizeProjectActivityScenario<Time>
{
public:
    // The drawing window takes the mouse at once.
    ResizeProjectActivityTimeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* bar,
                                      ProjectActivity<Time>* activity);
    ~ResizeProjectActivityTimeScenario() override;

    const std::vector<ProjectActivity<Time>*>& GetMarked() const { return marked_; }
    ResizeDrawingWnd& GetDrawingWnd() { return drawingWnd_; }

protected:
    int ChooseStartEdge(const Days& range, Time& current) override;
    int CountsAllDays() override;
    void Prepare() override;
    void Unprepare() override;
    std::vector<ProjectActivity<Time>*> Held() const override { return marked_; }
    CWnd* DrawingWindow() override { return &drawingWnd_; }
    POINT DrawingOrigin() override;
    RECT ClipBounds() override { return drawingWnd_.GetArea(); }
    void TakeMouse() override {}
    void GiveMouseBack() override {}

private:
    ResizeDrawingWnd drawingWnd_;
    // The neighbours this gesture holds.
    std::vector<ProjectActivity<Time>*> marked_;
};
