#pragma once

#include "core/events/Event.h"
#include "core/framework/Command.h"
#include "platform/win/base/WinTypes.h"

#include <memory>
#include <vector>

// The commands and events a view has posted to its own window and not yet handled. The view owns
// them until their message comes, so what a destroyed window never receives is freed with the view.
class PendingPosts
{
public:
    void Keep(Command* command) { commands_.emplace_back(command); }
    void Keep(Event* event) { events_.emplace_back(event); }
    // The entry a message names; null when it is not pending here.
    std::unique_ptr<Command> TakeCommand(LPARAM lParam);
    std::unique_ptr<Event> TakeEvent(LPARAM lParam);
    bool IsEmpty() const { return commands_.empty() && events_.empty(); }
    void Clear()
    {
        commands_.clear();
        events_.clear();
    }

private:
    std::vector<std::unique_ptr<Command>> commands_;
    std::vector<std::unique_ptr<Event>> events_;
};
