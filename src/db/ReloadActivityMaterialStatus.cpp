/*
 * Borrows the activity's material list to work out its status: load, summarise, clear. Clearing
 * any earlier would leave Summarise nothing to read.
 */
#include "db/ReloadActivityMaterialStatus.h"

#include "core/ProjectActivity.h"
#include "db/MaterialStorage.h"

void ReloadActivityMaterialStatus(ProjectActivity<Time>& activity)
{
    LoadActivityMaterials(activity);
    activity.MaterialStatusRef().Summarise(activity.MaterialsRef());
    activity.MaterialsRef().clear();
}
