#pragma once

#include "db/framework/LeftOutRows.h"
#include "db/framework/StorageFailure.h"
#include "platform/broker/Broker.h"

// A broker bound to one table whose columns are bound to the fields of a row record.
template <class Row> class ObjectBroker : public Broker
{
protected:
    explicit ObjectBroker(const char* table) : Broker(table) {}

public:
    // Every failure passed on is also a failure of the compound write in progress, if any.
    int Error(int code, const char* text) override
    {
        ReportStorageFailure(code, text);
        return Broker::Error(code, text);
    }
    // A table made anew during an open is named there.
    void TableCreation(const char* table, bool made) override { NoteTableCreation(table, made); }
    // The row's change is not stored: the save in progress says so when it ends.
    void RowNotReached(const char* text) override { ReportUnsavedChange(text); }
    void* FetchRecord() override { return RowRecord(); }
    void RowFetched(void* record) override { OnRow(static_cast<Row*>(record)); }
    void* ResetCurrent(int which) override
    {
        current_ = CurrentFor(which);
        return current_;
    }
    int SpareHook(int) override { return 0; }
    // The record that AutoSelect fills; readers return their record member.
    virtual Row* RowRecord() { return nullptr; }
    // One filled row; readers build or update model objects from it.
    virtual void OnRow(Row*) {}
    virtual Row* CurrentFor(int) { return nullptr; }

    int Insert(Row* record)
    {
        current_ = record;
        return InsertThing(record);
    }
    int Update(Row* record)
    {
        current_ = record;
        return UpdateThing(record);
    }
    int Delete(Row* record)
    {
        current_ = record;
        return DeleteThing(record);
    }

protected:
    Row* current_ = nullptr;
};
