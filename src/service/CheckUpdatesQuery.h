#pragma once

#include "core/time/Time.h"

#include <string>

// The path and query of the maker's page that compares the registered candidates' versions:
// "/checkupdates.php?pid0=..&v0=..&t0=.." for each candidate in order of registration. Product ids
// and versions are percent-encoded; the server is not started for it.
void BuildCheckUpdatesQuery(std::string& text);
std::string& GetCheckUpdatesQuery(std::string& text);
// "yyyy-mm-ddThh:mmZ", the year padded with blanks; seconds are dropped, the time is not converted.
std::string FormatQueryTime(const Time& time);
