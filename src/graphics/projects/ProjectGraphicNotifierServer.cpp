/*
 * Keeps the list of project bars and subscribes to the events that alter what they show. Apart
 * from OnProjectSelected, the handlers narrow their event down to an activity, a project, a task
 * row or the whole plan and call the matching Changed method. That method marks the bars concerned
 * first and publishes the redraw event afterwards, so whoever handles it finds the marks already
 * set. OnProjectSelected marks nothing itself: it publishes events this class also subscribes to,
 * and they come back through its own handlers.
 */
#include "graphics/projects/ProjectGraphicNotifierServer.h"

#include "app/ProjectSelectedEvent.h"
#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "commands/assignments/PlanDropAssignmentEvent.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/projects/PlanProjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/events/ProgressChangedEvent.h"
#include "core/events/ProjectPlanChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/PlanItem.h"
#include "core/projects/ProgressManager.h"
#include "core/projects/Project.h"
#include "graphics/pictures/PlanProjectsChangedEvent.h"
#include "graphics/pictures/PlanRowChangedEvent.h"
#include "graphics/pictures/TaskRowChangedEvent.h"
#include "graphics/projects/ProjectActivityAttribEvent.h"
#include "graphics/projects/ProjectActivityTextEvent.h"
#include "graphics/projects/ProjectGraphicNotifierClient.h"

#include <algorithm>
#include <set>

namespace
{
using Item = PlanItem<Task, Resource, Time>;

// Null for no item as well as for an item outside any project activity; the callers then leave the
// bars alone.
ProjectActivity<Time>* ActivityOf(const Item* item)
{
    return item ? item->GetProjectActivity() : nullptr;
}
} // namespace

ProjectGraphicNotifierServer::ProjectGraphicNotifierServer()
{
    using Self = ProjectGraphicNotifierServer;
    // Each entry ties one event type to one member function; a new handler has no effect until it
    // has an entry here.
    AddEntry(new TypedOnEventEntry<Self, PlanAddTaskEvent>(this, &Self::OnPlanAddTask));
    AddEntry(new TypedOnEventEntry<Self, PlanRemoveTaskEvent>(this, &Self::OnPlanRemoveTask));
    AddEntry(new TypedOnEventEntry<Self, PlanDropAssignmentEvent>(this, &Self::OnPlanDropAssignment));
    AddEntry(new TypedOnEventEntry<Self, PlanMoveActivityEvent>(this, &Self::OnPlanMoveActivity));
    AddEntry(new TypedOnEventEntry<Self, PlanProjectActivityChangedEvent>(
        this, &Self::OnPlanProjectActivityChanged));
    AddEntry(new TypedOnEventEntry<Self, PlanProjectChangedEvent>(this, &Self::OnPlanProjectChanged));
    AddEntry(new TypedOnEventEntry<Self, ProjectPlanChangedEvent>(this, &Self::OnProjectPlanChanged));
    AddEntry(new TypedOnEventEntry<Self, ProgressChangedEvent>(this, &Self::OnProgressChanged));
    AddEntry(new TypedOnEventEntry<Self, TaskRowChangedEvent>(this, &Self::OnTaskRowChanged));
    AddEntry(new TypedOnEventEntry<Self, ProjectSelectedEvent>(this, &Self::OnProjectSelected));
}

void ProjectGraphicNotifierServer::Register(ProjectGraphicNotifierClient* client)
{
    // Called from the client's base constructor, when the derived bar does not exist yet, so the
    // pointer may only be stored here; the client's virtual functions are still pure.
    clients_.push_back(client);
}

