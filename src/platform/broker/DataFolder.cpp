/*
 * Builds the path from environment variables alone, treating an empty one as unset; it creates no
 * folder.
 */
#include "platform/broker/DataFolder.h"

#include <cstdlib>

std::string DataFolderPath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/oribast";
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory.
    return std::string(home && *home ? home : ".") + "/.local/share/oribast";
}
