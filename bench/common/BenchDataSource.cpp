#include "BenchDataSource.h"

#include "db/SQLBroker.h"
#include "platform/broker/Connection.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

const char* PathName(BenchPath path)
{
    return path == BenchPath::Odbc ? "ODBC driver (old)" : "SQLite direct (new)";
}

bool OpenBenchDatabase(BenchPath path, const std::string& folder)
{
    GetODBCConnection()->Close();
    const std::string root = folder + (path == BenchPath::Odbc ? "/odbc" : "/direct");
    fs::remove_all(root);
    fs::create_directories(root + "/data");
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    if (path == BenchPath::Direct) {
        unsetenv("ODBCINI");
        return GetODBCConnection()->Open("", "", WorkingDataSourceName) != 0;
    }
    const std::string ini = root + "/odbc.ini";
    std::ofstream(ini) << "[" << WorkingDataSourceName << "]\nDriver=SQLite3\nDatabase=" << root
                       << "/Oribast.db\nTimeout=5000\n";
    setenv("ODBCINI", ini.c_str(), 1);
    if (!GetODBCConnection()->Open("", "", WorkingDataSourceName)) return false;
    SQLBroker wal;
    wal.Execute("PRAGMA journal_mode=WAL");
    return true;
}
