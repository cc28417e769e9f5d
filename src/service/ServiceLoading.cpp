/*
 * Loads service libraries from a folder and lets each register its services through its export.
 * The registry is told the current library around that call, so that registered services can keep
 * it loaded.
 */
#include "service/ServiceLoading.h"

#include "service/CurrentError.h"
#include "service/HTTPServiceRegistry.h"
#include "service/LibraryFolder.h"
#include "service/ServiceLibrary.h"

#include <cstdio>

std::string ServiceFolder()
{
    return ProgramSubfolder("services");
}

void LoadServices(HTTPServiceRegistry& registry, HTTPServiceContextProvider* provider,
                  const std::string& folder)
{
    ForEachSharedLibrary(folder, [&](const std::string& path) { LoadService(registry, path, provider); });
}

void LoadService(HTTPServiceRegistry& registry, const std::string& path, HTTPServiceContextProvider* provider)
{
    std::shared_ptr<ServiceLibrary> library = ServiceLibrary::Open(path);
    if (!library) return;
    auto registerServices = reinterpret_cast<RegisterServicesExport>(library->Ordinal(1));
    if (!registerServices) return;
    registry.SetLoadingLibrary(library);
    // An exception ends here, so the loop over the folder goes on with the next library; the local
    // pointer keeps this one mapped while its error text is read.
    try {
        registerServices(provider, &registry);
    } catch (...) {
        std::fprintf(stderr, "Oribast server: service library \"%s\" failed: %s\n", path.c_str(),
                     CurrentErrorText().c_str());
    }
    registry.SetLoadingLibrary(nullptr);
    // Here the library is freed unless one of its services is registered.
}
