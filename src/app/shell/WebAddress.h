#pragma once

#include <string>

// The maker's web addresses, settings of section Options, and opening them in the desktop's browser.
std::string SiteAddress();
std::string SupportAddress();
// Opens the address (or a local file) with the shell's "open" verb in a normal window; false when
// the desktop has no program for it.
bool OpenWebAddress(const std::string& address);
