#include "PlanDatabase.h"

#include "../core/ModelFixture.h"

#include "app/SaveProjectAsTemplate.h"
#include "app/settings/Options.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using PlanActivity = ProjectActivity<Time>;
using TemplateActivity = ProjectActivity<TimeSpan>;

// A plan over 2024 with three task rows, two of work team "Masons" and one of "Roofers", and
// one project; weekends are Saturday and Sunday. The project's activities are laid by the tests.
class SaveProjectAsTemplateTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile((1 << 5) | (1 << 6));
        auto& tasks = plan.GetActivitySchema().GetStructure();
        for (TaskType* team : {masons.get(), masons.get(), roofers.get()})
            tasks.Append(new Task(&tasks, tasks, team, window));
        plan.GetActivitySchema().CreateRows();
        project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
        record.id = 40;
        record.title.AssignChars("Wall");
        record.site.AssignChars("Quay");
        record.weeks = 1000;
    }

    // An activity with the given requirements whose items lie 08:00 to 16:00 on the given days of
    // March 2024 on the task row; each item demands the entries that demand() picks.
    PlanActivity* Add(int taskRow, std::vector<int> days, const ResourceRequirementList& requirements = {},
                      std::function<std::vector<ResourceRequirement*>(PlanActivity&, int)> demand = {})
    {
        auto* activity = new PlanActivity(project, requirements);
        project->AddActivity(activity);
        auto* row = plan.GetActivitySchema().At(static_cast<std::size_t>(taskRow));
        for (std::size_t i = 0; i < days.size(); ++i) {
            const Range<Time> period(Date(2024, 3, days[i], 8), Date(2024, 3, days[i], 16));
            std::vector<ResourceRequirement*> entries =
                demand ? demand(*activity, static_cast<int>(i)) : EntriesOf(row->GetItem()->GetTypeEntries());
            auto* item = new PlanItem<Task, Resource, Time>(row, period, entries);
            row->Insert(period.From(), item).reset();
            item->SetProjectActivity(activity);
        }
        return activity;
    }
    // Per template row: (day, activity index in the copy, texts of the item's requirements).
    struct Placed {
        int day;
        int activity;
        std::vector<std::string> requirements;
        bool operator==(const Placed&) const = default;
    };
    static std::vector<std::vector<Placed>> Rows(TemplatePlan& made)
    {
        std::vector<std::vector<Placed>> rows;
        const auto& activities = made.GetProject()->GetActivities();
        for (const auto* row : made.GetActivitySchema()) {
            rows.emplace_back();
            for (const auto& entry : *row) {
                Placed placed{entry.first.Days(), -1, {}};
                for (std::size_t i = 0; i < activities.Count(); ++i)
                    if (activities.At(i) == entry.second->GetProjectActivity())
                        placed.activity = static_cast<int>(i);
                for (const auto* requirement : entry.second->GetRequirements())
                    placed.requirements.emplace_back(
                        requirement->GetEntry() ? requirement->GetEntry()->GetText() : "-");
                EXPECT_EQ(entry.second->GetPeriod().To(), entry.first.Plus(TimeSpan(1, 0, 0, 0)));
                rows.back().push_back(placed);
            }
        }
        return rows;
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> masons = model_fixture::WorkTeam(1, 7);
    std::unique_ptr<TaskType> roofers = model_fixture::WorkTeam(1, 8);
    Qualification stone{1, 1, "Stone", "ST"};
    Qualification brick{2, 2, "Brick", "BR"};
    model_fixture::ModelPlan<Time> plan{&window, window};
    Project<Time>* project = nullptr;
    ProjectTemplateID record;
};

ResourceRequirementList Accepting(std::vector<std::pair<const char*, Qualification*>> entries)
{
    ResourceRequirementList list;
    for (const auto& [text, qualification] : entries) {
        list.push_back(std::make_unique<ResourceRequirement>(0, text));
        if (qualification) list.back()->GetAccepted().push_back(qualification);
    }
    return list;
}

