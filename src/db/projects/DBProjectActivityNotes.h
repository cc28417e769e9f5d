#pragma once

#include "db/framework/TextPieces.h"

// A row of ProjectActivityNotes: one numbered piece of an activity's notes.
struct DBProjectActivityNotes {
    int activity = 0;
    int seq = 0;
    char tekst[PieceBufferSize] = {};
};
