#pragma once

#include "platform/broker/OdbcApi.h"
#include "platform/broker/OdbcLink.h"
#include "platform/broker/SourceStatement.h"

#include <memory>
#include <string>
#include <vector>

// A statement handle: prepared, or holding its text for a direct execute. Slots are bound by
// address, so the driver reads and writes them itself.
class OdbcStatement : public SourceStatement
{
public:
    // A prepared handle.
    OdbcStatement(std::weak_ptr<OdbcLink::Handles> handles, SQLHSTMT stmt);
    // A handle that runs the text directly at every Execute.
    OdbcStatement(std::weak_ptr<OdbcLink::Handles> handles, SQLHSTMT stmt, std::string text);
    ~OdbcStatement() override;

    void BindParameter(unsigned position, SlotKind kind, unsigned size, ValueSlot& slot) override;
    bool Execute() override;
    unsigned Columns() override;
    std::string ColumnName(unsigned column) override;
    void BindColumn(unsigned column, SlotKind kind, ValueSlot& slot) override;
    Fetched Fetch() override;
    void Close() override;
    SourceError Failure() override { return failure_; }
    long long RowsWritten() override;

private:
    void Failed();
    // The text slots fetched last turned back into the bytes the SQLite driver renders as X'...'.
    void TakeBinaryData();

    std::weak_ptr<OdbcLink::Handles> handles_;
    SqlTarget target_;
    bool sqlite_;
    // The text slots bound for the result columns, by column (null for other kinds).
    std::vector<ValueSlot*> textColumns_;
    SQLHSTMT stmt_;
    std::string text_;
    bool runsText_;
    SourceError failure_;
};
