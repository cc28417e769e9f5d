#pragma once

#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"

// The caption of the notes dialog: the project's display name, then "." and the activity's title
// when it has one.
SimpleString NotesCaption(const ProjectActivity<Time>& activity);
// Shows the notes dialog on a copy of the notes; OK records the edited text as one undo step.
void EditActivityNotes(ProjectActivity<Time>* activity);
