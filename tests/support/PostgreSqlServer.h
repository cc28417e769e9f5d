#pragma once

#include <string>

// The PostgreSQL server of a test run, reached through its ODBC driver with the libpq variables of
// the environment. Each test program gets a database of its own, named after its process, dropped
// when the program ends.
class PostgreSqlServer
{
public:
    // The run's server; a program whose server cannot be reached ends at once as skipped, or as
    // failed where ORIBAST_REQUIRE_POSTGRESQL is set.
    static PostgreSqlServer& Run();

    PostgreSqlServer(const PostgreSqlServer&) = delete;
    PostgreSqlServer& operator=(const PostgreSqlServer&) = delete;
    ~PostgreSqlServer();

    // The odbc.ini entry of a data source on the program's database.
    std::string DataSourceEntry() const;
    // Drops every table of the program's database.
    void Empty() const;
    // Keeps a copy of the program's database as it is now, for Restore; no connection to it may be
    // open. The copy is dropped with the program's database.
    void Keep();
    // Puts the kept copy in the place of the program's database; no connection to it may be open.
    void Restore() const;

private:
    PostgreSqlServer();

    std::string database_;
    std::string kept_;
};

// The exit code with which CTest counts a test program as skipped.
inline constexpr int SkippedExitCode = 77;
