#pragma once

// The provider handed to every extension library: it hands out the menu command ids from 3100 and runs
// an extension's entries. One process-wide instance. Its operations come with the extension loader.
class OribastAppExtensionContextProvider
{
};

OribastAppExtensionContextProvider& GetOribastAppExtensionContextProvider();
