/*
 * Joins the adapted state and the message of a handle's first diagnostic record into one text.
 */
#include "platform/broker/OdbcApi.h"

SourceError ReadDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, SqlTarget target)
{
    SourceError diag;
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLCHAR message[1024] = {0};
    SQLSMALLINT length = 0;
    if (Succeeded(SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof message, &length))) {
        diag.text = AdaptState(reinterpret_cast<const char*>(state), target);
        diag.text += ": ";
        diag.text += reinterpret_cast<const char*>(message);
    } else {
        diag.text = "unknown data source error";
    }
    // A native code of 0 becomes -1, so the code of a failure cannot be taken for success.
    diag.code = native != 0 ? native : -1;
    return diag;
}
