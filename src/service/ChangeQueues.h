#pragma once

#include "service/SyncQueue.h"

// The four queues by which services tell the user-interface thread what they changed.
SyncQueue& ChangedObjectQueue();
SyncQueue& AddedPlanProjectQueue();
SyncQueue& AddedTemplateProjectQueue();
SyncQueue& AddedResourceQueue();

// For the idle handler of the user-interface thread: the oldest id of each queue, 0 when empty.
int TakeChangedObjectId();
int TakeAddedPlanProjectId();
int TakeAddedTemplateProjectId();
int TakeAddedResourceId();

// Called after every push, on the pushing thread, so the user-interface thread can be woken to
// take the ids without waiting for the next input. It must be safe to call from any thread.
using ChangeWakeUp = void (*)();
// Installs the wake-up (null for none) and answers the one before.
ChangeWakeUp SetChangeWakeUp(ChangeWakeUp wakeUp);

// Pushes the id, then wakes the user-interface thread.
void PushChange(SyncQueue& queue, int id);
