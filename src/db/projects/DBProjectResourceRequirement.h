#pragma once

#include "db/framework/ColumnText.h"

// A row of a project-activity requirement table; the text holds at most 50 characters.
struct DBProjectResourceRequirement {
    unsigned Id = 0;
    unsigned ProjectActivity = 0;
    char Tekst[NameBufferSize] = {};
};
