#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"
#include "core/plan/PlanItemLedger.h"
#include "core/plan/Structure.h"
#include "core/plan/StructureSubscriber.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>

class Command;
class DutyTypeUse;

// One side of a plan: the structure of its row objects and one row per leaf task or resource.
template <class Row, class Other, class TimeT>
class PlanSchema : public ptrlist<PlanSchemaRow<Row, Other, TimeT>>,
                   public Dirty,
                   public StructureSubscriber<Row>
{
public:
    using RowT = PlanSchemaRow<Row, Other, TimeT>;
    using PlanT = Plan<TimeT>;
    // The editing commands install the commands that follow structure changes.
    using SyncCommandFactory = Command* (*)(PlanSchema& schema);
    using MergeCommandFactory = Command* (*)(PlanSchema& schema, Row* a, Row* b);

    PlanSchema(PlanT* plan, const Range<Time>* dateWindow, IdList* deletedAssignmentIds,
               IdList* deletedRequirementIds, IdList* deletedPlanItemIds);
    // Destroys the rows, then the structure.
    ~PlanSchema() override;

    // Appends one row per leaf task or resource of the structure; rows already there stay.
    void CreateRows();
    RowT* FindRow(const Row* item) const;
    Structure<Row>& GetStructure() { return structure_; }
    const Structure<Row>& GetStructure() const { return structure_; }
    PlanT* GetPlan() const { return plan_; }
    const Range<Time>* GetPlanPeriod() const { return structure_.GetDateWindow(); }
    PlanInstance* GetPlanInstance() const;
    void ClearDeletedIds();

    IdList* GetDeletedAssignmentIds() const { return deletedAssignmentIds_; }
    IdList* GetDeletedRequirementIds() const { return deletedRequirementIds_; }
    IdList* GetDeletedPlanItemIds() const { return deletedPlanItemIds_; }
    // The side's live plan items and who holds those off the rows.
    PlanItemLedger<PlanItem<Row, Other, TimeT>>& GetItemLedger() { return itemLedger_; }
    const PlanItemLedger<PlanItem<Row, Other, TimeT>>& GetItemLedger() const { return itemLedger_; }
    // The duty types of the duties made on this side, on its rows or held by its commands.
    const std::shared_ptr<DutyTypeUse>& GetDutyTypeUse() const { return dutyTypeUse_; }

    // Null until the editing commands installed their factory.
    Command* CreateSyncCommand() override;
    // Null on the resource side.
    Command* CreateMergeCommand(Row* a, Row* b) override;
    static void InstallCommandFactories(SyncCommandFactory sync, MergeCommandFactory merge);

private:
    static SyncCommandFactory& SyncFactory();
    static MergeCommandFactory& MergeFactory();

    // Declared first, so that it outlives everything that reports to it.
    PlanItemLedger<PlanItem<Row, Other, TimeT>> itemLedger_;
    IdList* deletedAssignmentIds_;
    IdList* deletedRequirementIds_;
    IdList* deletedPlanItemIds_;
    PlanT* plan_;
    Structure<Row> structure_;
    std::shared_ptr<DutyTypeUse> dutyTypeUse_;
};

extern template class PlanSchema<Task, Resource, Time>;
extern template class PlanSchema<Resource, Task, Time>;
extern template class PlanSchema<Task, Resource, TimeSpan>;
extern template class PlanSchema<Resource, Task, TimeSpan>;
