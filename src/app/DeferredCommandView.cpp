/*
 * Queues commands and events as window messages whose lParam is the object's address, while
 * posted_ holds ownership. Each handler takes the object back out of posted_ by that address, runs
 * or publishes it, and then clears the pending flag and the plan's busy state.
 */
#include "app/DeferredCommandView.h"

#include "app/RegisteredMessages.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/Command.h"
#include "core/Event.h"
#include "core/EventBus.h"
#include "core/UndoRegistry.h"

IMPLEMENT_DYNAMIC(DeferredCommandView, CView)

BEGIN_MESSAGE_MAP(DeferredCommandView, CView)
ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_EXECUTE_COMMAND, OnExecuteCommand)
ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_POSTEVENT_COMMAND, OnPostEventCommand)
END_MESSAGE_MAP()

DeferredCommandView::~DeferredCommandView()
{
    // Messages still queued for this window are never dispatched: reclaim what they carry and let
    // the plan go idle, so Save, Close and Roll do not stay disabled.
    if (!posted_.IsEmpty()) {
        posted_.Clear();
        pending_ = 0;
        SetBusy(0);
    }
}

void DeferredCommandView::SetBusy(int busy)
{
    if (ActualPlan* plan = GetActualPlan()) plan->SetBusy(busy);
}

void DeferredCommandView::PostCommand(Command* command)
{
    if (!command) return;
    // Ownership is recorded before the message is posted, so the handler can find the object by
    // its address.
    posted_.Keep(command);
    pending_ = 1;
    SetBusy(1);
    PostMessage(WM_KVD_ORIBAST_EXECUTE_COMMAND, 0, reinterpret_cast<LPARAM>(command));
}

void DeferredCommandView::PostEvent(Event* event)
{
    if (!event) return;
    if (detached_) {
        delete event;
        return;
    }
    posted_.Keep(event);
    pending_ = 1;
    SetBusy(1);
    PostMessage(WM_KVD_ORIBAST_POSTEVENT_COMMAND, 0, reinterpret_cast<LPARAM>(event));
}

LRESULT DeferredCommandView::OnExecuteCommand(WPARAM, LPARAM lParam)
{
    std::unique_ptr<Command> command = posted_.TakeCommand(lParam);
    // Ownership passes to DoCommand. Without a window the command is not run, and the unique_ptr
    // deletes it.
    if (command && m_hWnd) DoCommand(command.release());
    // Cleared only after the command has run, so the plan stays busy throughout.
    pending_ = 0;
    SetBusy(0);
    return 0;
}

LRESULT DeferredCommandView::OnPostEventCommand(WPARAM, LPARAM lParam)
{
    std::unique_ptr<Event> event = posted_.TakeEvent(lParam);
    if (event) PublishEvent(event.release());
    pending_ = 0;
    SetBusy(0);
    return 0;
}
