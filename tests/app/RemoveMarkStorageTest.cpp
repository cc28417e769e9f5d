#include "MarkDirty.h"
#include "PlanDatabase.h"

#include "../core/ModelFixture.h"

#include "commands/structure/MarkIndisposibleEvent.h"
#include "commands/structure/RunRemoveMarkIndisposibleCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/Task.h"
#include "db/plan/PlanRegister.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// The plans named by the unavailable-marks events published while it lives.
class MarkEvents : public EventSubscriber
{
public:
    MarkEvents()
    {
        AddEntry(new TypedOnEventEntry<MarkEvents, MarkIndisposibleEvent>(this, &MarkEvents::On));
    }
    void On(MarkIndisposibleEvent* event) { plans.push_back(event->GetPlan()); }
    std::vector<PlanInstance*> plans;
};

// A saved plan over two weeks of March 2024 with one task, marked unavailable from 6 to 8 March
// in the stored row 9000 of TaskNotDisp.
class RemoveMarkStorageTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        SetUndoDepth(10);
        auto* team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        ActualPlan& plan = Open();
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team, row->period));
        plan.GetActivitySchema().CreateRows();
        MarkEverything(plan);
        ASSERT_TRUE(SaveOpenPlan());
        RunSql("INSERT INTO TaskNotDisp (id, task, fra, til) VALUES (9000, " +
               std::to_string(tasks.At(0)->GetId()) + ", '2024-03-06 00:00:00', '2024-03-08 00:00:00')");
    }
    void TearDown() override
    {
        PlanDatabaseTest::TearDown();
        SetUndoDepth(0);
    }
    ActualPlan& Open()
    {
        ClosePlan();
        OpenPlan(*row);
        return *GetActualPlan();
    }
    static std::vector<PlanPeriode*> Marks(Task* task)
    {
        std::vector<PlanPeriode*> out;
        for (const auto& entry : task->GetPlanPeriods())
            out.push_back(entry.second.get());
        return out;
    }

    std::unique_ptr<PlanID> row;
};

// Removing the mark is one undo step that names its plan; Undo puts the very same period back
// and the plan counts as unchanged again. What is saved is the state of the moment: a removal
// undone keeps the stored row, a removal done deletes it, also after reopening.
TEST_F(RemoveMarkStorageTest, TheRemovalIsUndoableAndTheSaveKeepsOrDeletesTheStoredRow)
{
    struct Case {
        const char* name;
        bool undoneAtSave;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"undone", true, {"9000|2024-03-06 00:00:00|2024-03-08 00:00:00"}},
        {"done", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActualPlan& plan = Open();
        Task* task = plan.GetActivitySchema().GetStructure().At(0);
        const std::vector<PlanPeriode*> loaded = Marks(task);
        ASSERT_EQ(loaded.size(), 1u);
        ASSERT_EQ(loaded[0]->GetId(), 9000);
        ASSERT_FALSE(IsPlanModified());

        MarkEvents events;
        RunRemoveMarkIndisposibleCommand(&plan, task, loaded[0]);
        EXPECT_TRUE(Marks(task).empty());
        EXPECT_TRUE(IsPlanModified());
        GetUndoRegistry().Undo(&plan);
        EXPECT_EQ(Marks(task), loaded);
        EXPECT_EQ(task->GetPlanPeriods().begin()->first, Date(2024, 3, 6));
        EXPECT_FALSE(IsPlanModified());
        GetUndoRegistry().Redo(&plan);
        EXPECT_TRUE(Marks(task).empty());
        EXPECT_EQ(events.plans, (std::vector<PlanInstance*>(3, &plan)));
        if (c.undoneAtSave) GetUndoRegistry().Undo(&plan);

        ASSERT_TRUE(SaveOpenPlan());
        EXPECT_EQ(TextRows("SELECT id || '|' || fra || '|' || til FROM TaskNotDisp"), c.stored);
        Task* reopened = Open().GetActivitySchema().GetStructure().At(0);
        EXPECT_EQ(Marks(reopened).size(), c.stored.size());
    }
}
} // namespace
