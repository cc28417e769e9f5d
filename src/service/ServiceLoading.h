#pragma once

#include <string>

class HTTPServiceContextProvider;
class HTTPServiceRegistry;

// The registration export of a service library, ordinal 1.
using RegisterServicesExport = void (*)(HTTPServiceContextProvider* provider, HTTPServiceRegistry* registry);

// The folder "services" beside the executable; empty when that cannot be found.
std::string ServiceFolder();
// Loads every "*.so" of the folder, in the order the file system lists them.
void LoadServices(HTTPServiceRegistry& registry, HTTPServiceContextProvider* provider,
                  const std::string& folder = ServiceFolder());
// Loads one library and calls its registration export. A library that cannot be loaded or has
// no export is skipped; one that registers nothing is freed at once. An export that throws is
// logged to standard error and keeps what it registered before.
void LoadService(HTTPServiceRegistry& registry, const std::string& path,
                 HTTPServiceContextProvider* provider);
