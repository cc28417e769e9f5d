#pragma once

#include "platform/broker/SourceError.h"
#include "platform/broker/SqlDialect.h"

#include <memory>
#include <string>

class SourceStatement;

// The open data source behind the connection: the embedded file through SQLite itself, or an ODBC
// data source. The connection's gate is held around every call.
class SourceLink
{
public:
    SourceLink() = default;
    SourceLink(const SourceLink&) = delete;
    SourceLink& operator=(const SourceLink&) = delete;
    virtual ~SourceLink() = default;

    // A statement made to run many times; null, with the failure, where it cannot be made.
    virtual std::unique_ptr<SourceStatement> Prepare(const std::string& sql, SourceError& failure) = 0;
    // A statement of free SQL; it may be kept and run again where the link says so.
    virtual std::unique_ptr<SourceStatement> Free(const std::string& sql, SourceError& failure) = 0;
    // True where free statements are worth keeping per broker and text.
    virtual bool KeepsFreeStatements() const = 0;
    // The form the Access forms of the statements take for this data source.
    virtual SqlTarget Target() const = 0;
    virtual bool Begin() = 0;
    // Commits or rolls back, and leaves no transaction open either way.
    virtual bool End(bool commit) = 0;
};
