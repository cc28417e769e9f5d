#pragma once

#include "OdbcDataSource.h"

#include <memory>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Points the program's data and config folders at a temporary folder for one test, and back after;
// where the tests go through ODBC, the working data source is named there too.
class ScopedUserFolders
{
public:
    ScopedUserFolders();
    ScopedUserFolders(const ScopedUserFolders&) = delete;
    ScopedUserFolders& operator=(const ScopedUserFolders&) = delete;
    ~ScopedUserFolders();
    std::string DataFolder() const;
    std::string ConfigFolder() const;
    const std::string& Root() const { return folder_.Path(); }

private:
    TempFolder folder_;
    std::string oldData_, oldConfig_;
    bool hadData_, hadConfig_;
    std::unique_ptr<ScopedOdbcDataSource> odbc_;
};
