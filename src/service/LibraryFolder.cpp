/*
 * Locates a folder next to the running executable through /proc and passes the shared libraries in
 * it to a callback.
 */
#include "service/LibraryFolder.h"

#include <filesystem>
#include <system_error>

std::string ProgramSubfolder(const char* name)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.has_parent_path()) return {};
    return (program.parent_path() / name).string();
}

void ForEachSharedLibrary(const std::string& folder, const std::function<void(const std::string&)>& load)
{
    if (folder.empty()) return;
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields the end iterator, so the
    // loop body never runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".so") load(entry.path().string());
}
