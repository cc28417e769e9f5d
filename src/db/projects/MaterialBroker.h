#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/projects/DBMaterial.h"

// Inserts plan material rows; the record is the caller's.
class MaterialBroker : public ObjectBroker<DBMaterial>
{
public:
    MaterialBroker();
    int Error(int code, const char* text) override;

private:
    int creating_ = 0;
};
