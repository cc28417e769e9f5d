#pragma once

#include "dialogs/ProjectHandler.h"
#include "dialogs/mygreater.h"

#include <memory>
#include <vector>

using ProjectHandlers = std::vector<std::unique_ptr<ProjectHandler>>;

// By the decimal value of the short titles (the empty one is 0); the list uses it only when every
// short title is digits. A value beyond 64 bits wraps around.
class CompareNumbers : public mygreater<ProjectHandler>
{
public:
    bool operator()(const ProjectHandler* first, const ProjectHandler* second) const override;
};

// Byte by byte as unsigned values; a prefix is the smaller.
class CompareShortTitle : public mygreater<ProjectHandler>
{
public:
    bool operator()(const ProjectHandler* first, const ProjectHandler* second) const override;
};

class CompareLongTitle : public mygreater<ProjectHandler>
{
public:
    bool operator()(const ProjectHandler* first, const ProjectHandler* second) const override;
};

class CompareWeek : public mygreater<ProjectHandler>
{
public:
    bool operator()(const ProjectHandler* first, const ProjectHandler* second) const override;
};

// Ascending by insertion: each handler goes before the first one it is not greater than, so equal
// keys end up in the reverse of their former order.
void SortProjectHandlers(ProjectHandlers& handlers, const mygreater<ProjectHandler>& greater);
// Whether every short title consists of the digits 0 to 9 only (an empty one passes).
bool AllShortTitlesAreNumbers(const ProjectHandlers& handlers);
