/*
 * Every write here builds a VagtTypeBroker for that one call and hands its result code back
 * unchanged.
 */
#include "db/catalogues/DutyTypeStore.h"

#include "db/catalogues/VagtTypeBroker.h"

int InsertDutyType(VagtType& duty)
{
    return VagtTypeBroker().Insert(duty);
}

int UpdateDutyType(const VagtType& duty)
{
    return VagtTypeBroker().Update(duty);
}

int DeleteDutyType(const VagtType& duty)
{
    return VagtTypeBroker().Delete(duty);
}
