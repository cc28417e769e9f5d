/*
 * Provides bindings and small brokers that tests use to run SQL and inspect what came back. A
 * binding copies raw bytes between its statement buffer and either a field of a record or a plain
 * variable. The brokers create their bindings in their constructors and keep rows and errors in
 * public vectors. The table broker works through one reused record, while the free-SQL brokers run
 * their query during construction, so their vectors can be read as soon as the object exists.
 */
#pragma once

#include "platform/broker/Broker.h"
#include "platform/broker/BufferBase.h"
#include "platform/broker/DataTypes.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

// An array field such as char[51] is looked up as char*, because F* would be a pointer to the
// whole array. The null pointer only carries a static type.
template <class F> int TypeOf()
{
    if constexpr (std::is_array_v<F>)
        return GetDataTypes()->Type(static_cast<char*>(nullptr));
    else
        return GetDataTypes()->Type(static_cast<F*>(nullptr));
}

// A binding of one record field, by offset.
template <class F> class FieldBinding : public BufferBase
{
public:
    FieldBinding(const char* name, std::size_t offset, int key)
        : BufferBase(name, sizeof(F), TypeOf<F>(), key), offset_(offset)
    {
    }
    // A nonzero fetch copies buffer to record, zero copies record to buffer, and a null record
    // leaves both untouched. The copy is bytewise, so F has to be trivially copyable.
    void Transfer(void* record, int fetch) override
    {
        if (!record) return;
        char* field = static_cast<char*>(record) + offset_;
        if (fetch)
            std::memcpy(field, current_buffer, Size());
        else
            std::memcpy(current_buffer, field, Size());
    }

private:
    std::size_t offset_;
};

// A binding of one result column to a variable.
template <class F> class VariableBinding : public BufferBase
{
public:
    explicit VariableBinding(F* variable, const char* name = "")
        : BufferBase(name, sizeof(F), TypeOf<F>(), 0), variable_(variable)
    {
    }
    // The record argument is ignored. The variable is written through a stored pointer, so it must
    // outlive the last transfer.
    void Transfer(void*, int fetch) override
    {
        if (fetch)
            std::memcpy(variable_, current_buffer, Size());
        else
            std::memcpy(current_buffer, variable_, Size());
    }

private:
    F* variable_;
};

struct ItemRecord {
    unsigned int id = 0;
    int count = 0;
    char name[51] = {0};
    TIMESTAMP_STRUCT til{};
};

// A table broker that creates its table at every construction and reports errors outside it.
class ItemBroker : public Broker
{
public:
    ItemBroker() : Broker("Item")
    {
        // While this is set, Error only counts failures, such as creating a table that already
        // exists.
        creating = 1;
        Execute("CREATE TABLE Item (id INTEGER, count INTEGER, name TEXT(50), til DATETIME)");
        Execute("CREATE UNIQUE INDEX ItemId ON Item (id)");
        Execute("ALTER TABLE Item ADD COLUMN extra INTEGER");
        creating = 0;
        new FieldBinding<unsigned int>("id", offsetof(ItemRecord, id), 1);
        new FieldBinding<int>("count", offsetof(ItemRecord, count), 0);
        new FieldBinding<char[51]>("name", offsetof(ItemRecord, name), 0);
        new FieldBinding<TIMESTAMP_STRUCT>("til", offsetof(ItemRecord, til), 0);
    }
    int Error(int code, const char* text) override
    {
        if (creating) {
            ++swallowed;
            return 0;
        }
        errors.push_back(text ? text : "");
        lastCode = code;
        return code;
    }
    void RowNotReached(const char* text) override { unreached.push_back(text); }
    void* FetchRecord() override { return &record; }
    // Stores a copy, so the next fetch into the shared record does not change earlier rows.
    void RowFetched(void*) override { rows.push_back(record); }

    int creating = 0;
    int swallowed = 0;
    int lastCode = 0;
    std::vector<std::string> errors;
    std::vector<std::string> unreached;
    ItemRecord record;
    std::vector<ItemRecord> rows;
};

// A free-SQL broker with one unsigned result column; CreateIt collects the values.
class CountBroker : public Broker
{
public:
    explicit CountBroker(const char* sql) : Broker(nullptr)
    {
        // The column must be bound before Select runs. Members are already initialised when this
        // body starts, and virtual calls made from it reach this class's overrides.
        new VariableBinding<unsigned int>(&value);
        Select(sql);
    }
    int Error(int code, const char* text) override
    {
        errors.push_back(text ? text : "");
        return code;
    }
    void CreateIt() override { values.push_back(value); }

    unsigned int value = 0;
    std::vector<unsigned int> values;
    std::vector<std::string> errors;
};

// A free-SQL broker with one text result column; every row's value and every failure.
class TextRowsBroker : public Broker
{
public:
    explicit TextRowsBroker(const char* sql) : Broker(nullptr)
    {
        new VariableBinding<char[64]>(&value);
        Select(sql);
    }
    int Error(int code, const char* text) override
    {
        errors.push_back(text ? text : "");
        return code;
    }
    // The text is read up to its first zero byte, within the 64 bytes bound.
    void CreateIt() override { rows.emplace_back(value); }

    char value[64] = {0};
    std::vector<std::string> rows;
    std::vector<std::string> errors;
};

// Returns the first row's value, or 0xFFFFFFFF when no row arrived, so a failed query cannot pass
// for a count of 0.
inline unsigned CountOf(const char* sql)
{
    CountBroker broker(sql);
    return broker.values.empty() ? 0xFFFFFFFFu : broker.values.front();
}

inline TIMESTAMP_STRUCT Stamp(short y, unsigned short mo, unsigned short d, unsigned short h = 0,
                              unsigned short mi = 0, unsigned short s = 0)
{
    // Zeroes the fraction too, which has no parameter here.
    TIMESTAMP_STRUCT ts{};
    ts.year = y;
    ts.month = mo;
    ts.day = d;
    ts.hour = h;
    ts.minute = mi;
    ts.second = s;
    return ts;
}
