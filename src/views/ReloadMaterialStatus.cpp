/*
 * Loads the activity's materials, condenses them into its status and drops the list.
 */
#include "views/ReloadMaterialStatus.h"

#include "core/ProjectActivity.h"
#include "db/MaterialStorage.h"

void ReloadMaterialStatus(ProjectActivity<Time>& activity)
{
    LoadActivityMaterials(activity);
    // Must come before the clear, since it reads the list.
    activity.MaterialStatusRef().Summarise(activity.MaterialsRef());
    activity.MaterialsRef().clear();
}
