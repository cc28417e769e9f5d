/*
 * Maps activities to their progress objects and, when a report changes, updates the matching
 * progress and announces it. Register and Unregister keep the map current; it holds plain
 * pointers, so a progress must be unregistered before it is destroyed.
 */
#include "core/ProgressEventManager.h"

#include "core/EventBus.h"
#include "core/ProgressChangedEvent.h"
#include "core/ProgressImp.h"
#include "core/ProjectActivityDecorator.h"
#include "core/ReportChangedEvent.h"
#include "core/TypedOnEventEntry.h"

namespace
{
bool& Alive()
{
    // Kept outside the manager, so it can still be read at program exit after the manager has been
    // destroyed.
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
    // A second registration for the same activity replaces the first.
    map_[activity] = progress;
}

void ProgressEventManager::Unregister(ProjectActivity<Time>* activity, const ProgressImp* progress)
{
    auto it = map_.find(activity);
    // Removes the entry only if it still belongs to this progress, so an older one leaving late
    // does not remove its successor.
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
    // Updated before the event is published, so receivers find the new progress.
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
