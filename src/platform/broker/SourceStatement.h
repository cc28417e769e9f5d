#pragma once

#include "platform/broker/SourceError.h"
#include "platform/broker/ValueSlot.h"

#include <string>

// One statement on the open data source. Parameters and result columns are bound to slots: every
// Execute reads the parameter slots, every fetched row fills the column slots.
class SourceStatement
{
public:
    enum class Fetched { Row, End, Failed };

    SourceStatement() = default;
    SourceStatement(const SourceStatement&) = delete;
    SourceStatement& operator=(const SourceStatement&) = delete;
    virtual ~SourceStatement() = default;

    // Positions count from 1; size is the binding's size (text without its ending zero).
    virtual void BindParameter(unsigned position, SlotKind kind, unsigned size, ValueSlot& slot) = 0;
    // Runs the statement with the values in the parameter slots; false on failure.
    virtual bool Execute() = 0;
    virtual unsigned Columns() = 0;
    virtual std::string ColumnName(unsigned column) = 0;
    // After Execute; text slots keep their buffer size.
    virtual void BindColumn(unsigned column, SlotKind kind, ValueSlot& slot) = 0;
    virtual Fetched Fetch() = 0;
    // Ends the run, so that the statement can run again.
    virtual void Close() = 0;
    // The failure of the last Execute or Fetch.
    virtual SourceError Failure() = 0;
    // The rows that the last Execute of an INSERT, UPDATE or DELETE wrote.
    virtual long long RowsWritten() = 0;
};
