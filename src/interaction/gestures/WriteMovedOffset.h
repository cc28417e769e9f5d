#pragma once

#include <iosfwd>

// The offset of a gesture as the info boxes show it after "Moved: ": hours, a colon and two digits
// of minutes ("1:05", "-1:30"); an offset of less than an hour to the left keeps its minus sign
// ("-0:30"), so that it does not read as a move to the right.
void WriteMovedOffset(std::ostream& stream, int minutes);
