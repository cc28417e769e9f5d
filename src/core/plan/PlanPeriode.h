#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/plan/StructureCleanupManager.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

// A period in which a task row is not available (a row of TaskNotDisp), owned by the task.
class PlanPeriode : public Range<Time>, public StructureCleanupManager::ItemPeriode, public Dirty
{
public:
    // A loaded period with its stored id.
    PlanPeriode(Dirty* owner, StructureCleanupManager& cleanup, const Range<Time>& period, int id);
    // A new period of an editing command; id 0.
    PlanPeriode(Dirty* owner, StructureCleanupManager& cleanup, const Time& from, const Time& to);
    PlanPeriode(const PlanPeriode&) = delete;
    PlanPeriode& operator=(const PlanPeriode&) = delete;
    // A stored period reports its id, so that the next save deletes its row.
    ~PlanPeriode() override;

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }

private:
    int id_;
    IdList* deletedPeriodIds_;
};
