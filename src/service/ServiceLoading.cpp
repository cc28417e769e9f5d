#include "service/ServiceLoading.h"

#include "service/CurrentError.h"
#include "service/HTTPServiceRegistry.h"
#include "service/ServiceLibrary.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

std::string ServiceFolder()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "services").string();
}

void LoadServices(HTTPServiceRegistry& registry, HTTPServiceContextProvider* provider,
                  const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".so") LoadService(registry, entry.path().string(), provider);
    }
}

void LoadService(HTTPServiceRegistry& registry, const std::string& path, HTTPServiceContextProvider* provider)
{
    std::shared_ptr<ServiceLibrary> library = ServiceLibrary::Open(path);
    if (!library) return;
    auto registerServices = reinterpret_cast<RegisterServicesExport>(library->Ordinal(1));
    if (!registerServices) return;
    registry.SetLoadingLibrary(library);
    try {
        registerServices(provider, &registry);
    } catch (...) {
        std::fprintf(stderr, "Oribast server: service library \"%s\" failed: %s\n", path.c_str(),
                     CurrentErrorText().c_str());
    }
    registry.SetLoadingLibrary(nullptr);
    // Here the library is freed unless one of its services is registered.
}
