#include "platform/broker/Connection.h"

#include "platform/broker/ConnectionState.h"
#include "platform/broker/DataFolder.h"
#include "platform/broker/StatementFault.h"

#include <cstring>
#include <filesystem>
#include <strings.h>

namespace
{

bool DataSourceDefined(SQLHENV env, const char* name)
{
    SQLCHAR dsn[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[256];
    SQLSMALLINT dsnLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (Succeeded(SQLDataSources(env, direction, dsn, sizeof dsn, &dsnLength, description,
                                    sizeof description, &descriptionLength))) {
        if (strcasecmp(reinterpret_cast<const char*>(dsn), name) == 0) return true;
        direction = SQL_FETCH_NEXT;
    }
    return false;
}

// A connection-string value in braces, so that ; and = inside it stay part of the value.
std::string Braced(const std::string& value)
{
    std::string out = "{";
    for (char c : value) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

bool RunDirect(SQLHDBC dbc, const char* sql)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt))) return false;
    bool ok = Succeeded(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS));
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return ok;
}

} // namespace

Connection::Connection() : state_(std::make_unique<ConnectionState>()) {}

Connection::~Connection()
{
    Close();
}

int Connection::Open(const char* user, const char* password, const char* name)
{
    ConnectionGate::Lock lock(state_->gate);
    Close();
    if (!name || !*name) return 0;

    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &state_->env))) return 0;
    SQLSetEnvAttr(state_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);

    std::string connect;
    std::string location;
    bool embedded = false;
    if (DataSourceDefined(state_->env, name)) {
        connect = std::string("DSN=") + name + ";";
        if (user && *user) connect += "UID=" + Braced(user) + ";";
        if (password && *password) connect += "PWD=" + Braced(password) + ";";
        location = std::string("ODBC data source ") + name;
    } else {
        namespace fs = std::filesystem;
        fs::path file = fs::path(DataFolderPath()) / (std::string(name) + ".db");
        std::error_code ec;
        if (std::strcmp(name, WorkingDataSourceName) != 0 && !fs::exists(file, ec)) {
            SQLFreeHandle(SQL_HANDLE_ENV, state_->env);
            state_->env = SQL_NULL_HENV;
            return 0;
        }
        // The SQLite driver reads its database path up to the next ';' and knows no braces.
        if (file.string().find(';') != std::string::npos) {
            SQLFreeHandle(SQL_HANDLE_ENV, state_->env);
            state_->env = SQL_NULL_HENV;
            return 0;
        }
        fs::create_directories(file.parent_path(), ec);
        connect = "DRIVER=SQLite3;Database=" + file.string() + ";Timeout=5000;";
        location = file.string();
        embedded = true;
    }

    SQLAllocHandle(SQL_HANDLE_DBC, state_->env, &state_->dbc);
    SQLCHAR out[1024];
    SQLSMALLINT outLength = 0;
    SQLRETURN rc = SQLDriverConnect(state_->dbc, nullptr, reinterpret_cast<SQLCHAR*>(connect.data()), SQL_NTS,
                                    out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
    if (!Succeeded(rc)) {
        SQLFreeHandle(SQL_HANDLE_DBC, state_->dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, state_->env);
        state_->dbc = SQL_NULL_HDBC;
        state_->env = SQL_NULL_HENV;
        return 0;
    }
    // The embedded file is shared with later instances and other programs: write-ahead logging lets
    // readers go on while this instance writes.
    if (embedded) RunDirect(state_->dbc, "PRAGMA journal_mode=WAL");
    state_->location = location;
    ++state_->generation;
    return 1;
}

int Connection::IsOpen() const
{
    return state_->dbc != SQL_NULL_HDBC;
}

void Connection::Close()
{
    ConnectionGate::Lock lock(state_->gate);
    if (state_->dbc != SQL_NULL_HDBC) {
        if (state_->gate.Depth() > 0) {
            SQLEndTran(SQL_HANDLE_DBC, state_->dbc, SQL_ROLLBACK);
            SQLSetConnectAttr(state_->dbc, SQL_ATTR_AUTOCOMMIT,
                              reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
        }
        SQLDisconnect(state_->dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, state_->dbc);
        state_->dbc = SQL_NULL_HDBC;
    }
    if (state_->env != SQL_NULL_HENV) {
        SQLFreeHandle(SQL_HANDLE_ENV, state_->env);
        state_->env = SQL_NULL_HENV;
    }
    state_->location.clear();
    state_->gate.Released();
    ++state_->generation;
}

int Connection::BeginTransaction()
{
    ConnectionGate::Lock lock(state_->gate);
    if (!IsOpen()) return 0;
    if (!state_->gate.Enter()) return 1;
    if (StatementFaultDue("BEGIN") ||
        !Succeeded(SQLSetConnectAttr(state_->dbc, SQL_ATTR_AUTOCOMMIT,
                                     reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0))) {
        state_->gate.Abandon();
        return 0;
    }
    return 1;
}

namespace
{
int EndTransaction(ConnectionState& state, bool commit)
{
    const ConnectionGate::Ending ending = state.gate.Leave(commit);
    if (ending == ConnectionGate::Ending::NotOpen) return 0;
    if (ending == ConnectionGate::Ending::Inner) return 1;
    bool doCommit = ending == ConnectionGate::Ending::Commit;
    bool ended = false;
    if (doCommit && StatementFaultDue("COMMIT")) {
        doCommit = false;
        SQLEndTran(SQL_HANDLE_DBC, state.dbc, SQL_ROLLBACK);
    } else {
        ended = Succeeded(SQLEndTran(SQL_HANDLE_DBC, state.dbc, doCommit ? SQL_COMMIT : SQL_ROLLBACK));
    }
    SQLSetConnectAttr(state.dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    state.gate.Released();
    // A commit that turned into a rollback reports failure.
    return ended && (doCommit || !commit) ? 1 : 0;
}
} // namespace

int Connection::Commit()
{
    ConnectionGate::Lock lock(state_->gate);
    return EndTransaction(*state_, true);
}

int Connection::Rollback()
{
    ConnectionGate::Lock lock(state_->gate);
    return EndTransaction(*state_, false);
}

unsigned Connection::WaitingThreads() const
{
    return state_->gate.Waiting();
}

std::string Connection::Location() const
{
    ConnectionGate::Lock lock(state_->gate);
    return state_->location;
}

Connection* GetODBCConnection()
{
    static Connection connection;
    return &connection;
}
