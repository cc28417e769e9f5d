#pragma once

#include "platform/win/base/WinTypes.h"

#include <random>
#include <string>
#include <vector>

class IPlanView;

// What a pane draws, where a person aims: every bar, piece, flag, decision point, label and handle
// of the rows in view, with its rectangle in the pane's client coordinates, cut to the cells.
struct DrawnThing {
    std::string kind;
    int row = 0;
    RECT client{};
};

std::vector<DrawnThing> CollectDrawn(IPlanView& pane);
// A logical rectangle of the grid row in the pane's client coordinates.
RECT ToClient(IPlanView& pane, int row, RECT rect);

// A point on one of the things drawn: its middle, just inside an end (where the resize zones
// lie), near its top or anywhere in it. False when the pane draws nothing in view.
bool AimAtDrawn(IPlanView& pane, std::mt19937& random, POINT& point, std::string* kind = nullptr);
// A point on the row headers or the column headers.
POINT AimAtHeaders(IPlanView& pane, std::mt19937& random);
// The point moved by whole columns, kept on its row.
POINT ColumnsAway(IPlanView& pane, POINT point, int columns);
