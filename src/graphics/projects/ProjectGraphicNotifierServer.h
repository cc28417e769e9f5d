#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/ModelForward.h"
#include "core/framework/Singelton.h"

#include <vector>

class PlanAddTaskEvent;
class PlanRemoveTaskEvent;
class PlanDropAssignmentEvent;
class PlanMoveActivityEvent;
class PlanProjectActivityChangedEvent;
class PlanProjectChangedEvent;
class ProjectPlanChangedEvent;
class ProgressChangedEvent;
class TaskRowChangedEvent;
class ProjectSelectedEvent;
class ProjectGraphicNotifierClient;

// Turns the model events that change what a plan project bar shows into refresh marks on the
// bars concerned and one redraw event for the view. It publishes only after its walk over the
// bars, so a handler that makes or frees bars does not disturb the walk.
class ProjectGraphicNotifierServer : public Singelton<ProjectGraphicNotifierServer>, public EventSubscriber
{
public:
    ProjectGraphicNotifierServer();

    void Register(ProjectGraphicNotifierClient* client);
    // Takes every occurrence out of the list.
    void Unregister(ProjectGraphicNotifierClient* client);
    const std::vector<ProjectGraphicNotifierClient*>& GetClients() const { return clients_; }

private:
    void OnPlanAddTask(PlanAddTaskEvent* event);
    void OnPlanRemoveTask(PlanRemoveTaskEvent* event);
    void OnPlanDropAssignment(PlanDropAssignmentEvent* event);
    void OnPlanMoveActivity(PlanMoveActivityEvent* event);
    void OnPlanProjectActivityChanged(PlanProjectActivityChangedEvent* event);
    void OnPlanProjectChanged(PlanProjectChangedEvent* event);
    void OnProjectPlanChanged(ProjectPlanChangedEvent* event);
    void OnProgressChanged(ProgressChangedEvent* event);
    void OnTaskRowChanged(TaskRowChangedEvent* event);
    // The progress display follows the project list's selection while it is restricted.
    void OnProjectSelected(ProjectSelectedEvent* event);

    void ActivityChanged(ProjectActivity<Time>* activity);
    void ProjectChanged(Project<Time>* project);
    void EveryBarChanged();
    void RowChanged(Task* task);

    std::vector<ProjectGraphicNotifierClient*> clients_; // not owned
};

ProjectGraphicNotifierServer& GetProjectGraphicNotifierServer();
