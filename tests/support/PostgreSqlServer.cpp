/*
 * Makes a database for the test process on first use of Run and drops it at program end. Each
 * operation opens a short-lived AdminConnection, to the database "postgres" when whole databases
 * are created, copied or dropped, and to the test database itself when its schema is emptied.
 * Trouble during setup ends the program through Skip; a later failure to keep, restore or empty
 * aborts it, since the following tests would run on wrong data.
 */
#include "PostgreSqlServer.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr const char* Driver = "PostgreSQL ANSI";

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The server part of a connection string or odbc.ini entry; user and password come to libpq from
// its own variables.
std::string ServerOf(const char* separator)
{
    // With PGHOST=localhost, PGPORT=5433 and the separator ";" this gives
    // "Servername=localhost;Port=5433;". An unset or empty variable leaves its part out.
    std::string text;
    if (!Variable("PGHOST").empty()) text += "Servername=" + Variable("PGHOST") + separator;
    if (!Variable("PGPORT").empty()) text += "Port=" + Variable("PGPORT") + separator;
    return text;
}

// One connection of the test support's own, for the statements that set up the server.
class AdminConnection
{
public:
    // A failed connection does not throw: Connected tells the outcome and Failure holds the
    // driver's text.
    explicit AdminConnection(const std::string& database)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        // The ODBC version must be set before a connection handle can be allocated from the
        // environment.
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        std::string connect = std::string("Driver={") + Driver + "};" + ServerOf(";") +
                              "Database=" + database + ";CommLog=0;Debug=0;";
        SQLCHAR out[1024];
        SQLSMALLINT outLength = 0;
        const SQLRETURN rc = SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(connect.data()),
                                              SQL_NTS, out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
        connected_ = rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
        if (!connected_) failure_ = Diagnostic(SQL_HANDLE_DBC, dbc_);
    }
    ~AdminConnection()
    {
        if (connected_) SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }
    AdminConnection(const AdminConnection&) = delete;
    AdminConnection& operator=(const AdminConnection&) = delete;

    bool Connected() const { return connected_; }
    const std::string& Failure() const { return failure_; }

    // ODBC connections start in autocommit mode, which the callers rely on: PostgreSQL refuses
    // CREATE DATABASE and DROP DATABASE inside a transaction block.
    bool Run(const std::string& sql)
    {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &stmt);
        std::string text = sql;
        const SQLRETURN rc = SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
        const bool ran = rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA;
        // The diagnostic belongs to the statement handle, so it is read before the handle is
        // freed.
        if (!ran) failure_ = Diagnostic(SQL_HANDLE_STMT, stmt);
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return ran;
    }

private:
    static std::string Diagnostic(SQLSMALLINT type, SQLHANDLE handle)
    {
        SQLCHAR state[6] = {0};
        SQLINTEGER native = 0;
        SQLCHAR message[512] = {0};
        SQLSMALLINT length = 0;
        SQLGetDiagRec(type, handle, 1, state, &native, message, sizeof message, &length);
        return std::string(reinterpret_cast<const char*>(state)) + ": " +
               reinterpret_cast<const char*>(message);
    }

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
    std::string failure_;
};

// Where the test script started the server for the run, a server that fails it is a failure.
[[noreturn]] void Skip(const std::string& why)
{
    const bool required = !Variable("ORIBAST_REQUIRE_POSTGRESQL").empty();
    std::fprintf(stderr, "PostgreSQL tests %s: %s\n", required ? "failed" : "skipped", why.c_str());
    std::fflush(stderr);
    // _Exit runs no destructors and flushes no streams, hence the fflush above.
    std::_Exit(required ? 1 : SkippedExitCode);
}

} // namespace

PostgreSqlServer& PostgreSqlServer::Run()
{
    static PostgreSqlServer server;
    return server;
}

// Process 1234 gets oribast_test_1234, so programs running side by side do not share a database.
PostgreSqlServer::PostgreSqlServer() : database_("oribast_test_" + std::to_string(getpid()))
{
    if (Variable("PGHOST").empty() && Variable("PGPORT").empty())
        Skip("no server is named for the run (PGHOST and PGPORT are not set)");
    AdminConnection admin("postgres");
    if (!admin.Connected()) Skip("the server does not answer: " + admin.Failure());
    // A database left by an earlier process with the same id would make the creation fail.
    admin.Run("DROP DATABASE IF EXISTS " + database_);
    // PostgreSQL accepts an encoding that differs from the template's only with template0.
    if (!admin.Run("CREATE DATABASE " + database_ + " ENCODING 'UTF8' TEMPLATE template0"))
        Skip("no database can be made: " + admin.Failure());
}

PostgreSqlServer::~PostgreSqlServer()
{
    AdminConnection admin("postgres");
    if (!admin.Connected()) return;
    // PostgreSQL refuses to drop a database that still has connections; FORCE ends them first.
    admin.Run("DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)");
    if (!kept_.empty()) admin.Run("DROP DATABASE IF EXISTS " + kept_ + " WITH (FORCE)");
}

void PostgreSqlServer::Keep()
{
    kept_ = database_ + "_kept";
    AdminConnection admin("postgres");
    // The earlier copy is dropped first, so Keep can be called again and the latest state counts.
    if (!admin.Connected() || !admin.Run("DROP DATABASE IF EXISTS " + kept_ + " WITH (FORCE)") ||
        !admin.Run("CREATE DATABASE " + kept_ + " TEMPLATE " + database_)) {
        std::fprintf(stderr, "The test database could not be kept: %s\n", admin.Failure().c_str());
        std::abort();
    }
}

void PostgreSqlServer::Restore() const
{
    AdminConnection admin("postgres");
    // kept_ is tested first, so that without a copy the program's database is not dropped.
    if (kept_.empty() || !admin.Connected() ||
        !admin.Run("DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)") ||
        !admin.Run("CREATE DATABASE " + database_ + " TEMPLATE " + kept_)) {
        std::fprintf(stderr, "The test database could not be restored: %s\n", admin.Failure().c_str());
        std::abort();
    }
}

std::string PostgreSqlServer::DataSourceEntry() const
{
    return std::string("Driver=") + Driver + "\n" + ServerOf("\n") + "Database=" + database_ +
           "\nCommLog=0\nDebug=0\n";
}

void PostgreSqlServer::Empty() const
{
    // Schemas belong to one database, so this connection goes to the test database and not to
    // "postgres".
    AdminConnection admin(database_);
    // A connection left open by an earlier test must not hold the drop up for ever.
    if (!admin.Connected() || !admin.Run("SET lock_timeout = '10s'") ||
        !admin.Run("DROP SCHEMA public CASCADE") || !admin.Run("CREATE SCHEMA public")) {
        std::fprintf(stderr, "The test database could not be emptied: %s\n", admin.Failure().c_str());
        std::abort();
    }
}
