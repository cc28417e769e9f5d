/*
 * Owns the activities and links of one dragged project and starts every pass at the grabbed
 * activity. Each pass needs cleared visited marks, as a mark left from the last one would stop it.
 * Placement passes also empty the rows first, while command passes keep each activity's row and
 * range, because these are the result of the last placement. In a resize, the activities that no
 * push can reach are put back on their present days before each placement.
 */
#include "interaction/project-drag/DraggingProjectActivitySet.h"

#include "commands/composite/AddInLandingOrder.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "interaction/project-drag/DragCanvasRow.h"
#include "interaction/project-drag/DragProjectCanvas.h"
#include "interaction/project-drag/DraggingProjectActivityLink.h"
#include "platform/win/base/KeyState.h"

#include <algorithm>
#include <set>

DraggingProjectActivitySet::DraggingProjectActivitySet(DragProjectCanvas* canvas, IPlanView* view,
                                                       ProjectActivity<TimeSpan>* grabbed, int grabOffset)
    : canvas_(canvas)
{
    Project<TimeSpan>* project = grabbed->GetProject();
    colour_ = project ? project->GetColor() : 0;
    if (project) {
        for (auto* activity : project->GetActivities())
            activities_[activity] = std::make_unique<DraggingProjectActivity>(canvas, view, activity);
        // Runs after all activities are in the map, since both ends are looked up there. A
        // constraint with an end outside the project gets no link.
        for (auto* constraint : project->GetRelativeConstraints()) {
            DraggingProjectActivity* predecessor = Find(constraint->GetLhs());
            DraggingProjectActivity* successor = Find(constraint->GetRhs());
            if (predecessor && successor)
                links_.push_back(
                    std::make_unique<DraggingProjectActivityLink>(this, predecessor, successor, constraint));
        }
    }
    grabbed_ = Find(grabbed);
    if (!grabbed_) {
        // A lone activity outside any project is dragged by itself.
        activities_[grabbed] = std::make_unique<DraggingProjectActivity>(canvas, view, grabbed);
        grabbed_ = Find(grabbed);
    }
    grabbed_->GrabOffsetRef() = grabOffset;
}

DraggingProjectActivitySet::DraggingProjectActivitySet(DragProjectCanvas* canvas, IPlanView* view,
                                                       ProjectActivity<TimeSpan>* resized,
                                                       const ProjectActivityCopyMap& lookup, LinkSide pushed,
                                                       const std::vector<ProjectActivity<Time>*>& held)
    : DraggingProjectActivitySet(canvas, view, resized, 0)
{
    // The other constructor has made the resized activity the grabbed one. Its side must be set
    // before the search below, which follows the same links as the passes.
    grabbed_->SetLinkSide(pushed);
    for (const auto& [copy, planActivity] : lookup) {
        DraggingProjectActivity* entry = Find(copy);
        if (!entry || !planActivity) continue;
        // Stays null when the canvas has no row for the plan activity; such an activity is kept
        // out of unreached_ below.
        DragCanvasRow* row = nullptr;
        for (DragCanvasRow* each : *canvas_)
            if (each->GetRow() == planActivity->GetRow()) row = each;
        entry->StandFor(planActivity->GetDayRange(), row);
        entry->HeldRef() = std::find(held.begin(), held.end(), planActivity) != held.end() ? 1 : 0;
    }
    // Collects everything the passes can get to from the resized activity. Each activity is queued
    // only when it is first reached, so a cycle of links ends.
    std::set<DraggingProjectActivity*> reached{grabbed_};
    std::vector<DraggingProjectActivity*> next{grabbed_};
    while (!next.empty()) {
        DraggingProjectActivity* from = next.back();
        next.pop_back();
        from->ForLinks([&](DraggingProjectActivityLink* link) {
            if (reached.insert(link->Other(from)).second) next.push_back(link->Other(from));
        });
    }
    // These keep their present days throughout the resize, and their rows have to count those days
    // as taken.
    for (auto& entry : activities_)
        if (!reached.count(entry.second.get()) && entry.second->GetPresentRow())
            unreached_.push_back(entry.second.get());
}

DraggingProjectActivitySet::~DraggingProjectActivitySet()
{
    // The rows hold plain pointers to the activities, so all of them leave before the first is
    // freed.
    for (auto& entry : activities_)
        entry.second->LeaveRow();
}

void DraggingProjectActivitySet::ResetMarks()
{
    for (auto& link : links_)
        link->VisitedRef() = 0;
    // LeaveRow also clears the activity's visited mark.
    for (auto& entry : activities_)
        entry.second->LeaveRow();
}

void DraggingProjectActivitySet::StartAt(int x, int y)
{
    ResetMarks();
    grabbed_->StartAt(POINT{x, y});
}

int DraggingProjectActivitySet::MoveTo(int x, int y)
{
    ResetMarks();
    // The pass runs before CTRL is asked, so the frames follow the cursor even where the key alone
    // decides the answer.
    const int fits = grabbed_->MoveTo(POINT{x, y});
    return fits || IsKeyDown(VK_CONTROL) ? 1 : 0;
}

