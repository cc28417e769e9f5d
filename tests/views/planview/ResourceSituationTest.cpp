#include "../../app/PlanDatabase.h"
#include "../../core/ModelFixture.h"
#include "UseResolution.h"

#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "db/plan/PlanRegister.h"
#include "views/planview/ResourceSituation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// A plan from Wednesday 6 March 2024 to the day before the given end, with a work team of two
// competences and two employees.
class ResourceSituationTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        team = model_fixture::WorkTeam(2, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        for (int id : {5, 6}) {
            auto* person = new Person(id, "Employee", "EM", 0);
            PersonList->Insert(Row<Person>(id, 1), person);
            people.push_back(person);
        }
        GetResourceSituation().Clear();
    }
    void TearDown() override
    {
        GetResourceSituation().Clear();
        ClosePlan();
        Use(1);
        PlanDatabaseTest::TearDown();
    }

    void OpenPlanTo(int endDay)
    {
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 6), Date(2024, 3, endDay)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        OpenPlan(*row);
        plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        auto& tasks = plan->GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team, row->period));
        plan->GetActivitySchema().CreateRows();
        auto& resources = plan->GetDutySchema().GetStructure();
        for (Person* person : people)
            resources.Append(new Resource(&resources, person, resources, row->period));
        plan->GetDutySchema().CreateRows();
    }

    static void Use(int days) { UseResolution(days); }

    void Activity(const Time& from, const Time& to)
    {
        auto* taskRow = plan->GetActivitySchema().Front();
        taskRow->Insert(from, new PlanItem<Task, Resource, Time>(taskRow, Range<Time>(from, to),
                                                                 taskRow->GetItem()->GetTypeEntries()));
    }
    // An activity whose requirements were all removed: it has no period left.
    void WithoutRequirements(const Time& from, const Time& to)
    {
        auto* taskRow = plan->GetActivitySchema().Front();
        taskRow->Insert(from, new PlanItem<Task, Resource, Time>(taskRow, Range<Time>(from, to), 0));
    }
    void Duty(int employee, int day, int vacancy = 0)
    {
        auto* dutyRow = plan->GetDutySchema().At(static_cast<std::size_t>(employee));
        const Time from = Date(2024, 3, day, 8);
        auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, Range<Time>(from, Date(2024, 3, day, 16)),
                                                        people[employee]->GetRequirements());
        duty->SetVacancyConflict(vacancy);
        dutyRow->Insert(from, duty);
    }
    // Demand and supply by the day of the month each column starts on.
    static std::map<int, std::pair<int, int>> Figures()
    {
        std::map<int, std::pair<int, int>> figures;
        for (const auto& [start, f] : GetResourceSituation().GetFigures()) {
            EXPECT_EQ(start.SecondOfDay(), 0);
            figures[start.Day()] = {f->demand, f->supply};
        }
        return figures;
    }
    // Two persons on Tuesday 5, on the night from Sunday 10 into Monday 11 and on Wednesday 13; one
    // on Monday 4, Friday 8, Wednesday 13 and Monday 18; nobody from the duty over a vacancy on
    // Thursday 7.
    void FillWeeks()
    {
        Activity(Date(2024, 3, 5, 8), Date(2024, 3, 5, 16));
        Activity(Date(2024, 3, 10, 20), Date(2024, 3, 11, 4));
        Activity(Date(2024, 3, 13, 8), Date(2024, 3, 13, 16));
        Duty(0, 4);
        Duty(0, 7, 1);
        Duty(0, 8);
        Duty(1, 13);
        Duty(1, 18);
    }

    TaskType* team = nullptr;
    std::vector<Person*> people;
    std::unique_ptr<PlanID> row;
    ActualPlan* plan = nullptr;
};

