#pragma once

#include "core/framework/ModelForward.h"

#include <map>
#include <utility>

// The rows of one side for one day in visiting order: by (sequence number, id) of the row's item,
// compared as signed integers. A row stored under a key already held replaces the earlier row.
template <class Row, class Other>
using RowOrderMap = std::map<std::pair<int, int>, PlanSchemaRow<Row, Other, Time>*>;
