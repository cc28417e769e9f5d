#pragma once

// What every extension entry is handed: where the embedded server listens, as the settings say.
struct ExtensionServerInfo {
    const char* address;
    int port;
};

// The entry of a menu extension (export 5).
using MenuExtensionEntry = void (*)(ExtensionServerInfo* info);
