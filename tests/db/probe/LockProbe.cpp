// A second instance's look at the working database: prints the number of lock rows.
#include "db/framework/DatabaseLock.h"
#include "platform/broker/Connection.h"

#include <cstdio>

int main()
{
    if (!GetODBCConnection()->Open("", "", WorkingDataSourceName)) return 2;
    std::printf("%d\n", IsDatabaseInUse());
    GetODBCConnection()->Close();
    return 0;
}
