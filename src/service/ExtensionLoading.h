#pragma once

#include <string>

class OribastAppExtensionContextProvider;

// The folder "extensions" beside the executable; empty when that cannot be found.
std::string ExtensionFolder();
// Loads every "*.so" of the folder, in the order the file system lists them, once at start-up.
void LoadExtensions(OribastAppExtensionContextProvider& provider,
                    const std::string& folder = ExtensionFolder());
// Loads one extension library and registers its menu command or object extension with the
// provider. A file that cannot be loaded, or lacks export 2, 3 or 4, is skipped without a word;
// a library that is taken stays loaded as long as the provider.
void LoadExtension(const std::string& path, OribastAppExtensionContextProvider& provider);
