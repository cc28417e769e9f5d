#include "service/ExtensionLoading.h"

#include "service/ExtensionExports.h"
#include "service/OribastAppExtensionContextProvider.h"
#include "service/ServiceLibrary.h"
#include "service/UpdateCandidateRegister.h"

#include <filesystem>
#include <string>
#include <system_error>

std::string ExtensionFolder()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "extensions").string();
}

void LoadExtensions(OribastAppExtensionContextProvider& provider, const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".so") LoadExtension(entry.path().string(), provider);
}

void LoadExtension(const std::string& path, OribastAppExtensionContextProvider& provider)
{
    std::shared_ptr<ServiceLibrary> library = ServiceLibrary::Open(path);
    if (!library) return;
    const auto kindOf = reinterpret_cast<GetExtensionKindExport>(library->Ordinal(2));
    const auto nameOf = reinterpret_cast<GetExtensionNameExport>(library->Ordinal(3));
    const auto updateOf = reinterpret_cast<GetExtensionUpdateInfoExport>(library->Ordinal(4));
    if (!kindOf || !nameOf || !updateOf) return;

    const char* chars = nameOf();
    const std::string name = chars ? chars : "";
    const int kind = kindOf();
    if (const UpdateRecord* record = updateOf()) AddUpdateCandidate(*record);

    if (kind >= FirstObjectExtensionKind)
        provider.RegisterObjectExtension(kind, reinterpret_cast<ObjectExtensionEntry>(library->Ordinal(5)),
                                         reinterpret_cast<ObjectExtensionObjectEntry>(library->Ordinal(6)),
                                         name.c_str());
    else
        provider.AddMenuCommand(kind, reinterpret_cast<MenuExtensionEntry>(library->Ordinal(5)),
                                name.c_str());
    provider.KeepLibrary(std::move(library));
}
