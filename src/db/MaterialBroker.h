#pragma once

#include "db/DBMaterial.h"
#include "db/ObjectBroker.h"

// Inserts plan material rows; the record is the caller's.
class MaterialBroker : public ObjectBroker<DBMaterial>
{
public:
    MaterialBroker();
    int Error(int code, const char* text) override;

private:
    int creating_ = 0;
};
