#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/ModelForward.h"
#include "core/framework/Singelton.h"

#include <map>

class ProgressImp;
class ReportChangedEvent;

// Keeps the reported progress of the plan activities in step with their work sheets: on a
// change it recomputes the activity's reported record and announces the new progress.
class ProgressEventManager : public Singelton<ProgressEventManager>, public EventSubscriber
{
public:
    ProgressEventManager();
    ~ProgressEventManager() override;

    void Register(ProjectActivity<Time>* activity, ProgressImp* progress);
    // Only the entry of that progress object goes.
    void Unregister(ProjectActivity<Time>* activity, const ProgressImp* progress);
    ProgressImp* Find(ProjectActivity<Time>* activity) const;
    void OnReportChanged(ReportChangedEvent* event);

private:
    std::map<ProjectActivity<Time>*, ProgressImp*> map_;
};

ProgressEventManager& GetProgressEventManager();
// False once the manager has been destroyed at exit.
bool IsProgressEventManagerAlive();
