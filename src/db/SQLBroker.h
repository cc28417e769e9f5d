#pragma once

#include "platform/broker/Broker.h"

// A broker for free SQL: result columns are bound to variables of the concrete broker.
class SQLBroker : public Broker
{
public:
    explicit SQLBroker(const char* table = nullptr) : Broker(table) {}
    void* FetchRecord() override { return nullptr; }
    void RowFetched(void*) override {}
    void* ResetCurrent(int) override { return nullptr; }
    int SpareHook(int) override { return 0; }
};
