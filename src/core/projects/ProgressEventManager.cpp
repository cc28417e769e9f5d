/*
 * Maps activities to their progress objects and, when a report changes, refreshes the matching
 * record before publishing the news. The map holds plain pointers, so a progress object has to
 * unregister before it dies, as ProgressImp does in its destructor.
 */
#include "core/projects/ProgressEventManager.h"

#include "core/events/EventBus.h"
#include "core/events/ProgressChangedEvent.h"
#include "core/events/ReportChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/projects/ProgressImp.h"
#include "core/projects/ProjectActivityDecorator.h"

namespace
{
// A plain bool needs no destruction, so it can still be read at exit after the manager itself is
// gone.
bool& Alive()
{
    static bool alive = false;
    return alive;
}
} // namespace

ProgressEventManager::ProgressEventManager()
{
    AddEntry(new TypedOnEventEntry<ProgressEventManager, ReportChangedEvent>(
        this, &ProgressEventManager::OnReportChanged));
    Alive() = true;
}

ProgressEventManager::~ProgressEventManager()
{
    Alive() = false;
}

void ProgressEventManager::Register(ProjectActivity<Time>* activity, ProgressImp* progress)
{
    // A second registration for the same activity replaces the first. Unregister therefore
    // compares the progress pointer, so that destroying the replaced object does not remove its
    // successor.
    map_[activity] = progress;
}

void ProgressEventManager::Unregister(ProjectActivity<Time>* activity, const ProgressImp* progress)
{
    auto it = map_.find(activity);
    if (it != map_.end() && it->second == progress) map_.erase(it);
}

ProgressImp* ProgressEventManager::Find(ProjectActivity<Time>* activity) const
{
    auto it = map_.find(activity);
    return it == map_.end() ? nullptr : it->second;
}

void ProgressEventManager::OnReportChanged(ReportChangedEvent* event)
{
    // The progress belongs to the activity a decorator stands in for.
    ProjectActivity<Time>* activity = Undecorated(event->GetActivity());
    ProgressImp* progress = Find(activity);
    if (!progress) return;
    // Called for its side effect: the record must be recomputed before the event goes out, or
    // listeners would read the old one.
    progress->ReportedProgress();
    PublishEvent(new ProgressChangedEvent(activity));
}

ProgressEventManager& GetProgressEventManager()
{
    static ProgressEventManager manager;
    return manager;
}

bool IsProgressEventManagerAlive()
{
    return Alive();
}
