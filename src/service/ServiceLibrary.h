#pragma once

#include <memory>
#include <string>

// One loaded library, freed when the last holder lets it go.
class ServiceLibrary
{
public:
    // The loaded library, or null when the file cannot be loaded.
    static std::shared_ptr<ServiceLibrary> Open(const std::string& path);
    ServiceLibrary(const ServiceLibrary&) = delete;
    ServiceLibrary& operator=(const ServiceLibrary&) = delete;
    ~ServiceLibrary();

    // The export with that ordinal (the C symbol oribast_ordinal_N), or null.
    void* Ordinal(int number) const;

private:
    explicit ServiceLibrary(void* handle) : handle_(handle) {}
    void* handle_;
};