// The project starts on Thursday 7 March 2024, which becomes template day 0 (a Monday).
TEST_F(SaveProjectAsTemplateTest, AProjectBecomesItsTemplateOnConsecutiveWorkingDays)
{
    const ResourceRequirementList wanted = Accepting({{"stone work", &stone}, {"brick work", &brick}});
    const ResourceRequirementList other = Accepting({{"anyone", nullptr}});
    // The first item demands stone work, the second brick work, the rest a requirement that
    // matches neither and so gets both.
    PlanActivity* walls = Add(0, {7, 8, 11, 12, 13, 14}, wanted, [&](PlanActivity& a, int i) {
        if (i < 2)
            return std::vector<ResourceRequirement*>{a.RequirementsRef()[static_cast<std::size_t>(i)].get()};
        return EntriesOf(other);
    });
    walls->TitleRef().AssignChars("Walls");
    walls->SiteRef().AssignChars("North");
    auto* order = new DecisionPoint<Time>(
        0, walls,
        Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(5, 0, 0, 0)), Day<TimeSpan>(TimeSpan(2, 0, 0, 0))));
    order->TextRef().AssignChars("Order stone");
    walls->DecisionPointsRef().Append(order);
    // Same work team, another task: day 5 lies in the gap up to the walls' day 7, and the next
    // working day is 7, which the walls hold.
    PlanActivity* pillars = Add(1, {12, 13, 14}, masons->GetRequirements());
    PlanActivity* unplanned = new PlanActivity(project);
    project->AddActivity(unplanned);
    // Template days 6 and 7 of the roofers' own row; the first is a weekend day.
    PlanActivity* roof = Add(2, {13, 14}, roofers->GetRequirements());
    // Starts on template day 4, which the walls hold: copied without items.
    PlanActivity* gate = Add(1, {11});
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, walls, roof, 1, -2));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, walls, unplanned, 0, 0));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, gate, roof, 0, 0));

    std::unique_ptr<TemplatePlan> made = SaveProjectAsTemplate(*project, record, 255);

    EXPECT_EQ(record.weeks, 2);
    EXPECT_EQ(made->GetWeeks(), 2);
    ASSERT_EQ(made->GetProjectList().Count(), 1u);
    Project<TimeSpan>* copy = made->GetProject();
    EXPECT_EQ(copy->GetId(), 40);
    EXPECT_STREQ(copy->Title().Chars(), "Wall");
    EXPECT_STREQ(copy->Site(), "Quay");
    EXPECT_EQ(copy->GetColor(), 255);
    ASSERT_EQ(copy->GetActivities().Count(), 4u); // walls, pillars, roof, gate
    const TemplateActivity* wallsCopy = copy->GetActivities().At(0);
    EXPECT_STREQ(wallsCopy->Title(), "Walls");
    EXPECT_STREQ(wallsCopy->Site(), "North");
    ASSERT_EQ(wallsCopy->RequirementsRef().size(), 2u);
    EXPECT_EQ(wallsCopy->RequirementsRef()[0]->GetId(), 0u);
    ASSERT_EQ(wallsCopy->DecisionPointsRef().Count(), 1u);
    const DecisionPoint<TimeSpan>* point = wallsCopy->DecisionPointsRef().At(0);
    EXPECT_EQ(point->From().AsTimeSpan().Days(), 5);
    EXPECT_EQ(point->To().AsTimeSpan().Days(), 2);
    EXPECT_STREQ(point->GetText(), "Order stone");
    EXPECT_FALSE(copy->GetActivities().At(3)->HasPlanItems());

    const std::vector<std::string> both{"stone work", "brick work"};
    const std::vector<std::vector<Placed>> expected{
        {{0, 0, {"stone work"}},
         {1, 0, {"brick work"}},
         {2, 0, both},
         {3, 0, both},
         {4, 0, both},
         {5, 1, {"Competence"}},
         {7, 0, both}},
        {{6, 2, {"Competence"}}, {7, 2, {"Competence"}}},
    };
    EXPECT_EQ(Rows(*made), expected);
    // One template row per work team, each on a new task of that team.
    const auto& schema = made->GetActivitySchema();
    ASSERT_EQ(schema.Count(), 2u);
    EXPECT_EQ(schema.At(0)->GetItem()->GetTaskType(), masons.get());
    EXPECT_EQ(schema.At(1)->GetItem()->GetTaskType(), roofers.get());
    EXPECT_EQ(schema.At(0)->GetItem()->GetId(), 0);

    ASSERT_EQ(copy->GetRelativeConstraints().Count(), 1u);
    const RelativeConstraint<TimeSpan>* link = copy->GetRelativeConstraints().At(0);
    EXPECT_EQ(link->GetLhs(), wallsCopy);
    EXPECT_EQ(link->GetRhs(), copy->GetActivities().At(2));
    EXPECT_EQ(link->GetEarliest(), 1);
    EXPECT_EQ(link->GetLatest(), -2);
    EXPECT_EQ(wallsCopy->OutgoingRef().size(), 1u);
    static_cast<void>(pillars);
}

