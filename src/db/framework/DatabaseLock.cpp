#include "db/framework/DatabaseLock.h"

#include "db/framework/UserBroker.h"

int IsDatabaseInUse()
{
    UserBroker broker;
    broker.counter = 0;
    broker.AutoSelect(nullptr, nullptr, 0);
    return broker.counter;
}

void TakeDatabaseLock()
{
    UserBroker broker;
    broker.counter = 0;
    broker.AutoSelect(nullptr, nullptr, 0);
    if (broker.counter == 0) broker.Insert(&broker.record);
}

void ReleaseDatabaseLock()
{
    UserBroker broker;
    broker.Delete(&broker.record);
}
