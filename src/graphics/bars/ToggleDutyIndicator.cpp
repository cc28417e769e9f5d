/*
 * Switches the indicators of a duty row picture by removing the old before applying the new.
 */
#include "graphics/bars/ToggleDutyIndicator.h"

#include "graphics/bars/ApplyProjectActivityDutyIndicator.h"
#include "graphics/bars/RemoveProjectActivityDutyIndicator.h"

void ToggleDutyIndicator(Graphic* picture, ProjectActivity<Time>* activity)
{
    ProjectActivity<Time>* previous = nullptr;
    {
        // The inner block ends this object's life, which strips the old indicators before new ones
        // are applied.
        RemoveProjectActivityDutyIndicator remove(picture);
        previous = remove.GetLastActivity();
    }
    if (activity && activity != previous) ApplyProjectActivityDutyIndicator apply(picture, activity);
}
