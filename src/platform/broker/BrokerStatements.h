#pragma once

#include "platform/broker/OdbcApi.h"

#include <string>
#include <vector>

class Broker;
class BufferBase;
class ConnectionState;

// The inner working of one broker: its column bindings (owned), the value conversions between the
// bindings and ODBC, and its prepared row statements.
class BrokerStatements
{
public:
    BrokerStatements(Broker& owner, const char* table);
    BrokerStatements(const BrokerStatements&) = delete;
    BrokerStatements& operator=(const BrokerStatements&) = delete;
    ~BrokerStatements();

    void Attach(BufferBase* binding);
    const char* Table() const { return hasTable_ ? table_.c_str() : nullptr; }

    int Execute(const char* sql);
    int Select(const char* sql);
    int AutoSelect(const char* where, const char* order);
    int Insert(void* record);
    int Update(void* record);
    int Delete(void* record);

private:
    // One binding's ODBC-side value: a number, or text (also timestamps, which travel as text).
    struct Slot {
        SQLINTEGER signedValue = 0;
        SQLUINTEGER unsignedValue = 0;
        std::vector<char> text;
        SQLLEN indicator = 0;
    };
    struct Prepared {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        unsigned generation = 0;
        // The bindings in the order of the statement's parameters.
        std::vector<size_t> order;
    };
    enum class RowKind { Insert, Update, Delete };

    int Fail(SQLSMALLINT handleType, SQLHANDLE handle);
    int NoConnection();
    // A failure the test seam makes, reported as a driver failure.
    int Faulted();
    int RunQuery(const std::string& sql, bool byName, bool autoSelect);
    void BindResult(SQLHSTMT stmt, size_t binding, SQLUSMALLINT column);
    void ReadSlot(size_t binding);
    void WriteSlot(size_t binding, void* record);
    int RunRow(RowKind kind, void* record);
    bool Prepare(Prepared& prepared, RowKind kind);
    std::string RowStatement(RowKind kind, std::vector<size_t>& order) const;
    void Release(Prepared& prepared);

    Broker& owner_;
    ConnectionState& connection_;
    std::string table_;
    bool hasTable_;
    std::vector<BufferBase*> bindings_;
    std::vector<Slot> fetchSlots_;
    std::vector<Slot> paramSlots_;
    std::vector<bool> fetched_;
    Prepared insert_, update_, delete_;
};
