#pragma once

class OribastAppExtensionContextProvider;

// Loads every extension library of the folder "extensions" beside the executable and registers its
// menu commands and object extensions with the provider. The loader comes later: nothing is loaded yet.
void LoadExtensions(OribastAppExtensionContextProvider& provider);
