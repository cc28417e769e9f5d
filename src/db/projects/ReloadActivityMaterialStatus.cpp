#include "db/projects/ReloadActivityMaterialStatus.h"

#include "core/projects/ProjectActivity.h"
#include "db/projects/MaterialStorage.h"

#include <utility>

void ReloadActivityMaterialStatus(ProjectActivity<Time>& activity)
{
    // A replaced list stands for the stored rows until the next save: the status stays its own.
    if (activity.IsMaterialsReplaced()) return;
    // The list holds only materials not stored yet (a material editor's answer, waiting for the
    // next save): they stay, and the status is rebuilt from the stored rows alone.
    MaterialList pending = std::move(activity.MaterialsRef());
    activity.MaterialsRef().clear();
    LoadActivityMaterials(activity);
    activity.MaterialStatusRef().Summarise(activity.MaterialsRef());
    activity.MaterialsRef() = std::move(pending);
}
