#pragma once

#include "platform/broker/ConnectionGate.h"
#include "platform/broker/OdbcApi.h"

#include <string>

// The ODBC handles of the connection and the gate that every statement passes.
class ConnectionState
{
public:
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    ConnectionGate gate;
    std::string location;
    // Bumped at every open and close, so brokers drop statements prepared on an earlier connection.
    unsigned generation = 0;
};
