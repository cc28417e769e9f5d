#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

class HTTPService;
class ServiceLibrary;

// The services by method code and path. It does not own the services, but it keeps the library
// that registered a service loaded as long as the service is registered. Filled before the
// server's workers exist, only read afterwards.
class HTTPServiceRegistry
{
public:
    HTTPServiceRegistry();
    HTTPServiceRegistry(const HTTPServiceRegistry&) = delete;
    HTTPServiceRegistry& operator=(const HTTPServiceRegistry&) = delete;
    ~HTTPServiceRegistry();

    // Part of the binary interface of the service libraries. Replaces an entry of the same
    // method and path; paths are case-sensitive and have no leading "/". A null path or service
    // is refused and logged to standard error.
    virtual void Register(int method, const char* path, HTTPService* service);

    // The service of exactly that method and path, or null.
    HTTPService* Find(int method, const std::string& path) const;
    // The paths in (method, path) order joined by the separator.
    std::string ListPaths(const std::string& separator) const;

    // The library whose registration export runs now; what it registers keeps it loaded.
    void SetLoadingLibrary(std::shared_ptr<ServiceLibrary> library) { loading_ = std::move(library); }

private:
    struct Entry {
        HTTPService* service;
        std::shared_ptr<ServiceLibrary> library;
    };
    std::map<std::pair<int, std::string>, Entry> services_;
    std::shared_ptr<ServiceLibrary> loading_;
};