TEST_F(ResourceSituationTest, WeekColumnsStartOnTheMondayBeforeAndCountWhatStartsInThem)
{
    Use(7);
    OpenPlanTo(20);
    FillWeeks();
    ResourceSituation& situation = GetResourceSituation();
    situation.Compute();
    using Figure = std::pair<int, int>;
    EXPECT_EQ(Figures(), (std::map<int, Figure>{{4, {4, 2}}, {11, {2, 1}}, {18, {0, 1}}}));
    EXPECT_EQ(situation.GetLargest(), 4);
    EXPECT_EQ(situation.GetTotalDemand(), 6);
    EXPECT_EQ(situation.GetTotalSupply(), 4);

    // A period that ends on a column's first day has no column there.
    situation.Clear();
    EXPECT_TRUE(situation.GetFigures().empty());
    EXPECT_EQ(situation.GetLargest() + situation.GetTotalDemand() + situation.GetTotalSupply(), 0);
    ClosePlan();
    OpenPlanTo(18);
    FillWeeks();
    situation.Compute();
    EXPECT_EQ(Figures(), (std::map<int, Figure>{{4, {4, 2}}, {11, {2, 1}}}));
}

TEST_F(ResourceSituationTest, DayColumnsFollowThePlanPeriod)
{
    Use(1);
    OpenPlanTo(20);
    FillWeeks();
    GetResourceSituation().Compute();
    const auto figures = Figures();
    ASSERT_EQ(figures.size(), 14u);
    EXPECT_EQ(figures.begin()->first, 6);
    struct Case {
        int day;
        int demand;
        int supply;
    };
    // The night shift counts only on the Sunday it starts on; the duty over a vacancy offers nobody.
    for (const Case c : {Case{6, 0, 0}, Case{7, 0, 0}, Case{8, 0, 1}, Case{10, 2, 0}, Case{11, 0, 0},
                         Case{13, 2, 1}, Case{18, 0, 1}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(figures.at(c.day), (std::pair<int, int>{c.demand, c.supply}));
    }
    EXPECT_EQ(GetResourceSituation().GetTotalDemand(), 4);
    EXPECT_EQ(GetResourceSituation().GetTotalSupply(), 3);

    // An activity whose requirements were all removed ends its row's count in the column where it
    // starts: the activity after it on Wednesday 13 counts no more.
    WithoutRequirements(Date(2024, 3, 13, 6), Date(2024, 3, 13, 7));
    GetResourceSituation().Clear();
    GetResourceSituation().Compute();
    EXPECT_EQ(Figures().at(13), (std::pair<int, int>{0, 1}));
    EXPECT_EQ(GetResourceSituation().GetTotalDemand(), 2);
}

// The figures of one column as a walk of every row over that column alone finds them: what starts
// in the column and overlaps it counts, a duty over a vacancy offers nobody.
template <class Schema, class Skip> int CountInColumn(Schema& schema, const Range<Time>& column, Skip skip)
{
    int count = 0;
    for (auto* row : schema)
        for (auto it = row->LowerBound(column.From()); it != row->end(); ++it) {
            if (skip(*it->second)) continue;
            if (!it->second->GetPeriod().Overlaps(column)) break;
            count += static_cast<int>(it->second->GetRequirements().Count());
        }
    return count;
}

// Random rows of activities and duties of two hours to three days, overnight ones, duties over
// vacancies, items whose requirements were all taken away (which have no period) and items whose
// requirements have an empty period among them, at each resolution: every column as its own walk
// counts it, and the totals are the columns' sums.
TEST_F(ResourceSituationTest, EachColumnHoldsWhatAWalkOverThatColumnAloneCounts)
{
    for (int days : {1, 7, 28, 91}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(days) + " days a column, seed " + std::to_string(seed));
            Use(days);
            OpenPlanTo(31);
            std::mt19937 random(seed);
            const auto hours = [&random](int most) {
                return std::uniform_int_distribution<int>(1, most)(random);
            };
            Time at = Date(2024, 3, 1);
            while (at < Date(2024, 4, 2)) {
                Time end = at.Plus(TimeSpan(0, 2 * hours(36), 0, 0));
                const int kind = hours(6);
                if (kind == 1)
                    WithoutRequirements(at, end);
                else if (kind == 2)
                    Activity(at, at);
                else
                    Activity(at, end);
                at = end.Plus(TimeSpan(0, hours(30), 0, 0));
            }
            for (int employee : {0, 1}) {
                auto* dutyRow = plan->GetDutySchema().At(static_cast<std::size_t>(employee));
                for (Time from = Date(2024, 3, 2).Plus(TimeSpan(0, hours(20), 0, 0));
                     from < Date(2024, 4, 2);) {
                    const Time to = from.Plus(TimeSpan(0, 2 * hours(12), 0, 0));
                    auto* duty = hours(6) == 1
                                     ? new PlanItem<Resource, Task, Time>(dutyRow, Range<Time>(from, to), 0)
                                     : new PlanItem<Resource, Task, Time>(
                                           dutyRow, Range<Time>(from, to),
                                           people[static_cast<std::size_t>(employee)]->GetRequirements());
                    duty->SetVacancyConflict(hours(4) == 1 ? 1 : 0);
                    dutyRow->Insert(from, duty);
                    from = to.Plus(TimeSpan(0, hours(40), 0, 0));
                }
            }
            ResourceSituation& situation = GetResourceSituation();
            situation.Clear();
            situation.Compute();
            ASSERT_FALSE(situation.GetFigures().empty());
            int demand = 0;
            int supply = 0;
            for (const auto& [start, figures] : situation.GetFigures()) {
                Time next = start;
                next.AddDays(days);
                const Range<Time> column(start, next);
                const int d =
                    CountInColumn(plan->GetActivitySchema(), column, [](const auto&) { return false; });
                const int o = CountInColumn(plan->GetDutySchema(), column,
                                            [](const auto& duty) { return duty.HasVacancyConflict() != 0; });
                EXPECT_EQ(figures->demand, d) << start.Day() << "." << start.Month();
                EXPECT_EQ(figures->supply, o) << start.Day() << "." << start.Month();
                demand += d;
                supply += o;
            }
            EXPECT_GT(demand, 0);
            EXPECT_GT(supply, 0);
            EXPECT_EQ(situation.GetTotalDemand(), demand);
            EXPECT_EQ(situation.GetTotalSupply(), supply);
            situation.Clear();
            ClosePlan();
        }
    }
}

