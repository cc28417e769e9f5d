/*
 * Obtains the progress implementation from the factory while a plan activity's progress is
 * constructed. The factory accepts only Time activities, so the TimeSpan instantiation drops the
 * call at compile time and its imp_ stays null.
 */
#include "core/projects/Progress.h"

#include "core/projects/ProgressFactory.h"
#include "core/projects/ProjectActivity.h"

#include <type_traits>

template <class TimeT>
Progress<TimeT>::Progress(ActivityT* activity, const Time& from, const Time& to, int percent,
                          const Time& date)
    : Dirty(activity), activity_(activity)
{
    if constexpr (std::is_same_v<TimeT, Time>) imp_ = CreateProgressImp(*activity, from, to, percent, date);
}

template <class TimeT> Progress<TimeT>::Progress(ActivityT* activity) : Dirty(activity), activity_(activity)
{
    if constexpr (std::is_same_v<TimeT, Time>) imp_ = CreateProgressImp(*activity);
}

template class Progress<Time>;
template class Progress<TimeSpan>;