void ProjectGraphicNotifierServer::Unregister(ProjectGraphicNotifierClient* client)
{
    // Compares addresses only, because the derived part of the client is already gone when its
    // base destructor calls this. The other clients keep their order, and an unknown pointer
    // changes nothing.
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

void ProjectGraphicNotifierServer::OnPlanAddTask(PlanAddTaskEvent* event)
{
    if (ProjectActivity<Time>* activity = ActivityOf(event->GetItem())) ActivityChanged(activity);
}

void ProjectGraphicNotifierServer::OnPlanRemoveTask(PlanRemoveTaskEvent* event)
{
    // The item has left its activity by now; the activity it belonged to is its previous one.
    const Item* item = event->GetItem();
    ProjectActivity<Time>* activity = item ? item->GetPreviousProjectActivity() : nullptr;
    // An item with no previous activity is looked up by its current one. If that is null too, no
    // bar is concerned and nothing is published.
    if (!activity) activity = ActivityOf(item);
    if (activity) ActivityChanged(activity);
}

void ProjectGraphicNotifierServer::OnPlanDropAssignment(PlanDropAssignmentEvent* event)
{
    if (ProjectActivity<Time>* activity = ActivityOf(event->GetItem())) ActivityChanged(activity);
}

void ProjectGraphicNotifierServer::OnPlanMoveActivity(PlanMoveActivityEvent* event)
{
    if (ProjectActivity<Time>* activity = ActivityOf(event->GetItem())) ActivityChanged(activity);
}

void ProjectGraphicNotifierServer::OnPlanProjectActivityChanged(PlanProjectActivityChangedEvent* event)
{
    ActivityChanged(event->GetActivity());
}

void ProjectGraphicNotifierServer::OnPlanProjectChanged(PlanProjectChangedEvent* event)
{
    ProjectChanged(event->GetProject());
}

void ProjectGraphicNotifierServer::OnProjectPlanChanged(ProjectPlanChangedEvent*)
{
    EveryBarChanged();
}

void ProjectGraphicNotifierServer::OnProgressChanged(ProgressChangedEvent* event)
{
    ActivityChanged(event->GetActivity());
}

void ProjectGraphicNotifierServer::OnTaskRowChanged(TaskRowChangedEvent* event)
{
    RowChanged(event->GetTask());
}

void ProjectGraphicNotifierServer::OnProjectSelected(ProjectSelectedEvent* event)
{
    // The progress manager decides which bars the new selection affects; the answer may name all
    // of them, the project selected before, the one selected now, or a mix of these.
    const ProgressManager::Selection selection = GetProgressManager().OnProjectSelected(event->GetProject());
    // Published rather than handled by a direct call to EveryBarChanged, so that other subscribers
    // to the event hear of it as well.
    if (selection.everyBar) PublishEvent(new ProjectPlanChangedEvent);
    if (selection.previous) PublishEvent(new PlanProjectChangedEvent(selection.previous));
    if (selection.next) PublishEvent(new PlanProjectChangedEvent(selection.next));
}

void ProjectGraphicNotifierServer::ActivityChanged(ProjectActivity<Time>* activity)
{
    // One bar per activity stands in the activity plan.
    for (ProjectGraphicNotifierClient* client : clients_) {
        if (!client->ShowsActivity(activity)) continue;
        client->MarkForRefresh();
        // Publishing inside the loop is possible only because the return follows at once: a
        // handler may add or remove clients, which would invalidate the iterator. An activity
        // without a bar publishes nothing.
        PublishEvent(new ProjectActivityAttribEvent(activity));
        return;
    }
}

void ProjectGraphicNotifierServer::ProjectChanged(Project<Time>* project)
{
    // Collects each row once, however many bars of the project stand on it: three bars on two
    // tasks are all marked, but two events go out. The set is ordered by address, so the events
    // follow no row order.
    std::set<Task*> tasks;
    for (ProjectGraphicNotifierClient* client : clients_) {
        if (!client->BelongsToProject(project)) continue;
        client->MarkForRefresh();
        tasks.insert(client->GetRowTask());
    }
    // Runs over the local set, not over clients_, so handlers may create or destroy bars
    // meanwhile. With no bar of the project found, the set is empty and the project is not
    // dereferenced.
    for (Task* task : tasks)
        PublishEvent(new ProjectActivityTextEvent(project->GetPlanInstance(), task));
}

void ProjectGraphicNotifierServer::EveryBarChanged()
{
    for (ProjectGraphicNotifierClient* client : clients_)
        client->MarkForRefresh();
    // One event for the whole plan, in place of one for each row.
    PublishEvent(new PlanProjectsChangedEvent);
}

void ProjectGraphicNotifierServer::RowChanged(Task* task)
{
    for (ProjectGraphicNotifierClient* client : clients_)
        if (client->GetRowTask() == task) client->MarkForRefresh();
    // Published even if no project bar stands on the row, unlike in ActivityChanged, as the row
    // itself has changed.
    PublishEvent(new PlanRowChangedEvent(task));
}

ProjectGraphicNotifierServer& GetProjectGraphicNotifierServer()
{
    // Built on the first call, so the first bar to register also sets up the event subscriptions.
    static ProjectGraphicNotifierServer server;
    return server;
}
