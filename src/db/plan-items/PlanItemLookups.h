#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Time.h"

#include <map>
#include <utility>

// Row objects by (id, end of one of their structure periods); a loaded item takes the first entry
// after (its row id, the day its period ends).
using TaskLookup = std::map<std::pair<int, Time>, Task*>;
using ResourceLookup = std::map<std::pair<int, Time>, Resource*>;

template <class Row, class Other, class TimeT> class Requirement;

// The requirements (or applications) a load created, by id, for the assignment loader.
template <class Row, class Other, class TimeT>
using RequirementsById = std::map<unsigned, Requirement<Row, Other, TimeT>*>;
