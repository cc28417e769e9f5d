#pragma once

#include "core/framework/ModelForward.h"

#include <map>

// What the project loader read of one activity row, kept until the matching step decides whether
// the activity stays plain, becomes a wrapper on its task's row, or leaves the model.
template <class TimeT> struct LoadedActivityEntry {
    Project<TimeT>* project = nullptr;
    ProjectActivity<TimeT>* activity = nullptr;
    int task = 0;
    TimeT start;
    TimeT end;
    int size = 0;
};

// One process-wide map per time type, from activity id to its entry; empty between loads.
template <class TimeT> std::map<int, LoadedActivityEntry<TimeT>>& LoadedActivityRegistry()
{
    static std::map<int, LoadedActivityEntry<TimeT>> registry;
    return registry;
}
