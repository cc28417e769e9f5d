#pragma once

#include "graphics/extensions/ObjectExtensionProtocol.h"
#include "service/ExtensionServerInfo.h"

// What the extension loader hands an extension's entries to.
class AppExtensionContextProvider
{
public:
    AppExtensionContextProvider() = default;
    AppExtensionContextProvider(const AppExtensionContextProvider&) = delete;
    AppExtensionContextProvider& operator=(const AppExtensionContextProvider&) = delete;
    virtual ~AppExtensionContextProvider() = default;

    // A later extension of the same kind replaces the earlier one.
    virtual void RegisterObjectExtension(int kind, ObjectExtensionEntry entry,
                                         ObjectExtensionObjectEntry objectEntry, const char* name) = 0;
    virtual void AddMenuCommand(int popup, MenuExtensionEntry entry, const char* name) = 0;
};
