/*
 * Keeps one data source link, either ODBC or an embedded SQLite file, and runs its transactions.
 * Opening drops the former link first, then takes ODBC when the name is defined there and the file
 * otherwise; both paths end in Attach. Opening, closing and transaction steps hold the gate's
 * lock, which waits out another thread's transaction, and the gate's depth decides which calls
 * reach the link.
 */
#include "platform/broker/Connection.h"

#include "platform/broker/ConnectionState.h"
#include "platform/broker/DataFolder.h"
#include "platform/broker/OdbcLink.h"
#include "platform/broker/SqliteLink.h"
#include "platform/broker/StatementFault.h"

#include <cstring>
#include <filesystem>

namespace
{

// A connection-string value in braces, so that ; and = inside it stay part of the value.
std::string Braced(const std::string& value)
{
    // A closing brace is doubled: a}b becomes {a}}b}.
    std::string out = "{";
    for (char c : value) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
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
    // Close locks the gate again, which its recursive mutex allows. The old link is gone even when
    // the new open fails.
    Close();
    state_->openFailure.clear();
    if (!name || !*name) return 0;

    if (OdbcLink::Defined(name)) {
        std::string connect = std::string("DSN=") + name + ";";
        if (user && *user) connect += "UID=" + Braced(user) + ";";
        if (password && *password) connect += "PWD=" + Braced(password) + ";";
        return Attach(OdbcLink::Connect(connect), std::string("ODBC data source ") + name);
    }
    const std::string file = EmbeddedDataSourceFile(name);
    std::error_code ec;
    // Only the working data source may be created here; another name without a file fails before
    // OpenFile could create one.
    if (std::strcmp(name, WorkingDataSourceName) != 0 && !std::filesystem::exists(file, ec)) return 0;
    return OpenFile(file);
}

int Connection::OpenFile(const std::string& file)
{
    ConnectionGate::Lock lock(state_->gate);
    Close();
    if (file.empty()) return 0;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::string failure;
    std::unique_ptr<SqliteLink> link = SqliteLink::Open(file, failure);
    state_->openFailure = failure;
    return Attach(std::move(link), file);
}

int Connection::Attach(std::unique_ptr<SourceLink> link, const std::string& location)
{
    if (!link) return 0;
    state_->link = std::move(link);
    state_->location = location;
    ++state_->generation;
    return 1;
}

int Connection::IsOpen() const
{
    return state_->link != nullptr;
}

void Connection::Close()
{
    ConnectionGate::Lock lock(state_->gate);
    // The lock has waited out other threads, so a transaction still open here is this thread's
    // own; it is rolled back before the link goes.
    if (state_->link && state_->gate.Depth() > 0) state_->link->End(false);
    state_->link.reset();
    state_->location.clear();
    state_->gate.Released();
    // Close and Attach both count up, so a number noted under one link does not match the next.
    ++state_->generation;
}

int Connection::BeginTransaction()
{
    ConnectionGate::Lock lock(state_->gate);
    if (!IsOpen()) return 0;
    if (!state_->gate.Enter()) return 1;
    if (StatementFaultDue("BEGIN") || !state_->link->Begin()) {
        // Enter has already counted this call, so a failed start must undo it or other threads
        // would keep waiting.
        state_->gate.Abandon();
        return 0;
    }
    return 1;
}

namespace
{
// After Begin, Begin, Rollback, Commit, the Rollback returns 1 as an inner end, while the Commit
// rolls back and returns 0.
int EndTransaction(ConnectionState& state, bool commit)
{
    const ConnectionGate::Ending ending = state.gate.Leave(commit);
    if (ending == ConnectionGate::Ending::NotOpen) return 0;
    if (ending == ConnectionGate::Ending::Inner) return 1;
    bool doCommit = ending == ConnectionGate::Ending::Commit;
    bool ended = false;
    if (doCommit && StatementFaultDue("COMMIT")) {
        doCommit = false;
        state.link->End(false);
    } else {
        ended = state.link->End(doCommit);
    }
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

std::string Connection::OpenFailure() const
{
    ConnectionGate::Lock lock(state_->gate);
    return state_->openFailure;
}

std::string EmbeddedDataSourceFile(const char* name)
{
    // An ODBC name yields an empty path, which OpenFile refuses.
    if (!name || !*name || OdbcLink::Defined(name)) return "";
    return (std::filesystem::path(DataFolderPath()) / (std::string(name) + ".db")).string();
}

Connection* GetODBCConnection()
{
    static Connection connection;
    return &connection;
}