TEST_F(ResourceSituationTest, WithoutAnOpenPlanTheFiguresStayAsTheyWere)
{
    Use(7);
    OpenPlanTo(20);
    FillWeeks();
    GetResourceSituation().Compute();
    ClosePlan();
    GetResourceSituation().Compute();
    EXPECT_EQ(GetResourceSituation().GetFigures().size(), 3u);
    GetResourceSituation().Clear();
    GetResourceSituation().Compute();
    EXPECT_TRUE(GetResourceSituation().GetFigures().empty());
}

TEST_F(ResourceSituationTest, WorkingDaysPerColumnFollowTheWeekProfile)
{
    Options& options = GetOptions();
    const int hadWeekEnd = options.GetHasWeekEnd();
    const int profile = options.GetWeekProfile();
    struct Case {
        int resolution;
        int hasWeekEnd;
        int expected;
    };
    options.SetWeekProfile((1 << 5) | (1 << 6));
    for (const Case c : {Case{7, 1, 5}, Case{7, 0, 7}, Case{1, 1, 1}, Case{28, 1, 20}, Case{91, 0, 91}}) {
        SCOPED_TRACE(c.resolution);
        Use(c.resolution);
        options.SetHasWeekEnd(c.hasWeekEnd);
        EXPECT_EQ(ResourceSituation::WorkingDaysPerColumn(), c.expected);
    }
    options.SetHasWeekEnd(hadWeekEnd);
    options.SetWeekProfile(profile);
}
} // namespace
