#pragma once

#include "platform/broker/OdbcApi.h"
#include "platform/broker/SourceLink.h"

#include <memory>
#include <string>

// An ODBC data source through unixODBC: free statements run directly, each time anew.
class OdbcLink : public SourceLink
{
public:
    // The environment and connection handles; statements hold them weakly, since a disconnect
    // frees every statement of the connection.
    struct Handles {
        SQLHENV env = SQL_NULL_HENV;
        SQLHDBC dbc = SQL_NULL_HDBC;
        // By the engine that the driver reports.
        SqlTarget target = SqlTarget::Odbc;
        // Whether the engine is SQLite, whose driver hands binary data over as the text X'...'.
        bool sqlite = false;
    };

    // True when a data source of the name is defined (case-insensitively).
    static bool Defined(const char* name);
    // Connects with a connection string; null where that fails.
    static std::unique_ptr<OdbcLink> Connect(const std::string& connect);

    explicit OdbcLink(std::shared_ptr<Handles> handles);
    ~OdbcLink() override;

    std::unique_ptr<SourceStatement> Prepare(const std::string& sql, SourceError& failure) override;
    std::unique_ptr<SourceStatement> Free(const std::string& sql, SourceError& failure) override;
    bool KeepsFreeStatements() const override { return false; }
    SqlTarget Target() const override { return handles_->target; }
    bool Begin() override;
    bool End(bool commit) override;

private:
    SQLHSTMT Allocate(SourceError& failure);

    std::shared_ptr<Handles> handles_;
};
