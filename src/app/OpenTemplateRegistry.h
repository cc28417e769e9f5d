#pragma once

#include "core/plan/PlanInstance.h"

#include <algorithm>
#include <utility>
#include <vector>

// The open template windows of one kind: each window's template with the window's handler,
// owning neither, in the order the windows opened. The windows enter themselves when they open
// and leave when they end.
template <class Handler> class OpenTemplateRegistry
{
public:
    void Add(PlanInstance* plan, Handler* handler)
    {
        Remove(plan);
        entries_.emplace_back(plan, handler);
    }
    void Remove(PlanInstance* plan)
    {
        std::erase_if(entries_, [plan](const Entry& entry) { return entry.first == plan; });
    }
    // The handler of the window that shows the template, or null.
    Handler* Find(const PlanInstance* plan) const
    {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [plan](const Entry& entry) { return entry.first == plan; });
        return it == entries_.end() ? nullptr : it->second;
    }
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // The templates shown, in the order their windows opened.
    std::vector<PlanInstance*> GetPlans() const
    {
        std::vector<PlanInstance*> plans;
        for (const Entry& entry : entries_)
            plans.push_back(entry.first);
        return plans;
    }
    // True at the first template with unsaved changes.
    bool AnyDirty() const
    {
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const Entry& entry) { return entry.first->IsDirty() != 0; });
    }
    // Every window saves its template when it has unsaved changes, also after another's save
    // failed; false when any failed. A window that leaves during the walk is not asked afterwards.
    bool SaveAll() const
    {
        bool saved = true;
        for (PlanInstance* plan : GetPlans())
            if (Handler* handler = Find(plan)) saved = handler->SaveIfModified() && saved;
        return saved;
    }

private:
    using Entry = std::pair<PlanInstance*, Handler*>;
    std::vector<Entry> entries_;
};
