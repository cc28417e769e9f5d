/*
 * Runs the drag of one edge of an activity bar by working on a temporary copy of its project.
 * Prepare collects the neighbours to hold, and StartPlacing hands them to the model, so it has to
 * come first. StartPlacing also lifts the moving items off their rows; PlaceStep passes the
 * dragged edge to the model, and FinishPlacing makes the command and puts the items back. When the
 * grabbed activity has no copy, dragSet_ stays null and the later steps place nothing.
 */
#include "interaction/bars/ResizeProjectActivityTimeScenario.h"

#include "app/SaveProjectAsTemplate.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "interaction/project-drag/DraggingProjectActivitySet.h"
#include "interaction/project-drag/GrabbedCopyOf.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "views/behaviours/MovePlanProjectBehaviour.h"
#include "views/planview/IPlanView.h"

#include <cstdlib>

ResizeProjectActivityTimeScenario::ResizeProjectActivityTimeScenario(IPlanView* view,
                                                                     ScenarioActivated* activation,
                                                                     Graphic* bar,
                                                                     ProjectActivity<Time>* activity)
    : ResizeProjectActivityScenario<Time>(view, activation, bar, activity), drawingWnd_(view)
{
}

// Called here, Cancel still reaches this class's overrides through virtual calls and finds the
// members alive. In the base destructor both would already be gone.
ResizeProjectActivityTimeScenario::~ResizeProjectActivityTimeScenario()
{
    // The items go back and the flags are cleared before the drawing window goes.
    Cancel();
}

int ResizeProjectActivityTimeScenario::ChooseStartEdge(const Days& range, Time& current)
{
    const Time start = range.From().AsTime();
    const Time end = range.To().AsTime();
    // An exact hit on an edge leaves current as it is; if both edges are the same time, the start
    // wins.
    if (current == start) return 1;
    if (current == end) return 0;
    // Otherwise current is snapped to the nearer edge. With a range from day 10 to day 14, day 11
    // is 1 from the start and 3 from the end, so the start is taken and current becomes day 10;
    // day 12 is 2 from both and goes to the end.
    const int toStart = std::abs(Time::Difference(start, current).Days());
    const int toEnd = std::abs(Time::Difference(end, current).Days());
    const int startEdge = toStart < toEnd ? 1 : 0;
    current = startEdge ? start : end;
    return startEdge;
}

int ResizeProjectActivityTimeScenario::CountsAllDays()
{
    return (pressFlags_ & MK_SHIFT) ? 1 : 0;
}

void ResizeProjectActivityTimeScenario::Prepare()
{
    // A dragged end holds the predecessors, a dragged start the successors; without relations both.
    auto hold = [this](ProjectActivity<Time>* neighbour) {
        // A constraint with no activity on its far side is skipped, so marked_ holds no null. A
        // neighbour tied by two constraints enters twice.
        if (neighbour) marked_.push_back(neighbour);
    };
    ProjectActivity<Time>* activity = GetActivity();
    if (!IsStartEdge() || !RespectsRelations())
        for (RelativeConstraint<Time>* constraint : activity->IncomingRef())
            hold(constraint->GetLhs());
    if (IsStartEdge() || !RespectsRelations())
        for (RelativeConstraint<Time>* constraint : activity->OutgoingRef())
            hold(constraint->GetRhs());
}

void ResizeProjectActivityTimeScenario::Unprepare()
{
    marked_.clear();
}

POINT ResizeProjectActivityTimeScenario::DrawingOrigin()
{
    const RECT& area = drawingWnd_.GetArea();
    return POINT{area.left, area.top};
}

