#pragma once

#include "platform/broker/Broker.h"

#include <initializer_list>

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
