/*
 * Sorts the rows of the project list. Each comparer answers whether the first project is greater
 * than the second, and SortProjectHandlers hands the chosen one to SortByInsertion.
 * AllShortTitlesAreNumbers is the test to make before choosing CompareNumbers.
 */
#include "dialogs/ProjectHandlerOrder.h"

#include "core/projects/Project.h"

#include <cstring>

namespace
{
// Characters other than digits are skipped, not refused: "12a3" goes 1, 12, 123. Leading zeros do
// not count, so "007" and "7" are equal keys.
unsigned long long DecimalValue(const char* text)
{
    unsigned long long value = 0;
    for (const char* c = text; *c; ++c)
        if (*c >= '0' && *c <= '9') value = value * 10 + static_cast<unsigned>(*c - '0');
    return value;
}

bool BytesGreater(const char* first, const char* second)
{
    // strcmp compares as unsigned char, and a prefix compares smaller.
    return std::strcmp(first, second) > 0;
}
} // namespace

bool CompareNumbers::operator()(const ProjectHandler* first, const ProjectHandler* second) const
{
    return DecimalValue(first->project->ShortTitle().Chars()) >
           DecimalValue(second->project->ShortTitle().Chars());
}

bool CompareShortTitle::operator()(const ProjectHandler* first, const ProjectHandler* second) const
{
    return BytesGreater(first->project->ShortTitle().Chars(), second->project->ShortTitle().Chars());
}

bool CompareLongTitle::operator()(const ProjectHandler* first, const ProjectHandler* second) const
{
    return BytesGreater(first->project->Title().Chars(), second->project->Title().Chars());
}

bool CompareWeek::operator()(const ProjectHandler* first, const ProjectHandler* second) const
{
    return first->project->GetStartAt() > second->project->GetStartAt();
}

void SortProjectHandlers(ProjectHandlers& handlers, const mygreater<ProjectHandler>& greater)
{
    SortByInsertion(handlers, greater);
}

// Stops at the first character that is not a digit. A list without rows passes as well.
bool AllShortTitlesAreNumbers(const ProjectHandlers& handlers)
{
    for (const auto& handler : handlers)
        for (const char* c = handler->project->ShortTitle().Chars(); *c; ++c)
            if (*c < '0' || *c > '9') return false;
    return true;
}
