#pragma once

#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"

#include <memory>

// The undoable delete of one project activity, chosen by its kind: the plain delete, or the Abe
// delete for an activity shown inside another project; none for any other kind. A quiet delete
// publishes neither the removal nor, on undo, the addition: its caller updates the views.
std::unique_ptr<Command> CreateDeleteActivityCommand(ProjectActivity<Time>* activity, int quiet);
std::unique_ptr<Command> CreateDeleteTemplateActivityCommand(ProjectActivity<TimeSpan>* activity, int quiet);
