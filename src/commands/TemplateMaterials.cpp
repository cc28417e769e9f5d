/*
 * Makes a new record for each one of the template, so later edits to the activity's materials
 * leave the template alone; the summary comes last because it is built from the filled list.
 */
#include "commands/TemplateMaterials.h"

#include "core/MaterialRecord.h"
#include "core/ProjectActivity.h"

#include <memory>

void CopyTemplateMaterials(const ProjectActivity<TimeSpan>& templateActivity, ProjectActivity<Time>& activity,
                           const Day<Time>& firstDay)
{
    for (const auto& material : templateActivity.MaterialsRef()) {
        auto copy = std::make_unique<MaterialRecord>(*material);
        copy->delivery = firstDay.AsTime();
        copy->state = 0;
        activity.MaterialsRef().push_back(std::move(copy));
    }
    activity.MaterialStatusRef().Summarise(activity.MaterialsRef());
}
