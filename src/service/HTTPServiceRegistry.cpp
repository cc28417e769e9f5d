/*
 * Maps each pair of method code and path to a service and the library set as loading at its
 * registration. Lookups match the pair exactly, so one path can lead to different services by
 * method.
 */
#include "service/HTTPServiceRegistry.h"

#include "service/HttpMethod.h"
#include "service/ServiceLibrary.h"

#include <cstdio>

HTTPServiceRegistry::HTTPServiceRegistry() = default;

HTTPServiceRegistry::~HTTPServiceRegistry() = default;

void HTTPServiceRegistry::Register(int method, const char* path, HTTPService* service)
{
    if (!path || !service) {
        std::fprintf(stderr, "Oribast server: service \"%s %s\" refused: no %s\n", HttpMethodName(method),
                     path ? path : "", path ? "service" : "path");
        return;
    }
    services_[{method, path}] = Entry{service, loading_};
}

HTTPService* HTTPServiceRegistry::Find(int method, const std::string& path) const
{
    auto found = services_.find({method, path});
    return found == services_.end() ? nullptr : found->second.service;
}

std::string HTTPServiceRegistry::ListPaths(const std::string& separator) const
{
    std::string list;
    bool first = true;
    for (const auto& entry : services_) {
        // A flag instead of list.empty(), because an empty first path would otherwise lose its
        // separator.
        if (!first) list += separator;
        list += entry.first.second;
        first = false;
    }
    return list;
}
