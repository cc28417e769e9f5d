#pragma once

#include <string>

// The maker's web addresses, settings of section Options, and opening them in the desktop's browser.
std::string SiteAddress();
std::string SupportAddress();
// Opens the address (or a local file) with the shell's "open" verb in a normal window. Where the
// desktop has no browser to start for it, now or when its opener finds out, the user is told in a
// message box: the given text, or one that names the address.
void OpenWebAddress(const std::string& address, const std::string& noBrowserText = "");
