/*
 * Filters for the project list: each selector pairs a name to show with a yes or no test on one
 * project. The tests use only the project passed in, so the selectors keep no state besides the
 * name.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"

// A filter of the project list, shown in its combo by name.
class ProjectSelector
{
public:
    explicit ProjectSelector(const char* name) : name_(name) {}
    ProjectSelector(const ProjectSelector&) = delete;
    ProjectSelector& operator=(const ProjectSelector&) = delete;
    virtual ~ProjectSelector() = default;

    // Nonzero keeps the project in the list. Apart from "All", the selectors here read the
    // project, so it must not be null.
    virtual int Accept(Project<Time>* project) = 0;
    const SimpleString& GetName() const { return name_; }

private:
    SimpleString name_;
};

class ProjectSelectorAll : public ProjectSelector
{
public:
    ProjectSelectorAll() : ProjectSelector("All") {}
    int Accept(Project<Time>*) override { return 1; }
};

// Projects with planned days.
class ProjectSelectorPlanned : public ProjectSelector
{
public:
    ProjectSelectorPlanned() : ProjectSelector("Planned") {}
    int Accept(Project<Time>* project) override;
};

// Counterpart of "Planned".
class ProjectSelectorNotPlanned : public ProjectSelector
{
public:
    ProjectSelectorNotPlanned() : ProjectSelector("Not planned") {}
    int Accept(Project<Time>* project) override;
};
