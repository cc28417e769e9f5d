#include "OdbcDataSource.h"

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
        std::ofstream(ini) << "[Oribast]\nDriver=SQLite3\nDatabase=" << link
                           << "\nTimeout=5000\nJournalMode=WAL\n";
    }
    void Point(const std::string& file) const
    {
        std::error_code ec;
        fs::remove(link, ec);
        if (!file.empty()) fs::create_symlink(file, link);
    }
    std::string Target() const
    {
        std::error_code ec;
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

bool TestsThroughOdbc()
{
    const char* path = std::getenv("ORIBAST_TEST_BROKER");
    return path && std::strcmp(path, "odbc") == 0;
}

ScopedOdbcDataSource::ScopedOdbcDataSource(const std::string& dataFolder)
{
    if (!TestsThroughOdbc()) return;
    fs::create_directories(dataFolder);
    previous_ = Run().Target();
    const char* ini = std::getenv("ODBCINI");
    hadIni_ = ini != nullptr;
    if (ini) previousIni_ = ini;
    setenv("ODBCINI", Run().ini.c_str(), 1);
    Run().Point(dataFolder + "/Oribast.db");
    defined_ = true;
}

ScopedOdbcDataSource::~ScopedOdbcDataSource()
{
    if (!defined_) return;
    Run().Point(previous_);
    if (hadIni_)
        setenv("ODBCINI", previousIni_.c_str(), 1);
    else
        unsetenv("ODBCINI");
}
