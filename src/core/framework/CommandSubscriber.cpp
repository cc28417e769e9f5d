/*
 * Registers observers for their lifetime and calls the matching hook on each around a command. For
 * a do or redo the first registered observer is told last before the change and first after it. An
 * undo mirrors this: with two observers, first then second before it, second then first after it.
 */
#include "core/framework/CommandSubscriber.h"

CommandSubscriber::CommandSubscriber()
{
    GetCommandSubscribers().Add(this);
}

CommandSubscriber::~CommandSubscriber()
{
    GetCommandSubscribers().RemoveAll(this);
}

ObserverList<CommandSubscriber>& GetCommandSubscribers()
{
    static ObserverList<CommandSubscriber> subscribers;
    return subscribers;
}

void NotifyBeforeDo()
{
    GetCommandSubscribers().ForEachReverse([](CommandSubscriber* s) { s->BeforeDo(); });
}

void NotifyAfterDo()
{
    GetCommandSubscribers().ForEach([](CommandSubscriber* s) { s->AfterDo(); });
}

void NotifyBeforeUndo()
{
    GetCommandSubscribers().ForEach([](CommandSubscriber* s) { s->BeforeUndo(); });
}

void NotifyAfterUndo()
{
    GetCommandSubscribers().ForEachReverse([](CommandSubscriber* s) { s->AfterUndo(); });
}

void NotifyBeforeRedo()
{
    GetCommandSubscribers().ForEachReverse([](CommandSubscriber* s) { s->BeforeRedo(); });
}

void NotifyAfterRedo()
{
    GetCommandSubscribers().ForEach([](CommandSubscriber* s) { s->AfterRedo(); });
}
