#include "service/ExtensionLoading.h"

void LoadExtensions(OribastAppExtensionContextProvider&) {}
