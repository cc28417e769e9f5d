/*
 * Wraps a dlopen handle so that shared ownership decides when it is closed.
 */
#include "service/ServiceLibrary.h"

#include <dlfcn.h>

std::shared_ptr<ServiceLibrary> ServiceLibrary::Open(const std::string& path)
{
    // RTLD_LOCAL keeps equally named ordinal exports of several libraries apart; RTLD_NOW makes
    // unresolved functions fail here, not at a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return std::shared_ptr<ServiceLibrary>(new ServiceLibrary(handle));
}

ServiceLibrary::~ServiceLibrary()
{
    dlclose(handle_);
}

void* ServiceLibrary::Ordinal(int number) const
{
    return dlsym(handle_, ("oribast_ordinal_" + std::to_string(number)).c_str());
}
