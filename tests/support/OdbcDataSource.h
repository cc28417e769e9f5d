#pragma once

#include <string>

// The way the tests reach the working database: the embedded file directly; with
// ORIBAST_TEST_BROKER=odbc in the environment, the same file named as an ODBC data source; with
// ORIBAST_TEST_BROKER=postgresql, a database of the run's own on the PostgreSQL server that the
// libpq variables (PGHOST, PGPORT, PGUSER, PGPASSWORD) name, as an ODBC data source.
bool TestsThroughOdbc();
bool TestsOnPostgreSql();

// Where the tests go through ODBC: while it lives, the working data source is fresh. For the SQLite
// driver it names the file that the embedded one would use in the data folder, set up as the
// embedded file is (write-ahead logging); on PostgreSQL it is the run's database, emptied.
// The driver manager keeps what it read of odbc.ini for a while, so the run has one odbc.ini whose
// data source names one path, a link that each scope points at its own file, or one database.
class ScopedOdbcDataSource
{
public:
    explicit ScopedOdbcDataSource(const std::string& dataFolder);
    ScopedOdbcDataSource(const ScopedOdbcDataSource&) = delete;
    ScopedOdbcDataSource& operator=(const ScopedOdbcDataSource&) = delete;
    ~ScopedOdbcDataSource();

private:
    bool defined_ = false;
    std::string previous_;
    bool hadIni_ = false;
    std::string previousIni_;
};
