/*
 * Gives each scope a fresh data source behind one odbc.ini for the whole run. A scope sets ODBCINI
 * to that file and then either moves the link to its own SQLite file or empties the PostgreSQL
 * database. Its end puts back the link target and the variable it found, so nested scopes must end
 * in reverse order.
 */
#include "OdbcDataSource.h"

#include "PostgreSqlServer.h"
#include "TempFolder.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{

// The run's odbc.ini and the link its data source names.
struct RunDataSource {
    RunDataSource()
    {
        ini = folder.Path() + "/odbc.ini";
        link = folder.Path() + "/Oribast.db";
        if (TestsOnPostgreSql())
            std::ofstream(ini) << "[Oribast]\n" << PostgreSqlServer::Run().DataSourceEntry();
        else
            std::ofstream(ini) << "[Oribast]\nDriver=SQLite3\nDatabase=" << link
                               << "\nTimeout=5000\nJournalMode=WAL\n";
    }
    void Point(const std::string& file) const
    {
        std::error_code ec;
        // create_symlink fails where the name exists, so the old link goes first; an empty file
        // name leaves no link at all.
        fs::remove(link, ec);
        if (!file.empty()) fs::create_symlink(file, link);
    }
    std::string Target() const
    {
        std::error_code ec;
        // Without a link this gives an empty string, which Point later takes as nothing to link
        // to.
        return fs::read_symlink(link, ec).string();
    }

    TempFolder folder;
    std::string ini;
    std::string link;
};

RunDataSource& Run()
{
    static RunDataSource run;
    return run;
}

} // namespace

namespace
{
bool BrokerIs(const char* name)
{
    const char* path = std::getenv("ORIBAST_TEST_BROKER");
    return path && std::strcmp(path, name) == 0;
}

// A run without a server ends as skipped before its first test.
[[maybe_unused]] const bool serverFound = !TestsOnPostgreSql() || (PostgreSqlServer::Run(), true);
} // namespace

bool TestsThroughOdbc()
{
    return BrokerIs("odbc") || BrokerIs("postgresql");
}

bool TestsOnPostgreSql()
{
    return BrokerIs("postgresql");
}

ScopedOdbcDataSource::ScopedOdbcDataSource(const std::string& dataFolder)
{
    if (!TestsThroughOdbc()) return;
    // SQLite creates a missing database file but not the folders above it.
    fs::create_directories(dataFolder);
    previous_ = Run().Target();
    const char* ini = std::getenv("ODBCINI");
    hadIni_ = ini != nullptr;
    if (ini) previousIni_ = ini;
    setenv("ODBCINI", Run().ini.c_str(), 1);
    if (TestsOnPostgreSql())
        PostgreSqlServer::Run().Empty();
    else
        Run().Point(dataFolder + "/Oribast.db");
    defined_ = true;
}

ScopedOdbcDataSource::~ScopedOdbcDataSource()
{
    // Where the constructor returned early there is nothing to put back.
    if (!defined_) return;
    if (!TestsOnPostgreSql()) Run().Point(previous_);
    if (hadIni_)
        setenv("ODBCINI", previousIni_.c_str(), 1);
    else
        unsetenv("ODBCINI");
}
