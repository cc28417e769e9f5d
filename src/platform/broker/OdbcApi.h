#pragma once

// The ODBC headers, for the broker's own sources only. They define a TIMESTAMP_STRUCT of their own
// (and window types), so they never reach a header that the system includes.
#define TIMESTAMP_STRUCT OdbcTimestampStruct
#include <sql.h>
#include <sqlext.h>
#undef TIMESTAMP_STRUCT

#include "platform/broker/SourceError.h"
#include "platform/broker/SqlDialect.h"

// The first diagnostic record of a handle, its state in the standard form; the code is the
// driver's native code, never 0.
SourceError ReadDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, SqlTarget target);

inline bool Succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}
