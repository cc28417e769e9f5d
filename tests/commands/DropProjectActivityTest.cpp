/*
 * Instantiates the project activity commands explicitly, so that their member functions are
 * compiled for these time types; it runs no test case.
 */
#include "commands/CommandHooks.h"
#include "commands/CreateDropProjectActivityCommand.h"

#include <gtest/gtest.h>

template class CreateDropProjectActivityCommand<Time, EmptyCommandAspect>;
template class DropProjectActivityCommand<Time, EmptyCommandAspect>;
template class DropProjectActivityAbeCommand<Time, EmptyCommandAspect>;
template class ProjectActivityAbeToAbeCommand<Time, EmptyCommandAspect>;
template class CreateDropProjectActivityCommand<TimeSpan, EmptyCommandAspect>;
