#pragma once

// A row of table Team: an employee of a work team.
struct DBTeam {
    int task = 0;
    int person = 0;
};
