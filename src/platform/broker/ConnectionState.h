#pragma once

#include "platform/broker/ConnectionGate.h"
#include "platform/broker/SourceLink.h"

#include <memory>
#include <string>

// The open data source and the gate that every statement passes.
class ConnectionState
{
public:
    // Null while the connection is closed.
    std::unique_ptr<SourceLink> link;
    ConnectionGate gate;
    std::string location;
    // Why the last open failed, where known.
    std::string openFailure;
    // Bumped at every open and close, so brokers drop statements prepared on an earlier connection.
    unsigned generation = 0;
};
