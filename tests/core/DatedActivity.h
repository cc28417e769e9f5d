#pragma once

#include "core/projects/ProjectActivity.h"

// A project activity whose days a test sets directly, without plan items.
template <class TimeT> class DatedActivity : public ProjectActivity<TimeT>
{
public:
    using ProjectActivity<TimeT>::ProjectActivity;
    typename ProjectActivity<TimeT>::Days GetDayRange() const override { return days; }

    typename ProjectActivity<TimeT>::Days days;
};
