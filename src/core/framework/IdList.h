#pragma once

#include <vector>

// The ids of stored objects that were destroyed since the last save; the next save deletes
// their rows and empties the list.
using IdList = std::vector<int>;
