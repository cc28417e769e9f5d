/*
 * Remembers the grabbed activity's project; without an activity it stays null.
 */
#include "interaction/DropTemplateProjectBehaviour.h"

#include "core/ProjectActivity.h"

DropTemplateProjectBehaviour::DropTemplateProjectBehaviour(ProjectActivity<TimeSpan>* activity)
    : project_(activity ? activity->GetProject() : nullptr)
{
}
