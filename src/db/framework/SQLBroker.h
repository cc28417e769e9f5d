#pragma once

#include "db/framework/LeftOutRows.h"
#include "db/framework/StorageFailure.h"
#include "platform/broker/Broker.h"

// A broker for free SQL: result columns are bound to variables of the concrete broker.
class SQLBroker : public Broker
{
public:
    explicit SQLBroker(const char* table = nullptr) : Broker(table) {}
    // Every failure passed on is also a failure of the compound write in progress, if any.
    int Error(int code, const char* text) override
    {
        ReportStorageFailure(code, text);
        return Broker::Error(code, text);
    }
    // A table made anew during an open is named there.
    void TableCreation(const char* table, bool made) override { NoteTableCreation(table, made); }
    void* FetchRecord() override { return nullptr; }
    void RowFetched(void*) override {}
    void* ResetCurrent(int) override { return nullptr; }
    int SpareHook(int) override { return 0; }
};
