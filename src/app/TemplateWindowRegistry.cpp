#include "app/TemplateWindowRegistry.h"

#include "core/PlanInstance.h"

#include <algorithm>

void TemplateWindowRegistry::Add(PlanInstance* plan, TemplateWindowHandler* handler)
{
    Remove(plan);
    entries_.emplace_back(plan, handler);
}

void TemplateWindowRegistry::Remove(PlanInstance* plan)
{
    std::erase_if(entries_, [plan](const auto& entry) { return entry.first == plan; });
}

bool TemplateWindowRegistry::AnyDirty() const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& entry) { return entry.first && entry.first->IsDirty(); });
}

void TemplateWindowRegistry::SaveAll() const
{
    // A save may close a window, which leaves the registry: walk a copy.
    const auto entries = entries_;
    for (const auto& entry : entries)
        if (entry.second) entry.second->SaveTemplate();
}

TemplateWindowRegistry& GetTemplateWindowRegistry()
{
    static TemplateWindowRegistry registry;
    return registry;
}

TemplateWindowRegistry& GetDutyTemplateWindowRegistry()
{
    static TemplateWindowRegistry registry;
    return registry;
}

bool AnyTemplateWindowDirty()
{
    return GetTemplateWindowRegistry().AnyDirty();
}

void SaveAllTemplateWindows()
{
    GetTemplateWindowRegistry().SaveAll();
}

bool AnyDutyTemplateWindowDirty()
{
    return GetDutyTemplateWindowRegistry().AnyDirty();
}

void SaveAllDutyTemplateWindows()
{
    GetDutyTemplateWindowRegistry().SaveAll();
}

bool NoDutyTemplateWindowOpen()
{
    return GetDutyTemplateWindowRegistry().GetCount() == 0;
}
