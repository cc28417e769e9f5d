#pragma once

#include "commands/composite/CompositeCommand.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Adds the commands of a gesture on several activities so that an activity runs only after those
// whose present days it moves onto: no new plan item takes the place of one that has not moved
// yet. Where they land on each other in a ring, the first one goes.
template <class Key, class LandsOn>
void AddInLandingOrder(std::vector<std::pair<Key, std::unique_ptr<Command>>>& commands, LandsOn landsOn,
                       CompositeCommand& composite)
{
    while (!commands.empty()) {
        auto ready = std::find_if(commands.begin(), commands.end(), [&](const auto& candidate) {
            return std::none_of(commands.begin(), commands.end(), [&](const auto& other) {
                return &other != &candidate && landsOn(candidate.first, other.first);
            });
        });
        if (ready == commands.end()) ready = commands.begin();
        composite.Add(ready->second.release());
        commands.erase(ready);
    }
}
