#pragma once

#include "platform/broker/OdbcApi.h"

#include <mutex>
#include <string>

// The ODBC handles of the connection and the lock that every statement runs under.
class ConnectionState
{
public:
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    std::recursive_mutex mutex;
    std::string location;
    int transactionDepth = 0;
    bool rollbackOnly = false;
    // Bumped at every open and close, so brokers drop statements prepared on an earlier connection.
    unsigned generation = 0;
};
