#pragma once

#include "core/time/Time.h"
#include "platform/broker/Broker.h"

#include <initializer_list>
#include <type_traits>

// Runs a table's creation and upgrade statements in order with the broker's creating flag set, so
// that its Error lets the failures of an existing schema pass silently.
inline void RunCreationStatements(Broker& broker, int& creating,
                                  std::initializer_list<const char*> statements)
{
    creating = 1;
    for (const char* statement : statements)
        broker.Execute(statement);
    creating = 0;
}

// Runs a table's creation function with the creating flag set.
inline void RunCreation(Broker& broker, int& creating, void (*create)(Broker&))
{
    creating = 1;
    create(broker);
    creating = 0;
}

// Runs the creation statements of a kind of table with the creating flag set: the plan's for plan
// times, the template's for template spans.
template <class TimeT>
void RunCreationFor(Broker& broker, int& creating, void (*plan)(Broker&), void (*templates)(Broker&))
{
    if constexpr (std::is_same_v<TimeT, Time>)
        RunCreation(broker, creating, plan);
    else
        RunCreation(broker, creating, templates);
}
