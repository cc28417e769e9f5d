#pragma once

#include "core/plan/ProjectTemplateID.h"
#include "graphics/gestures/ResizeDrawingWnd.h"
#include "interaction/bars/ResizeProjectActivityScenario.h"
#include "interaction/project-drag/DragProjectCanvas.h"
#include "views/behaviours/DropProjectBehaviour.h"

#include <memory>
#include <vector>

class DraggingProjectActivitySet;
class MovePlanProjectBehaviour;
class TemplatePlan;

// The resize of a project activity bar in the plan. A see-through window over the cells holds the
// mouse and carries the frames and the box; a press picks the nearer edge by whole days (the end
// on a tie); SHIFT counts as it was at the press; the neighbours on the side that stays are held
// fixed while the gesture runs, so that only the pushed side follows. The activities are placed as
// a dragged project is: the project is copied, its activities that move take their plan items off
// the rows, and the dragged-project model places the resized one on its row and pushes the rest.
class ResizeProjectActivityTimeScenario : public ResizeProjectActivityScenario<Time>
{
public:
    // The drawing window takes the mouse at once.
    ResizeProjectActivityTimeScenario(IPlanView* view, ScenarioActivated* activation, Graphic* bar,
                                      ProjectActivity<Time>* activity);
    ~ResizeProjectActivityTimeScenario() override;

    const std::vector<ProjectActivity<Time>*>& GetMarked() const { return marked_; }
    ResizeDrawingWnd& GetDrawingWnd() { return drawingWnd_; }
    // The model that places the activities; null before the gesture begins and after it ends.
    DraggingProjectActivitySet* GetDragSet() const { return dragSet_.get(); }

protected:
    int ChooseStartEdge(const Days& range, Time& current) override;
    int CountsAllDays() override;
    void Prepare() override;
    void Unprepare() override;
    CWnd* DrawingWindow() override { return &drawingWnd_; }
    POINT DrawingOrigin() override;
    RECT ClipBounds() override { return drawingWnd_.GetArea(); }
    void TakeMouse() override {}
    void GiveMouseBack() override {}

    void StartPlacing() override;
    int PlaceStep(const Days& range) override;
    void ShowFrames(int show) override;
    RECT ResizedFrame() override;
    int PlacementComplete() const override;
    Command* FinishPlacing(int commit, int cancelled) override;

private:
    ResizeDrawingWnd drawingWnd_;
    // The neighbours this gesture holds.
    std::vector<ProjectActivity<Time>*> marked_;
    // The temporary copy of the project the model works on, each copy with its plan activity.
    ProjectActivityCopyMap copyMap_;
    ProjectTemplateID copyHeader_;
    std::unique_ptr<TemplatePlan> copyPlan_;
    std::unique_ptr<MovePlanProjectBehaviour> moveBehaviour_;
    DragProjectCanvas canvas_;
    std::unique_ptr<DraggingProjectActivitySet> dragSet_;
    // Once a step placed the activities, they have frames to show.
    int placed_ = 0;
};
