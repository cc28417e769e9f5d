#pragma once

#include "db/projects/SearchProjectBroker.h"

// Appends every plan project whose short title or title contains the text literally; any length
// works. The text travels as a parameter of the statement, never inside it.
void SearchProjects(const char* text, ProjectCandidateList& list);
