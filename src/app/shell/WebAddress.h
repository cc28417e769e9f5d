#pragma once

#include <string>

// The maker's web addresses, settings of section Options, and opening them in the desktop's browser.
std::string SiteAddress();
std::string SupportAddress();
// The help pages: the contents for topic 0, else the page of the topic's number.
std::string HelpAddress(int topic);
// Opens the address with the shell's "open" verb in a normal window.
void OpenWebAddress(const std::string& address);
