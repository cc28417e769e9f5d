#pragma once

// How many persons the activities of one column ask for and how many the duties offer.
struct ResourceSituationFigures {
    int demand = 0;
    int supply = 0;
};
