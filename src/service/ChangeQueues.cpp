/*
 * Holds the process-wide id queues and the single optional wake-up function. Services report
 * through PushChange, and the user-interface thread collects the ids one at a time with the Take
 * functions. An id pushed straight into a queue wakes nobody.
 */
#include "service/ChangeQueues.h"

#include <atomic>

namespace
{

std::atomic<ChangeWakeUp>& WakeUp()
{
    // Created on first use, so it is ready even when called during the static initialization of
    // another source file.
    static std::atomic<ChangeWakeUp> wakeUp{nullptr};
    return wakeUp;
}

} // namespace

SyncQueue& ChangedObjectQueue()
{
    static SyncQueue queue;
    return queue;
}

SyncQueue& AddedPlanProjectQueue()
{
    static SyncQueue queue;
    return queue;
}

SyncQueue& AddedTemplateProjectQueue()
{
    static SyncQueue queue;
    return queue;
}

SyncQueue& AddedResourceQueue()
{
    static SyncQueue queue;
    return queue;
}

int TakeChangedObjectId()
{
    return ChangedObjectQueue().Pop();
}

int TakeAddedPlanProjectId()
{
    return AddedPlanProjectQueue().Pop();
}

int TakeAddedTemplateProjectId()
{
    return AddedTemplateProjectQueue().Pop();
}

int TakeAddedResourceId()
{
    return AddedResourceQueue().Pop();
}

ChangeWakeUp SetChangeWakeUp(ChangeWakeUp wakeUp)
{
    // A single atomic step, so a function installed by another thread in between cannot go
    // unnoticed.
    return WakeUp().exchange(wakeUp);
}

void PushChange(SyncQueue& queue, int id)
{
    queue.Push(id);
    // After the queue's mutex is released: the wake-up may take locks of its own.
    if (ChangeWakeUp wakeUp = WakeUp().load()) wakeUp();
}
