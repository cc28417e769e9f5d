/*
 * Answers document-wide questions about the open duty-template windows from one registry, which is
 * built at the first call and shared by the functions here.
 */
#include "app/DutyTemplateWindowRegistry.h"

#include "core/plan/DutyTemplatePlan.h"

DutyTemplateWindowRegistry& GetDutyTemplateWindowRegistry()
{
    static DutyTemplateWindowRegistry registry;
    return registry;
}

bool AnyDutyTemplateWindowDirty()
{
    return GetDutyTemplateWindowRegistry().AnyDirty();
}

bool SaveAllDutyTemplateWindows()
{
    return GetDutyTemplateWindowRegistry().SaveAll();
}

bool NoDutyTemplateWindowOpen()
{
    return GetDutyTemplateWindowRegistry().GetCount() == 0;
}

bool IsDutyTemplateWindowOpen(int templateId)
{
    // GetPlans returns a copy of the list; an entry that AsDutyTemplatePlan does not recognise is
    // skipped.
    for (PlanInstance* plan : GetDutyTemplateWindowRegistry().GetPlans())
        if (const DutyTemplatePlan* shown = AsDutyTemplatePlan(plan);
            shown && shown->GetTemplateId() == templateId)
            return true;
    return false;
}
