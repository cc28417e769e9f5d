#pragma once

#include <string>

// The two ways a benchmark reaches a working database of its own: the embedded file straight through
// SQLite, as the program does, or the same kind of file through the SQLite ODBC driver as a named
// data source with write-ahead logging, as the embedded file went before.
enum class BenchPath { Odbc, Direct };

const char* PathName(BenchPath path);

// Opens a fresh, empty working database under the folder by the path. The ODBC data source always
// names the same file of the folder, since the driver manager keeps what it read of odbc.ini.
bool OpenBenchDatabase(BenchPath path, const std::string& folder);
