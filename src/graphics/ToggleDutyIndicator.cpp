/*
 * Moves the duty indicator to another activity, or switches it off when the same activity, or
 * null, is given.
 */
#include "graphics/ToggleDutyIndicator.h"

#include "graphics/ApplyProjectActivityDutyIndicator.h"
#include "graphics/RemoveProjectActivityDutyIndicator.h"

void ToggleDutyIndicator(Graphic* picture, ProjectActivity<Time>* activity)
{
    ProjectActivity<Time>* previous = nullptr;
    {
        RemoveProjectActivityDutyIndicator remove(picture);
        previous = remove.GetLastActivity();
    }
    // Comparing with the activity just cleared makes a second call for it a plain removal.
    if (activity && activity != previous) ApplyProjectActivityDutyIndicator apply(picture, activity);
}
