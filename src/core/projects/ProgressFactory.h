#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/IProgress.h"
#include "core/time/Time.h"

#include <functional>
#include <memory>

// Builds the progress implementation of a plan activity from its entered values (from at
// 1980-01-01 00:00 means nothing entered). Installed by the application; without one, plan
// activities have no progress implementation.
using ProgressImpFactory = std::function<std::unique_ptr<IProgress>(
    ProjectActivity<Time>& activity, const Time& from, const Time& to, int percent, const Time& date)>;

void SetProgressImpFactory(ProgressImpFactory factory);
// Null without factory.
std::unique_ptr<IProgress> CreateProgressImp(ProjectActivity<Time>& activity);
std::unique_ptr<IProgress> CreateProgressImp(ProjectActivity<Time>& activity, const Time& from,
                                             const Time& to, int percent, const Time& date);
