#pragma once

#include "core/framework/KeptColumns.h"

#include <cstdint>
#include <string>
#include <vector>

class Broker;
template <class TimeT> class Project;

// The columns of the project row fetched last (bindings 1 to 4: short title, title, site, colour)
// whose values the program cannot keep whole: named to the user, with what was stored and what the
// project shows (what it was given, or what its template gave it), and kept as stored by its saves
// while the project holds that.
template <class TimeT>
void KeepOddProjectColumns(const Broker& broker, const char* table, std::int64_t id, Project<TimeT>& project);

// The columns of a project's row that its update leaves as stored.
template <class TimeT> std::vector<std::string> KeptProjectColumns(const Project<TimeT>& project);
