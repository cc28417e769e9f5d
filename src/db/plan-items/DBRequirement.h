#pragma once

// A row of a requirement or application table.
template <class Row, class Other, class TimeT> struct DBRequirement {
    unsigned id = 0;
    unsigned owner = 0;
    unsigned requirement = 0;
};
