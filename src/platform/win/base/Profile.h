#pragma once

#include <string>

// The application's private profile file: $XDG_CONFIG_HOME/oribast/oribast.ini, else
// ~/.config/oribast/oribast.ini. Sections and keys are matched without regard to case; values are
// text, read without surrounding blanks. A new key is appended at the end of its section.
std::string ProfileFilePath();

// The stored text of the key, or the default when the file, section or key is missing.
std::string GetProfileString(const char* section, const char* key, const char* defaultText);
// Stores the text at once; false when the file cannot be written, or exists and cannot be read
// (it is then left as it is).
bool WriteProfileString(const char* section, const char* key, const char* text);
