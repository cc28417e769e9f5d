#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BrokerStatements;

// Access to one table or to free SQL. Concrete brokers derive from it, bind their columns in their
// constructor and run statements; failures arrive only through Error.
class Broker
{
protected:
    explicit Broker(const char* table);
    // Update and delete reach every row of the key columns' values; without this they reach a row
    // only while no other row has the same values there.
    void ReachEveryRowOfKey();

public:
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;

    // Runs a statement without result rows.
    int Execute(const char* sql);
    // Runs a query; per row the result columns are filled, then CreateIt runs.
    int Select(const char* sql);
    // Selects the bound columns of the table; where and order come without keyword, either may be
    // null. Per row: FetchRecord, every column transferred into the record, then RowFetched.
    int AutoSelect(const char* where, const char* order, int reserved);
    // The same with the where clause's ? markers bound to the texts in order, so that a value
    // from outside never becomes part of the statement.
    int AutoSelect(const char* where, const std::vector<std::string>& texts, const char* order);
    // Row operations on all bound columns; update and delete find the row by the key columns.
    int InsertThing(void* record);
    int UpdateThing(void* record);
    // The same leaving the named columns as stored.
    int UpdateThing(void* record, const std::vector<std::string>& keptColumns);
    int DeleteThing(void* record);

    // Called during a failing statement: 0 ignores the failure, anything else is passed back.
    virtual int Error(int code, const char* text);
    // Called when an update or delete by a key found no row to write because other rows hold the
    // key too: the statement succeeds, but the change is not stored. The text names the row.
    virtual void RowNotReached(const char* text);
    // Called after a CREATE TABLE statement: made tells whether it made the table; false when it
    // failed, as it does for a table that is there already.
    virtual void TableCreation(const char* table, bool made);
    virtual int LockConflict();
    virtual void CreateIt();
    virtual void* FetchRecord();
    virtual void RowFetched(void* record);
    virtual void* ResetCurrent(int which);
    virtual int SpareHook(int which);

    virtual ~Broker();

    const char* TableName() const;
    // Whether a text of the row fetched last, of the binding made as the given one (counted from 0)
    // or of any, was longer than its binding holds: what the record got of it is cut.
    bool TextWasCut(std::size_t binding) const;
    bool AnyTextWasCut() const;
    // What the data source held for a binding (counted from 0) in the row fetched last: no value,
    // and an integer as stored, whatever its width (0 for no value). The binding itself gets what
    // fits its type.
    bool FetchedNull(std::size_t binding) const;
    std::int64_t FetchedInteger(std::size_t binding) const;
    // Whether the text of a binding in the row fetched last held a zero byte: what the binding got
    // ends before it.
    bool TextHeldZero(std::size_t binding) const;
    // Whether the text of a binding in the row fetched last was binary data, and the bytes of
    // that text as far as the binding holds them, zero bytes included.
    bool FetchedBinary(std::size_t binding) const;
    std::string FetchedBytes(std::size_t binding) const;

private:
    friend class BrokerStack;
    std::unique_ptr<BrokerStatements> statements_;
};
