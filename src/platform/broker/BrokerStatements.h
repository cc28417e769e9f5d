#pragma once

#include "platform/broker/SourceError.h"
#include "platform/broker/SourceStatement.h"
#include "platform/broker/StatementCache.h"
#include "platform/broker/ValueSlot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Broker;
class BufferBase;
class ConnectionState;

// The inner working of one broker: its column bindings (owned), the value conversions between the
// bindings and the data source's slots, its prepared row statements and its kept free statements.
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
    // The texts are bound to the where clause's parameters in order.
    int AutoSelect(const char* where, const char* order, const std::vector<std::string>& texts);
    int Insert(void* record);
    // Leaves the named columns as stored.
    int Update(void* record, const std::vector<std::string>& keptColumns = {});
    int Delete(void* record);
    // Whether the text of a binding (in the order of binding) in the row fetched last was longer than
    // the binding holds, and whether any was.
    bool TextWasCut(std::size_t binding) const;
    bool AnyTextWasCut() const;
    // What the data source held for a binding in the row fetched last.
    bool FetchedNull(std::size_t binding) const;
    std::int64_t FetchedInteger(std::size_t binding) const;
    bool TextHeldZero(std::size_t binding) const;
    bool FetchedBinary(std::size_t binding) const;
    std::string FetchedBytes(std::size_t binding) const;
    // Update and delete reach every row of their key, also where another program wrote several.
    void ReachEveryRowOfKey() { everyRowOfKey_ = true; }

private:
    struct Prepared {
        std::unique_ptr<SourceStatement> statement;
        unsigned generation = 0;
        // The bindings in the order of the statement's parameters.
        std::vector<size_t> order;
        std::string text;
        // The bindings an update leaves as stored.
        std::vector<size_t> kept;
    };
    enum class RowKind { Insert, Update, Delete, Count };

    int Fail(const SourceError& failure);
    int NoConnection();
    // A failure the test seam makes, reported as a driver failure.
    int Faulted();
    // The free statement of a text, kept or new; null after reporting its failure.
    std::unique_ptr<SourceStatement> FreeStatement(const std::string& text, int& result);
    void KeepFreeStatement(const std::string& text, std::unique_ptr<SourceStatement> statement);
    int RunQuery(const std::string& sql, bool byName, bool autoSelect,
                 const std::vector<std::string>& texts = {});
    SlotKind KindOf(size_t binding) const;
    void ReadSlot(size_t binding);
    // False, with no value in the slot, for a value the data source cannot hold.
    bool WriteSlot(size_t binding, void* record);
    int RunRow(RowKind kind, void* record, const std::vector<std::string>& keptColumns = {});
    bool Prepare(Prepared& prepared, RowKind kind);
    // The rows that hold the key in the parameter slots; -1 when they cannot be counted.
    long long RowsOfKey();
    // The key in the parameter slots, as the user reads it: "812", or "812/3" for several columns.
    std::string KeyText() const;
    std::string RowStatement(RowKind kind, std::vector<size_t>& order, const std::vector<size_t>& kept) const;
    void Record(const std::string& text, const std::vector<size_t>& order,
                const std::vector<std::string>& texts = {}) const;

    Broker& owner_;
    ConnectionState& connection_;
    std::string table_;
    bool hasTable_;
    std::vector<BufferBase*> bindings_;
    std::vector<ValueSlot> fetchSlots_;
    std::vector<ValueSlot> paramSlots_;
    std::vector<bool> fetched_;
    std::vector<bool> cut_;
    Prepared insert_, update_, delete_, count_, partialUpdate_;
    bool everyRowOfKey_ = false;
    StatementCache kept_;
};
