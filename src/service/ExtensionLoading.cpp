/*
 * Finds extension libraries in a folder and hands their entries to the provider. Each library is
 * asked for its kind, name and update record through numbered exports, and the kind decides
 * whether it becomes a menu command or an object extension. The provider is given the library as
 * well, since the registered entries point into its code.
 */
#include "service/ExtensionLoading.h"

#include "service/ExtensionExports.h"
#include "service/LibraryFolder.h"
#include "service/OribastAppExtensionContextProvider.h"
#include "service/ServiceLibrary.h"
#include "service/UpdateCandidateRegister.h"

#include <string>

std::string ExtensionFolder()
{
    return ProgramSubfolder("extensions");
}

void LoadExtensions(OribastAppExtensionContextProvider& provider, const std::string& folder)
{
    ForEachSharedLibrary(folder, [&](const std::string& path) { LoadExtension(path, provider); });
}

void LoadExtension(const std::string& path, OribastAppExtensionContextProvider& provider)
{
    std::shared_ptr<ServiceLibrary> library = ServiceLibrary::Open(path);
    if (!library) return;
    const auto kindOf = reinterpret_cast<GetExtensionKindExport>(library->Ordinal(2));
    const auto nameOf = reinterpret_cast<GetExtensionNameExport>(library->Ordinal(3));
    const auto updateOf = reinterpret_cast<GetExtensionUpdateInfoExport>(library->Ordinal(4));
    // All three are checked before the first call into the library, so a file lacking one of them
    // leaves nothing registered, not even an update candidate.
    if (!kindOf || !nameOf || !updateOf) return;

    const char* chars = nameOf();
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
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
    // This comes last because the lookups above still need the pointer that is given away here.
    provider.KeepLibrary(std::move(library));
}
