#pragma once

#include "core/framework/ModelForward.h"

// Where the commands find the projects of a plan; the plan model does not link a plan to its
// project list. Null until the owner of the plans installs a lookup, or when it knows none.
template <class TimeT> using ProjectListLookupFn = ProjectList<TimeT>* (*)(Plan<TimeT>* plan);

template <class TimeT> ProjectListLookupFn<TimeT>& ProjectListLookup()
{
    static ProjectListLookupFn<TimeT> lookup = nullptr;
    return lookup;
}

template <class TimeT> ProjectList<TimeT>* FindProjectList(Plan<TimeT>* plan)
{
    return ProjectListLookup<TimeT>() && plan ? ProjectListLookup<TimeT>()(plan) : nullptr;
}
