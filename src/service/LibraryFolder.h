#pragma once

#include <functional>
#include <string>

// The named folder beside the executable; empty when the executable's path cannot be read, so
// that nothing is loaded from wherever the program happens to run.
std::string ProgramSubfolder(const char* name);
// Hands every "*.so" of the folder to load, in the order the file system lists them; a missing
// or empty folder gives none.
void ForEachSharedLibrary(const std::string& folder, const std::function<void(const std::string&)>& load);