void DraggingProjectActivitySet::Hide()
{
    // This takes the activities off their rows, so the commands have to be made before hiding;
    // afterwards a command pass would find no row. The frame rectangles stay, and with them the
    // frames can be erased.
    ResetMarks();
    grabbed_->Hide();
}

void DraggingProjectActivitySet::BeforeScroll()
{
    // Takes the frames off the window, and AfterScroll toggles them on again. The two calls must
    // come in pairs, or the frames end up inverted.
    ResetMarks();
    grabbed_->ToggleFrames();
}

void DraggingProjectActivitySet::AfterScroll()
{
    ResetMarks();
    canvas_->RefreshAll();
    grabbed_->ToggleFrames();
}

DragDrawingWnd* DraggingProjectActivitySet::FeedbackWindow()
{
    return grabbed_->GetDrawingWnd();
}

CompositeCommand* DraggingProjectActivitySet::MakeCommand(DropProjectBehaviour& behaviour)
{
    ResetForCommands();
    CompositeCommand* composite = behaviour.GetCommand();
    if (!composite) return nullptr;
    if (behaviour.IsMove()) {
        if (ProjectActivityCopyMap* lookup = behaviour.GetMoveData()) {
            DraggingProjectActivity::Commands commands;
            // Collected first and added afterwards, because an activity may move onto days that
            // another one still holds. If A goes to days 15 to 20, where B's bars now lie in the
            // same row, LandsOn answers true for A and B.
            grabbed_->MakeDropCommands(commands, *lookup);
            AddInLandingOrder(commands, LandsOn(*lookup), *composite);
        }
    } else {
        grabbed_->MakeCreateCommands(*composite, behaviour.GetCreatedProject());
    }
    return composite;
}

void DraggingProjectActivitySet::MakeResizeCommand(CompositeCommand& composite,
                                                   ProjectActivityCopyMap& lookup)
{
    ResetForCommands();
    // The days the resize cannot push stay taken for its test of the new range.
    EnterUnreached();
    DraggingProjectActivity::Commands commands;
    grabbed_->MakeResizeCommands(commands, lookup);
    AddInLandingOrder(commands, LandsOn(lookup), composite);
}

void DraggingProjectActivitySet::StartResize()
{
    // Runs once, from whichever resize call comes first: it toggles the frames on, and a second
    // run would toggle them again without erasing the old ones.
    if (resizeStarted_) return;
    resizeStarted_ = 1;
    ResetMarks();
    EnterUnreached();
    grabbed_->StartWithRange(resizePoint_,
                             Range<Day<Time>>(Day<Time>(resizeRange_.From()), Day<Time>(resizeRange_.To())));
}

int DraggingProjectActivitySet::ResizeStartTo(const Day<Time>& start)
{
    StartResize();
    // StartResize may just have marked and placed everything, so the marks are cleared again for
    // the real placement.
    ResetMarks();
    // ResetMarks has taken these off their rows too. They go back before the resized activity is
    // placed, so that it is tested against them.
    EnterUnreached();
    return grabbed_->PlaceWithNewStart(resizePoint_, start);
}

int DraggingProjectActivitySet::ResizeEndTo(const Day<Time>& end)
{
    StartResize();
    ResetMarks();
    EnterUnreached();
    return grabbed_->PlaceWithNewEnd(resizePoint_, end);
}

void DraggingProjectActivitySet::EnterUnreached()
{
    for (DraggingProjectActivity* activity : unreached_) {
        activity->SetRange(activity->GetPresent());
        // No test for null is needed, as only activities with a present row were put into
        // unreached_.
        activity->GetPresentRow()->PlaceAsIs(activity);
    }
}

int DraggingProjectActivitySet::IsComplete() const
{
    // An activity the last pass did not visit may still carry the answer of an earlier placement,
    // so it is passed over.
    for (const auto& entry : activities_)
        if (entry.second->IsVisited() && !entry.second->IsComplete()) return 0;
    return 1;
}

void DraggingProjectActivitySet::FixShift(int held)
{
    for (auto& entry : activities_)
        entry.second->FixShift(held);
}

std::function<bool(const DraggingProjectActivity*, const DraggingProjectActivity*)>
DraggingProjectActivitySet::LandsOn(const ProjectActivityCopyMap& lookup)
{
    // Holds the lookup by reference, so the function must not outlive it; both callers use it up
    // within one call.
    return [&lookup](const DraggingProjectActivity* activity, const DraggingProjectActivity* other) {
        return activity->LandsOn(*other, lookup);
    };
}

DraggingProjectActivity* DraggingProjectActivitySet::Find(ProjectActivity<TimeSpan>* templateActivity) const
{
    auto it = activities_.find(templateActivity);
    return it == activities_.end() ? nullptr : it->second.get();
}

void DraggingProjectActivitySet::ResetForCommands()
{
    // Unlike ResetMarks, this keeps each activity's row pointer, from which the command pass reads
    // the target row. The occupants are cleared so that no activity is tested against its own
    // entry from the last placement.
    for (auto& link : links_)
        link->VisitedRef() = 0;
    for (auto& entry : activities_) {
        entry.second->VisitedRef() = 0;
        entry.second->LeaveOccupants();
        // Out of the row: one not entered again must not reach back into it once the rows go.
        entry.second->InRowRef() = 0;
    }
}
