/*
 * Extends the project's display name only when the title is not empty, so "Bridge" and "Deck" give
 * "Bridge.Deck", with no trailing dot otherwise.
 */
#include "core/projects/ActivityDisplayName.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

SimpleString ActivityDisplayName(const ProjectActivity<Time>& activity)
{
    SimpleString name = activity.GetProject()->GetDisplayName();
    if (activity.Title()[0] != '\0') name.Append(".").Append(activity.Title());
    return name;
}
