// The ODBC driver manager unloads the SQLite driver and its ini reader when it is done with them; their
// globals then look like leaks to the leak checker. Holding one reference for the whole test run keeps them
// reachable.
#include <dlfcn.h>

namespace
{
struct KeepDriverLoaded {
    KeepDriverLoaded()
    {
        driver = dlopen(ORIBAST_SQLITE_ODBC_DRIVER, RTLD_LAZY | RTLD_NODELETE);
        installer = dlopen("libodbcinst.so.2", RTLD_LAZY | RTLD_NODELETE);
    }
    void* driver = nullptr;
    void* installer = nullptr;
} keepDriverLoaded;
} // namespace
