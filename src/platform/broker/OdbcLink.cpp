/*
 * Reaches an ODBC data source through the driver manager. Connect opens the environment and the
 * connection, asks for the engine's name and keeps all of it in one shared block. Prepare and Free
 * allocate statement handles on that connection and wrap them in OdbcStatement, which holds the
 * block weakly. Begin and End switch autocommit off and on around a transaction. Once the link is
 * destroyed, a statement that outlives it finds the block expired and leaves its handle alone.
 */
#include "platform/broker/OdbcLink.h"

#include "platform/broker/OdbcStatement.h"

#include <strings.h>

namespace
{

// The connection goes first, since ODBC does not free an environment that still has one. Nulling
// the handles makes a second call harmless.
void FreeHandles(OdbcLink::Handles& handles)
{
    if (handles.dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, handles.dbc);
    if (handles.env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, handles.env);
    handles.dbc = SQL_NULL_HDBC;
    handles.env = SQL_NULL_HENV;
}

bool AllocateEnvironment(SQLHENV& env)
{
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return false;
    // ODBC requires the version to be set before a connection handle is allocated from the
    // environment.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return true;
}

SQLCHAR* Text(const std::string& s)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str()));
}

} // namespace

bool OdbcLink::Defined(const char* name)
{
    SQLHENV env = SQL_NULL_HENV;
    if (!AllocateEnvironment(env)) return false;
    SQLCHAR dsn[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[256];
    SQLSMALLINT dsnLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    bool found = false;
    while (!found && Succeeded(SQLDataSources(env, direction, dsn, sizeof dsn, &dsnLength, description,
                                              sizeof description, &descriptionLength))) {
        found = strcasecmp(reinterpret_cast<const char*>(dsn), name) == 0;
        direction = SQL_FETCH_NEXT;
    }
    // The environment served this lookup only; Connect allocates its own.
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

std::unique_ptr<OdbcLink> OdbcLink::Connect(const std::string& connect)
{
    auto handles = std::make_shared<Handles>();
    if (!AllocateEnvironment(handles->env)) return nullptr;
    SQLAllocHandle(SQL_HANDLE_DBC, handles->env, &handles->dbc);
    std::string text = connect;
    SQLCHAR out[1024];
    SQLSMALLINT outLength = 0;
    if (!Succeeded(SQLDriverConnect(handles->dbc, nullptr, Text(text), SQL_NTS, out, sizeof out, &outLength,
                                    SQL_DRIVER_NOPROMPT))) {
        FreeHandles(*handles);
        return nullptr;
    }
    SQLCHAR engine[64] = {0};
    SQLSMALLINT engineLength = 0;
    // If the driver gives no name, target stays Odbc and sqlite stays false.
    if (Succeeded(SQLGetInfo(handles->dbc, SQL_DBMS_NAME, engine, sizeof engine, &engineLength))) {
        handles->target = TargetOfEngine(reinterpret_cast<const char*>(engine));
        handles->sqlite = strcasecmp(reinterpret_cast<const char*>(engine), "SQLite") == 0;
    }
    return std::make_unique<OdbcLink>(std::move(handles));
}

OdbcLink::OdbcLink(std::shared_ptr<Handles> handles) : handles_(std::move(handles)) {}

OdbcLink::~OdbcLink()
{
    SQLDisconnect(handles_->dbc);
    FreeHandles(*handles_);
}

SQLHSTMT OdbcLink::Allocate(SourceError& failure)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, handles_->dbc, &stmt))) return stmt;
    // There is no statement handle to ask, so the connection holds the diagnostic.
    failure = ReadDiagnostic(SQL_HANDLE_DBC, handles_->dbc, handles_->target);
    return SQL_NULL_HSTMT;
}

std::unique_ptr<SourceStatement> OdbcLink::Prepare(const std::string& sql, SourceError& failure)
{
    SQLHSTMT stmt = Allocate(failure);
    if (stmt == SQL_NULL_HSTMT) return nullptr;
    if (!Succeeded(SQLPrepare(stmt, Text(sql), SQL_NTS))) {
        // Read before the handle is freed, as its diagnostics go with it.
        failure = ReadDiagnostic(SQL_HANDLE_STMT, stmt, handles_->target);
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return nullptr;
    }
    return std::make_unique<OdbcStatement>(handles_, stmt);
}

// The text is not sent to the driver here, so an SQL error shows only at Execute.
std::unique_ptr<SourceStatement> OdbcLink::Free(const std::string& sql, SourceError& failure)
{
    SQLHSTMT stmt = Allocate(failure);
    if (stmt == SQL_NULL_HSTMT) return nullptr;
    return std::make_unique<OdbcStatement>(handles_, stmt, sql);
}

// ODBC has no call to begin: with autocommit off, the next statement opens the transaction.
bool OdbcLink::Begin()
{
    return Succeeded(SQLSetConnectAttr(handles_->dbc, SQL_ATTR_AUTOCOMMIT,
                                       reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0));
}

bool OdbcLink::End(bool commit)
{
    const bool ended =
        Succeeded(SQLEndTran(SQL_HANDLE_DBC, handles_->dbc, commit ? SQL_COMMIT : SQL_ROLLBACK));
    // The SQLite driver leaves the transaction open after a failed commit; the next writes would
    // join it and be lost with it.
    if (!ended && commit) SQLEndTran(SQL_HANDLE_DBC, handles_->dbc, SQL_ROLLBACK);
    // Restored after success and failure alike, so later statements commit on their own again. The
    // result still tells of the first attempt: a failed commit gives false even when its rollback
    // succeeds.
    SQLSetConnectAttr(handles_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return ended;
}
