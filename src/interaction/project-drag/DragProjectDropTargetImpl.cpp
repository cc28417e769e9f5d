/*
 * Runs the drop of a whole template project: the feedback places its activities and makes the
 * command, while the peek reports on the days found free. The feedback exists only when there is
 * something to show and a window to show it in, and the other methods test for it first. While it
 * exists, the drop target is registered with its window. The two helpers share the peek record,
 * which GetInfo prepares with the project's planned days.
 */
#include "interaction/project-drag/DragProjectDropTargetImpl.h"

#include "commands/composite/CompositeCommand.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "dragdrop/PlanViewDropTarget.h"
#include "interaction/project-drag/DropProjectPeek.h"
#include "interaction/project-drag/DropProjectShowWadiWadi.h"
#include "interaction/project-drag/PeekInfo.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WindowPos.h"
#include "views/planview/IPlanView.h"

namespace
{
int PlannedDaysOf(const DragingProjectActivity<TimeSpan>* dragObject)
{
    if (!dragObject || !dragObject->activity || !dragObject->activity->GetProject()) return 0;
    int days = 0;
    // The days of the whole project are summed, not those of the grabbed activity alone:
    // activities of 3, 5 and 2 days give 10.
    for (const ProjectActivity<TimeSpan>* activity : dragObject->activity->GetProject()->GetActivities())
        days += activity->GetDays();
    return days;
}
} // namespace

DragProjectDropTargetImpl::DragProjectDropTargetImpl(IPlanView* view,
                                                     DragingProjectActivity<TimeSpan>* dragObject,
                                                     PlanViewDropTarget* target,
                                                     DropProjectBehaviour* behaviour)
    : behaviour_(behaviour), target_(target), view_(view), dragObject_(dragObject)
{
    peek_ = std::make_unique<DropProjectPeek>(view, this);
    if (dragObject && dragObject->activity)
        feedback_ = std::make_unique<DropProjectShowWadiWadi>(view, dragObject);
    // If one of these is missing the feedback is dropped, and the target stays registered with the
    // view.
    if (feedback_ && feedback_->HasItems() && feedback_->FeedbackWindow()) {
        feedbackWindow_ = feedback_->FeedbackWindow();
        target_->Unregister();
        target_->Register(feedbackWindow_);
        ::SetWindowPos(feedbackWindow_->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else {
        feedback_.reset();
    }
    plannedDays_ = PlannedDaysOf(dragObject);
}

DragProjectDropTargetImpl::~DragProjectDropTargetImpl()
{
    if (feedback_) {
        // The peek is this drag's own: the next drag starts without it, and without its counting.
        if (PeekInfo* info = feedback_->GetPeekRecord()) info->peekOn = 0;
        // The target was moved only if there was feedback, and it must leave that window before
        // the feedback is destroyed.
        target_->Unregister();
        target_->Register(view_->GetWindow2());
        feedback_.reset();
    }
    behaviour_.reset();
    peek_.reset();
}

int DragProjectDropTargetImpl::ControlHeld() const
{
    return controlKey_.IsDown();
}

PeekInfo* DragProjectDropTargetImpl::GetInfo()
{
    PeekInfo* info = feedback_ ? feedback_->GetPeekRecord() : nullptr;
    if (!info) return nullptr;
    info->base = plannedDays_;
    // A total above the plan starts again from 0: with 10 planned days, 12 becomes 0 while 10 is
    // kept.
    if (info->total > plannedDays_) info->total = 0;
    return info;
}

int DragProjectDropTargetImpl::Enter(CWnd* window, DragSession*, POINT point)
{
    if (feedback_) {
        feedback_->Enter(window, point.x, point.y);
        peek_->Begin();
    }
    return 1;
}

void DragProjectDropTargetImpl::Leave(CWnd* window)
{
    if (!feedback_) return;
    peek_->End();
    feedback_->Leave(window);
}

int DragProjectDropTargetImpl::Over(CWnd* window, DragSession*, POINT point)
{
    const int answer = feedback_ ? feedback_->Over(window, point.x, point.y) : 0;
    // The peek comes after the feedback so that it follows the placement for the current point.
    if (feedback_) peek_->Update();
    // CTRL turns the answer to 1 even without feedback, but Drop then still yields no command.
    return ControlHeld() ? 1 : answer;
}

Command* DragProjectDropTargetImpl::Drop(CWnd*, DragSession*, POINT)
{
    return feedback_ ? feedback_->MakeCommand(behaviour_.get()) : nullptr;
}

int DragProjectDropTargetImpl::ForceAccept()
{
    return feedback_ ? ControlHeld() : 0;
}

void DragProjectDropTargetImpl::KeyF5()
{
    if (!feedback_) return;
    const int on = peek_->Toggle();
    // The rows read this flag when they accept an activity and count free days only while it is
    // set.
    if (PeekInfo* info = feedback_->GetPeekRecord()) info->peekOn = on;
}

void DragProjectDropTargetImpl::AfterScroll()
{
    if (feedback_) feedback_->AfterScroll();
    peek_->AfterScroll();
}

void DragProjectDropTargetImpl::BeforeScroll()
{
    // The peek goes first here and last in AfterScroll, so its steps enclose those of the
    // feedback.
    peek_->BeforeScroll();
    if (feedback_) feedback_->BeforeScroll();
}
