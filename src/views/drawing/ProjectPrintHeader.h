#pragma once

#include <string>

// What a graphical project printout shows besides the plan: its page grid, whether the bars'
// tooltip texts are printed, and its title and header line.
struct ProjectPrintHeader {
    int pagesAcross = 1;
    int pagesDown = 1;
    int printToolTips = 0;
    std::string title;
    std::string header;
};
