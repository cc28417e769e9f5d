/*
 * The builders that fill a plan view with columns and rows are run on a small plan and a template,
 * and the result is read back from the view. Each column or row carries a pointer to its rep as
 * item data, which the tests cast back to check dates, days, tasks and behaviours. The resolution
 * has to be set before columns are built, because it decides how many days one column covers.
 */
#include "../../core/ModelFixture.h"
#include "PlanViewFixture.h"

#include "controls/PlanGridItemFunctor.h"
#include "controls/TemplateHeaderRep.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "dragdrop/PlanItemRep.h"
#include "views/planview/BuildPlanViews.h"
#include "views/planview/PlanHeaderRep.h"
#include "views/rows/CreatePlanLeafItemRep.h"
#include "views/rows/CreatePlanVagtItemRep.h"
#include "views/rows/PlanLeafActivityItemBehaviour.h"
#include "views/rows/PlanRootActivityItemBehaviour.h"
#include "views/rows/PlanVagtItemBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::Period;

class BuildPlanViewsTest : public PlanViewFixture
{
protected:
    // The plan runs from Wednesday June 5, 2024 for 16 days.
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    // The end is excluded, so June 20 is the last day that needs a column.
    PlanID record{1, "June", Period(Date(2024, 6, 5), Date(2024, 6, 21)), 0, PlanID::UnchangedPeriod()};
    ActualPlan actual{&record};

    // The new task is not yet part of the tree; the caller has to append it or add it to a parent.
    Task* NewTask()
    {
        auto& tasks = actual.GetActivitySchema().GetStructure();
        return new Task(&tasks, tasks, team.get(), record.period);
    }

    // Reads the columns as month-day texts and checks on the way that each rep knows its own
    // position. It is valid only for columns made by BuildColumnsForPlan, since template columns
    // carry a different rep type behind the same untyped pointer.
    std::vector<std::string> ColumnDays()
    {
        std::vector<std::string> days;
        for (int column = 0; column < view.GetColumnCount(); ++column) {
            auto* rep = reinterpret_cast<PlanHeaderRep*>(view.GetColumnData(column));
            const Time& day = rep->GetDate();
            days.push_back(std::to_string(day.Month()) + "-" + std::to_string(day.Day()));
            EXPECT_EQ(rep->GetColumn(), column);
        }
        return days;
    }
};

TEST_F(BuildPlanViewsTest, PlanColumnsStartOnTheFirstDayOrOnTheMondayBeforeIt)
{
    struct Case {
        int resolution;
        std::vector<std::string> days;
    };
    // With 7 days per column the first one moves back from Wednesday June 5 to Monday June 3, and
    // the third, from June 17, covers the end. With 28 days the single column reaches through June
    // 30.
    const Case cases[] = {
        {1,
         {"6-5", "6-6", "6-7", "6-8", "6-9", "6-10", "6-11", "6-12", "6-13", "6-14", "6-15", "6-16", "6-17",
          "6-18", "6-19", "6-20"}},
        {7, {"6-3", "6-10", "6-17"}},
        {28, {"6-3"}},
    };
    for (const Case& c : cases) {
        UseResolution(c.resolution);
        // Columns of the previous case have to go first, or they would be read back along with the
        // new ones.
        while (view.GetColumnCount() > 0)
            view.DeleteColumn(0);
        BuildColumnsForPlan(&actual, &view);
        EXPECT_EQ(ColumnDays(), c.days) << c.resolution;
    }
}

TEST_F(BuildPlanViewsTest, TemplateColumnsCoverItsWeeksAtEveryResolution)
{
    ProjectTemplateID templateRecord;
    templateRecord.weeks = 3;
    TemplatePlan project(templateRecord);
    // Three weeks are 21 days: 21 columns of one day or 3 of seven. A column of 28 or 91 days is
    // longer than the whole template, and one is still made.
    for (auto [resolution, columns] : {std::pair{1, 21}, {7, 3}, {28, 1}, {91, 1}}) {
        UseResolution(resolution);
        while (view.GetColumnCount() > 0)
            view.DeleteColumn(0);
        BuildProjectTemplateColumns(&project, &view);
        EXPECT_EQ(view.GetColumnCount(), columns) << resolution;
        auto* last = reinterpret_cast<TemplateHeaderRep*>(view.GetColumnData(columns - 1));
        // Template days count from 0, so the third weekly column starts on day 14 and a lone
        // column on day 0.
        EXPECT_EQ(last->GetDay(), (columns - 1) * resolution) << resolution;
    }
}

// A holds B and C; D stands alone: rows A, B, C, D.
TEST_F(BuildPlanViewsTest, TaskRowsFollowTheTreeInPreOrderWithRootAndLeafRows)
{
    auto& tasks = actual.GetActivitySchema().GetStructure();
    Task* a = NewTask();
    Task* b = NewTask();
    Task* c = NewTask();
    Task* d = NewTask();
    tasks.Append(a);
    a->AddChild(b);
    a->AddChild(c);
    tasks.Append(d);
    // The schema's rows are made once the tree is complete and before the view's rows are built
    // from it.
    actual.GetActivitySchema().CreateRows();

    CreatePlanLeafItemRep factory(&actual);
    BuildTaskRows(&view, tasks, factory);

    // Answering 0 keeps the walk going, so every row is collected.
    struct Collect : PlanGridItemFunctor {
        std::vector<PlanItemRep*> reps;
        int operator()(LPARAM data) override
        {
            reps.push_back(reinterpret_cast<PlanItemRep*>(data));
            return 0;
        }
    } collect;
    view.EnumRows(collect);
    const std::vector<PlanItemRep*>& reps = collect.reps;
    // This has to stop the test on failure, because the rows are accessed by fixed index below.
    ASSERT_EQ(reps.size(), 4u);
    std::vector<Task*> order;
    for (PlanItemRep* rep : reps) {
        auto* behaviour = dynamic_cast<TaskPlanItemRepBehaviour*>(rep->GetBehaviour());
        ASSERT_NE(behaviour, nullptr);
        order.push_back(behaviour->GetTask());
    }
    EXPECT_EQ(order, (std::vector<Task*>{a, b, c, d}));
    // What decides is having children, not standing at the top: A gets the root behaviour, while
    // D, also at the top level but childless, gets the leaf behaviour like B and C.
    EXPECT_NE(dynamic_cast<PlanRootActivityItemBehaviour*>(reps[0]->GetBehaviour()), nullptr);
    for (int i : {1, 2, 3})
        EXPECT_NE(dynamic_cast<PlanLeafActivityItemBehaviour*>(reps[i]->GetBehaviour()), nullptr) << i;
}

} // namespace
