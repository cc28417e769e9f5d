#pragma once

#include "platform/broker/TimestampStruct.h"

// Type codes of the column bindings.
enum BrokerTypeCode {
    BrokerTypeTimestamp = 1,
    BrokerTypeText = 2,
    BrokerTypeULong = 3,
    BrokerTypeUInt = 4,
    BrokerTypeInt = 5,
};

// The table of type codes: each operation, called with a null pointer of one C type, gives its code.
class DataTypes
{
public:
    virtual int Type(TIMESTAMP_STRUCT*) const { return BrokerTypeTimestamp; }
    virtual int Type(char*) const { return BrokerTypeText; }
    virtual int Type(unsigned long*) const { return BrokerTypeULong; }
    virtual int Type(unsigned int*) const { return BrokerTypeUInt; }
    virtual int Type(int*) const { return BrokerTypeInt; }
    virtual ~DataTypes() = default;
};

DataTypes* GetDataTypes();
