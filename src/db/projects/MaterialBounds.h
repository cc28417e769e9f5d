#pragma once

#include <string>

// The numbers of a plan material that the program stores and reads back: the open, the reader of
// one activity's materials and the save share these bounds. Any state is taken: 0, 1 and 2 have
// their meaning, and other states, which material editors may set, count only as the highest or
// lowest state of the activity.
std::string MaterialNumbersFault(int offset, int leadTime);
