#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>
#include <vector>

// One line of the totals in the row header of the resource situation pane.
struct ResourceSituationLegendLine {
    const char* label;
    std::string value;
    // The value's own colour; the context's text colour where none.
    bool coloured;
    COLORREF colour;
};

// The totals of the current figures, in the order the legend shows them: the surplus (red where
// staff is lacking), the demand, the supply and the utilisation.
std::vector<ResourceSituationLegendLine> ResourceSituationLegendLines();

// The row header of the resource situation pane: its caption, its title and as many of the lines
// with the totals as fit. Answers how many of those lines it drew.
int DrawResourceSituationLegend(const DRAWITEMSTRUCT& item);
