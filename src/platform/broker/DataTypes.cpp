/*
 * Gives every caller the same table, built at the first call; callers must not delete it.
 */
#include "platform/broker/DataTypes.h"

DataTypes* GetDataTypes()
{
    static DataTypes types;
    return &types;
}
