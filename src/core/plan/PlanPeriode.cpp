/*
 * Ties an unavailable period to a list of deleted ids: destroying one with a nonzero id adds that
 * id to the cleanup manager's list.
 */
#include "core/plan/PlanPeriode.h"

PlanPeriode::PlanPeriode(Dirty* owner, StructureCleanupManager& cleanup, const Range<Time>& period, int id)
    : Range<Time>(period), Dirty(owner), id_(id), deletedPeriodIds_(&cleanup.GetDeletedPeriodIds(this))
{
}

PlanPeriode::PlanPeriode(Dirty* owner, StructureCleanupManager& cleanup, const Time& from, const Time& to)
    : PlanPeriode(owner, cleanup, Range<Time>(from, to), 0)
{
}

PlanPeriode::~PlanPeriode()
{
    if (id_ != 0) deletedPeriodIds_->push_back(id_);
}
