#pragma once

#include "core/framework/ObserverList.h"

// An observer of every command run, undone or redone. Registered from its construction to its
// destruction.
class CommandSubscriber
{
public:
    CommandSubscriber();
    CommandSubscriber(const CommandSubscriber&) = delete;
    CommandSubscriber& operator=(const CommandSubscriber&) = delete;
    virtual ~CommandSubscriber();

    virtual void BeforeDo() {}
    virtual void AfterDo() {}
    virtual void BeforeUndo() {}
    virtual void AfterUndo() {}
    virtual void BeforeRedo() {}
    virtual void AfterRedo() {}
};

ObserverList<CommandSubscriber>& GetCommandSubscribers();

// Before-do, after-undo and before-redo go from the last registered observer to the first; the
// other three from the first to the last.
void NotifyBeforeDo();
void NotifyAfterDo();
void NotifyBeforeUndo();
void NotifyAfterUndo();
void NotifyBeforeRedo();
void NotifyAfterRedo();
