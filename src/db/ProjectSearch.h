#pragma once

#include "db/SearchProjectBroker.h"

// The SQL condition matching a short title or title that contains the text literally: quotes are
// doubled and the wildcards of LIKE are escaped, so the user's text is never read as SQL.
std::string ProjectSearchCondition(const char* text);
// Appends every plan project whose short title or title contains the text; any length works.
void SearchProjects(const char* text, ProjectCandidateList& list);
