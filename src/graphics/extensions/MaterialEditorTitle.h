#pragma once

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

#include <cstring>

// The title a material editor is handed: the activity's own, or its project's when the activity's
// is empty or a single blank.
template <class TimeT> const char* MaterialEditorTitle(ProjectActivity<TimeT>& activity)
{
    const char* own = activity.Title();
    const bool untitled = own[0] == '\0' || std::strcmp(own, " ") == 0;
    return untitled ? activity.GetProject()->Title().Chars() : own;
}
