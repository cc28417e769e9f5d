#pragma once

#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"

// The six values of a project that its property sheet edits.
struct ProjectAttributes {
    SimpleString shortTitle;
    SimpleString title;
    SimpleString site;
    int colour = 0;
    int startWeek = 0;
    int manDays = 0;

    void ReadFrom(const Project<Time>& project);
    // In the order short title, title, site, colour, start week, man-days.
    void WriteTo(Project<Time>& project) const;
};
