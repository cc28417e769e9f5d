/*
 * Searches the copy-to-original map by value, because the plan activity is not its key.
 */
#include "interaction/project-drag/GrabbedCopyOf.h"

ProjectActivity<TimeSpan>* GrabbedCopyOf(const ProjectActivityCopyMap& lookup,
                                         const ProjectActivity<Time>* grabbed)
{
    for (const auto& [copy, original] : lookup)
        if (original == grabbed) return copy;
    return nullptr;
}
