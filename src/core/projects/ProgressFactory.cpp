/*
 * Keeps one process-wide factory function and builds progress objects through it. Until one is
 * installed the function is empty and creation yields null; replacing it affects later creations
 * only.
 */
#include "core/projects/ProgressFactory.h"

#include <utility>

namespace
{
ProgressImpFactory& Factory()
{
    static ProgressImpFactory factory;
    return factory;
}
} // namespace

void SetProgressImpFactory(ProgressImpFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<IProgress> CreateProgressImp(ProjectActivity<Time>& activity)
{
    Time notEntered;
    // The earliest time marks nothing entered, so both overloads share one path.
    notEntered.SetEarliest();
    return CreateProgressImp(activity, notEntered, notEntered, 0, Time());
}

std::unique_ptr<IProgress> CreateProgressImp(ProjectActivity<Time>& activity, const Time& from,
                                             const Time& to, int percent, const Time& date)
{
    return Factory() ? Factory()(activity, from, to, percent, date) : nullptr;
}
