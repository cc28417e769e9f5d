/*
 * Gives a benchmark an empty database and opens the program's shared connection on it.
 * OpenBenchDatabase closes the connection, clears the path's own folder, sets XDG_DATA_HOME and
 * sets or removes ODBCINI, then opens the same data source name for each path. What Open reaches
 * is steered by those process-wide variables, so they have to be in place before it.
 */
#include "BenchDataSource.h"

#include "db/framework/SQLBroker.h"
#include "db/framework/TableHelpers.h"
#include "platform/broker/Connection.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

const char* PathName(BenchPath path)
{
    return path == BenchPath::Odbc     ? "ODBC driver (old)"
           : path == BenchPath::Direct ? "SQLite direct (new)"
                                       : "PostgreSQL via ODBC";
}

const char* BenchPostgreSqlDatabase()
{
    const char* database = std::getenv("ORIBAST_BENCH_POSTGRESQL");
    return database && *database ? database : nullptr;
}

namespace
{

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Needs a name from BenchPostgreSqlDatabase, not null. The schema is dropped only when the
// connection reports the named data source and the server confirms that its current database has
// that name.
bool OpenPostgreSql(const std::string& root)
{
    const std::string ini = root + "/odbc.ini";
    std::ofstream file(ini);
    file << "[" << WorkingDataSourceName
         << "]\nDriver=PostgreSQL ANSI\nDatabase=" << BenchPostgreSqlDatabase() << "\nCommLog=0\nDebug=0\n";
    if (!Variable("PGHOST").empty()) file << "Servername=" << Variable("PGHOST") << "\n";
    if (!Variable("PGPORT").empty()) file << "Port=" << Variable("PGPORT") << "\n";
    // Closed here so that the text is written out before Open has the driver manager read it.
    file.close();
    setenv("ODBCINI", ini.c_str(), 1);
    if (!GetODBCConnection()->Open("", "", WorkingDataSourceName)) return false;
    if (GetODBCConnection()->Location() != std::string("ODBC data source ") + WorkingDataSourceName)
        return false;
    // Empties only the database named, and only one of a plain name.
    const std::string name = BenchPostgreSqlDatabase();
    // The name is pasted into the query between quotes, so any character but a letter, digit or
    // underscore ends the attempt.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    if (CountBySql(("SELECT COUNT(*) FROM pg_database WHERE datname = current_database() AND datname = '" +
                    name + "'")
                       .c_str()) != 1)
        return false;
    SQLBroker empty;
    return empty.Execute("DROP SCHEMA public CASCADE") == 0 && empty.Execute("CREATE SCHEMA public") == 0;
}

} // namespace

bool OpenBenchDatabase(BenchPath path, const std::string& folder)
{
    GetODBCConnection()->Close();
    const std::string root = folder + (path == BenchPath::Odbc     ? "/odbc"
                                       : path == BenchPath::Direct ? "/direct"
                                                                   : "/postgresql");
    fs::remove_all(root);
    fs::create_directories(root + "/data");
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    if (path == BenchPath::Direct) {
        // A value left by an earlier ODBC run in the same process would otherwise still be there.
        unsetenv("ODBCINI");
        return GetODBCConnection()->Open("", "", WorkingDataSourceName) != 0;
    }
    if (path == BenchPath::PostgreSql) return OpenPostgreSql(root);
    const std::string ini = root + "/odbc.ini";
    std::ofstream(ini) << "[" << WorkingDataSourceName << "]\nDriver=SQLite3\nDatabase=" << root
                       << "/Oribast.db\nTimeout=5000\n";
    setenv("ODBCINI", ini.c_str(), 1);
    if (!GetODBCConnection()->Open("", "", WorkingDataSourceName)) return false;
    SQLBroker wal;
    wal.Execute("PRAGMA journal_mode=WAL");
    return true;
}
