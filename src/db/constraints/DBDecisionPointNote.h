#pragma once

#include "db/framework/TextPieces.h"

// A row of a decision point notes table: one numbered piece of the text.
struct DBDecisionPointNote {
    int decision = 0;
    int seq = 0;
    char tekst[PieceBufferSize] = {};
};
