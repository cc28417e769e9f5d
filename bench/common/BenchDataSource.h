#pragma once

#include <string>

// The ways a benchmark reaches a working database of its own: the embedded file straight through
// SQLite, as the program does, or the same kind of file through the SQLite ODBC driver as a named
// data source with write-ahead logging, as the embedded file went before; and, where
// ORIBAST_BENCH_POSTGRESQL names a database on the PostgreSQL server of the libpq variables
// (PGHOST, PGPORT, PGUSER, PGPASSWORD), that database, emptied, as a named data source.
enum class BenchPath { Odbc, Direct, PostgreSql };

const char* PathName(BenchPath path);

// The database that the PostgreSQL path empties and uses; null where there is none. The driver
// manager keeps the first odbc.ini it read, so a run takes one of the two ODBC paths.
const char* BenchPostgreSqlDatabase();

// Opens a fresh, empty working database under the folder by the path. The ODBC data source always
// names the same file of the folder, since the driver manager keeps what it read of odbc.ini.
bool OpenBenchDatabase(BenchPath path, const std::string& folder);
