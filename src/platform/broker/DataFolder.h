#pragma once

#include <string>

// The user's data folder of the program: $XDG_DATA_HOME/oribast, else ~/.local/share/oribast.
std::string DataFolderPath();
