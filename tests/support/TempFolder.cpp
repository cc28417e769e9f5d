/*
 * Makes a uniquely named folder, and on top of it moves the XDG data and config folders there for
 * a scope. The old values are saved before they are overwritten.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "oribast-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

namespace
{
// The result tells an unset variable from one set to an empty text, which Restore must treat
// differently.
bool Save(const char* name, std::string& value)
{
    const char* old = std::getenv(name);
    if (old) value = old;
    return old != nullptr;
}
void Restore(const char* name, bool had, const std::string& value)
{
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}
} // namespace

ScopedUserFolders::ScopedUserFolders()
{
    hadData_ = Save("XDG_DATA_HOME", oldData_);
    hadConfig_ = Save("XDG_CONFIG_HOME", oldConfig_);
    setenv("XDG_DATA_HOME", (folder_.Path() + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_.Path() + "/config").c_str(), 1);
    odbc_ = std::make_unique<ScopedOdbcDataSource>(DataFolder());
}

ScopedUserFolders::~ScopedUserFolders()
{
    // The data source is put back while the folder still exists; folder_ is removed only after
    // this body.
    odbc_.reset();
    Restore("XDG_DATA_HOME", hadData_, oldData_);
    Restore("XDG_CONFIG_HOME", hadConfig_, oldConfig_);
}

std::string ScopedUserFolders::DataFolder() const
{
    return folder_.Path() + "/data/oribast";
}

std::string ScopedUserFolders::ConfigFolder() const
{
    return folder_.Path() + "/config/oribast";
}