TEST_F(SaveProjectAsTemplateTest, TheLengthIsTheLastCopiedDayRoundedUpToWholeWeeks)
{
    struct Case {
        int lastDay; // of March, the first being the 4th (a Monday)
        int weeks;
    };
    GetOptions().SetHasWeekEnd(0);
    for (const Case c : {Case{4 + 13, 2}, Case{4 + 14, 3}, Case{4, 1}}) {
        SCOPED_TRACE(c.lastDay);
        // The activities of the case before go with their bars.
        for (ProjectActivity<Time>* activity : project->GetActivities())
            for (const auto& entry : std::map(activity->PlanItemsRef())) {
                auto* row = entry.second->GetRow();
                entry.second->ReleaseProjectActivity();
                row->Remove(entry.first).reset();
            }
        project->GetActivities().DeleteAll();
        Add(0, {4});
        Add(2, {c.lastDay});
        record.weeks = 1000;
        EXPECT_EQ(SaveProjectAsTemplate(*project, record, 255)->GetWeeks(), c.weeks);
        EXPECT_EQ(record.weeks, c.weeks);
    }
}

TEST_F(SaveProjectAsTemplateTest, AProjectWithoutItemsGivesAnEmptyTemplateOfNoWeeks)
{
    project->AddActivity(new PlanActivity(project));
    std::unique_ptr<TemplatePlan> made = SaveProjectAsTemplate(*project, record, 255);
    EXPECT_EQ(record.weeks, 0);
    EXPECT_TRUE(made->GetProject()->GetActivities().Count() == 0u);
    EXPECT_EQ(made->GetActivitySchema().Count(), 0u);
}

// The dragged activity takes along what may move with it through its constraints, in either
// direction, but not across a fixed activity.
TEST_F(SaveProjectAsTemplateTest, ADraggedActivityTakesItsMovableGroupAlong)
{
    PlanActivity* dragged = Add(0, {12, 13});
    PlanActivity* before = Add(2, {11});
    PlanActivity* after = Add(2, {14});
    PlanActivity* fixed = Add(1, {18});
    fixed->FixedRef() = 1;
    PlanActivity* beyond = Add(1, {20});
    PlanActivity* elsewhere = Add(1, {22});
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, before, dragged, 0, 0));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, dragged, after, 0, 0));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, dragged, fixed, 0, 0));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, fixed, beyond, 0, 0));
    static_cast<void>(elsewhere);

    TemplateToPlanActivityMap copies;
    std::unique_ptr<TemplatePlan> made = CopyProjectToNewTemplate(*dragged, record, 77, copies);

    std::map<PlanActivity*, TemplateActivity*> byPlan;
    for (const auto& [copy, original] : copies)
        byPlan[original] = copy;
    ASSERT_EQ(byPlan.size(), 3u);
    ASSERT_TRUE(byPlan.count(dragged) && byPlan.count(before) && byPlan.count(after));
    Project<TimeSpan>* copy = made->GetProject();
    EXPECT_EQ(copy->GetColor(), 77);
    EXPECT_EQ(copy->GetActivities().Count(), 3u);
    EXPECT_EQ(copy->GetRelativeConstraints().Count(), 2u);
    // Offsets from the project's first day, the 11th; the items demand the work team's entries.
    EXPECT_EQ(byPlan[dragged]->PlanItemsRef().begin()->first.Days(), 1);
    EXPECT_EQ(byPlan[after]->PlanItemsRef().begin()->first.Days(), 3);
    EXPECT_EQ(byPlan[dragged]->PlanItemsRef().begin()->second->GetRequirements().At(0)->GetEntry(),
              masons->GetRequirements()[0].get());
    EXPECT_EQ(byPlan[dragged]->RequirementsRef().size(), 1u);
    EXPECT_EQ(record.weeks, 1);
}
} // namespace
