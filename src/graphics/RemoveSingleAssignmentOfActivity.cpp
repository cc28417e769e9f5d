#include "graphics/RemoveSingleAssignmentOfActivity.h"

void RemoveSingleAssignmentOfActivity(ProjectActivity<Time>*) {}
