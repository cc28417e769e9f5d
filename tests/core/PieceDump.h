#pragma once

#include "core/plan/Requirement.h"
#include "core/time/Time.h"

#include <cstdio>
#include <string>
#include <vector>

namespace model_fixture
{
// "d hh:mm": the day of the month and the clock time.
inline std::string Clock(const Time& t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d %02d:%02d", t.Day(), t.GetHour(), t.GetMinute());
    return text;
}

// The pieces of a requirement in order, "from-to", a paired one with a star.
template <class Row, class Other>
std::vector<std::string> Pieces(const Requirement<Row, Other, Time>& requirement)
{
    std::vector<std::string> pieces;
    for (const auto& [from, piece] : requirement.GetAssignments())
        pieces.push_back(Clock(piece->From()) + "-" + Clock(piece->To()) + (piece->GetPartner() ? "*" : ""));
    return pieces;
}
} // namespace model_fixture