void ResizeProjectActivityTimeScenario::StartPlacing()
{
    ProjectActivity<Time>* activity = GetActivity();
    Project<Time>* project = activity->GetProject();
    IPlanView* view = GetView();
    copyHeader_.title = project->Title();
    copyHeader_.site = project->Site();
    copyHeader_.weeks = 1000;
    // Fills copyMap_, which the lookup below, the behaviour and the model all work with, so the
    // copy has to come first.
    copyPlan_ = CopyProjectToNewTemplate(*activity, copyHeader_, project->GetColor(), copyMap_);
    ProjectActivity<TimeSpan>* copied = GrabbedCopyOf(copyMap_, activity);
    // The moving activities leave their rows before the rows are read.
    moveBehaviour_ = std::make_unique<MovePlanProjectBehaviour>(view, activity, &copyMap_);
    CollectDragProjectCanvas(view, canvas_, nullptr);
    // The items are already off their rows at this point. FinishPlacing puts them back even though
    // no model exists.
    if (!copied) return;
    // The pushed side is the one Prepare left out of marked_: a dragged start pushes the
    // predecessors while the successors are held.
    const LinkSide pushed = !RespectsRelations() ? LinkSide::None
                            : IsStartEdge()      ? LinkSide::Predecessors
                                                 : LinkSide::Successors;
    dragSet_ =
        std::make_unique<DraggingProjectActivitySet>(&canvas_, view, copied, copyMap_, pushed, marked_);
    dragSet_->FixShift(CountsAllDays());
    // The first step places the activity as it is, on the row under the press.
    POINT press = pressPoint_;
    // The conversion writes into its argument, so it gets a copy and pressPoint_ keeps its value.
    view->ClientToCell(press);
    dragSet_->ResizePointRef() = press;
    const Days range = activity->GetDayRange();
    dragSet_->ResizeRangeRef() = Range<Time>(range.From().AsTime(), range.To().AsTime());
}

int ResizeProjectActivityTimeScenario::PlaceStep(const Days& range)
{
    if (!dragSet_) return 0;
    // Set whatever the step returns, since ShowFrames and the hiding on a cancel depend on it.
    placed_ = 1;
    return IsStartEdge() ? dragSet_->ResizeStartTo(range.From()) : dragSet_->ResizeEndTo(range.To());
}

void ResizeProjectActivityTimeScenario::ShowFrames(int show)
{
    if (!dragSet_ || !placed_) return;
    // The model's scroll hooks serve as show and hide here.
    if (show)
        dragSet_->AfterScroll();
    else
        dragSet_->BeforeScroll();
}

RECT ResizeProjectActivityTimeScenario::ResizedFrame()
{
    if (!dragSet_) return RECT{};
    RECT frame = dragSet_->GetGrabbed()->GetFrame();
    POINT corner{frame.left, frame.top};
    GetView()->CellToClient(corner);
    // Only the corner is converted and the frame is shifted by the difference, which keeps its
    // size. A corner at (30, 40) that maps to (130, 90) moves the frame by 100 and 50.
    OffsetRect(&frame, corner.x - frame.left, corner.y - frame.top);
    return frame;
}

int ResizeProjectActivityTimeScenario::PlacementComplete() const
{
    return !dragSet_ || dragSet_->IsComplete();
}

Command* ResizeProjectActivityTimeScenario::FinishPlacing(int commit, int cancelled)
{
    Command* command = nullptr;
    if (dragSet_ && cancelled && placed_) dragSet_->Hide();
    // Made while the moving activities are off their rows, so that the resized one's free days
    // are its own as well.
    ProjectCompositeCommand<Time>* composite = nullptr;
    if (dragSet_ && commit) {
        composite = new ProjectCompositeCommand<Time>(GetActivity()->GetProject());
        // Reads both the model and copyMap_, so it has to run before the teardown below.
        dragSet_->MakeResizeCommand(*composite, copyMap_);
        command = composite;
    }
    // The model was given canvas_ and copyMap_, so it goes before either is emptied; likewise the
    // behaviour goes before the map is cleared.
    dragSet_.reset();
    canvas_.DeleteRows();
    // A bar whose start was taken meanwhile goes with the command, which may name it; without a
    // command it goes now.
    if (moveBehaviour_) {
        RefusedPlanItems<Time> refused = moveBehaviour_->PutBack();
        if (composite) composite->KeepRefused(std::move(refused));
    }
    moveBehaviour_.reset();
    copyPlan_.reset();
    copyMap_.clear();
    placed_ = 0;
    return command;
}
