#pragma once

#include <memory>
#include <string>

class ConnectionState;
class SourceLink;

// The one connection to the data source. Open takes two texts (user and password, empty for the
// embedded data source) and then the data source name; non-zero means opened.
class Connection
{
public:
    Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection();
    virtual int Open(const char* user, const char* password, const char* name);
    // Opens the embedded data source in the file, creating it where it is missing, as Open does for
    // a name that no ODBC data source defines.
    int OpenFile(const std::string& file);
    virtual int IsOpen() const;
    virtual void Close();

    // Nested calls count; only the outermost Commit commits. A Rollback at any depth makes the
    // whole transaction roll back when the outermost call ends it.
    // The transaction belongs to the thread that began it: until its outermost end, the
    // statements and transactions of other threads wait.
    int BeginTransaction();
    int Commit();
    int Rollback();
    // The threads whose statements wait for another thread's statement or transaction to end.
    unsigned WaitingThreads() const;

    // Where the open data source lives: the file of the embedded data source or the ODBC name.
    std::string Location() const;
    // Why the last open failed, where the reason is known (an embedded file that is no sound
    // database); empty otherwise.
    std::string OpenFailure() const;

    ConnectionState& State() const { return *state_; }

private:
    int Attach(std::unique_ptr<SourceLink> link, const std::string& location);

    std::unique_ptr<ConnectionState> state_;
};

// The data source that the program works on; the embedded default is created for it on first use.
inline constexpr const char* WorkingDataSourceName = "Oribast";

// The file in which Open keeps the embedded data source of the name; empty where an ODBC data
// source of that name is defined.
std::string EmbeddedDataSourceFile(const char* name);

Connection* GetODBCConnection();
