#include "views/behaviours/MovePlanProjectBehaviour.h"
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../FramedView.h"
#include "../TestPlanView.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/projects/MarkDecorator.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanItemPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
// Counts how often the walk asks an activity whether it may move.
class CountedActivity : public ProjectActivity<Time>
{
public:
    using ProjectActivity::ProjectActivity;
    bool CanMove() override
    {
        ++asked;
        return ProjectActivity::CanMove();
    }
    int asked = 0;
};

// A plan with one project of four activities A to D, two days each on one task row, and a view
// whose one row shows a bar for each.
struct Scene {
    Scene()
    {
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        for (int i = 0; i < 4; ++i) {
            auto* activity = new CountedActivity(project);
            project->AddActivity(activity);
            activities.push_back(activity);
            for (int day = 3 + 7 * i; day < 5 + 7 * i; ++day)
                year.AddActivity(Period(Date(2024, 6, day), Date(2024, 6, day + 1)))
                    ->SetProjectActivity(activity);
        }
        auto* rep = new PlanItemRep(&view);
        rep->SetRow(view.AddRow(0, reinterpret_cast<LPARAM>(rep)));
        row = new PlanActivityPicture(year.taskRow, &rep->GetItemIndex());
        rep->SetPicture(new PlanItemPicture(row, &view));
        for (CountedActivity* activity : activities) {
            bars.push_back(new PlanProjectGraphic(activity));
            row->AddChild(bars.back());
        }
    }

    CountedActivity* At(char name) { return activities.at(static_cast<std::size_t>(name - 'A')); }
    void Constrain(const char* pairs)
    {
        for (const char* p = pairs; p[0] && p[1]; p += 2)
            project->AddRelativeConstraint(new RelativeConstraint<Time>(0, At(p[0]), At(p[1]), 0, 0));
    }
    std::string Names(const std::vector<ProjectActivity<Time>*>& list) const
    {
        std::string names;
        for (ProjectActivity<Time>* activity : list)
            for (std::size_t i = 0; i < activities.size(); ++i)
                if (activities[i] == activity) names += static_cast<char>('A' + i);
        return names;
    }
    // The activities whose bar wears a mark, and those whose every item the row finds by its start.
    std::string Marked() const
    {
        std::string names;
        for (std::size_t i = 0; i < bars.size(); ++i)
            if (dynamic_cast<MarkDecorator*>(bars[i]->GetParent())) names += static_cast<char>('A' + i);
        return names;
    }
    std::string Indexed() const
    {
        std::string names;
        for (std::size_t i = 0; i < activities.size(); ++i) {
            bool all = true;
            for (const auto& entry : activities[i]->PlanItemsRef())
                all = all && year.taskRow->Find(entry.second->GetPeriod().From()) == entry.second;
            if (all) names += static_cast<char>('A' + i);
        }
        return names;
    }

    YearPlan year;
    Project<Time>* project = nullptr;
    std::vector<CountedActivity*> activities;
    FramedView<TestPlanView> framed;
    TestPlanView& view = framed.view;
    PlanActivityPicture* row = nullptr;
    std::vector<Graphic*> bars;
};

TEST(MovePlanProjectBehaviourTest, TheChainMovesTheRestIsGreyedAndAllComesBackAfterwards)
{
    struct Case {
        const char* name;
        const char* constraints; // lhs, rhs pairs
        const char* fixed;
        char dragged;
        const char* moving;
        const char* marked;
        std::vector<int> asked; // of A to D
    };
    const Case cases[] = {
        {"no constraints", "", "", 'A', "A", "BCD", {0, 0, 0, 0}},
        {"the chain A -> B -> C dragged at B", "ABBC", "", 'B', "BAC", "D", {1, 0, 1, 0}},
        {"C refuses to move", "ABBC", "C", 'B', "BA", "CD", {1, 0, 1, 0}},
        {"a refusal ends only its own path", "ABACCD", "C", 'A', "AB", "CD", {0, 1, 1, 0}},
        {"a cycle is walked once", "ABBCCA", "", 'A', "ACB", "D", {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.Constrain(c.constraints);
        for (const char* f = c.fixed; *f; ++f)
            scene.At(*f)->FixedRef() = 1;
        auto behaviour =
            std::make_unique<MovePlanProjectBehaviour>(&scene.view, scene.At(c.dragged), nullptr);
        EXPECT_EQ(scene.Names(behaviour->GetMoving()), c.moving);
        EXPECT_EQ(scene.Marked(), c.marked);
        std::string staying;
        for (char name : std::string("ABCD"))
            if (std::string(c.moving).find(name) == std::string::npos) staying += name;
        EXPECT_EQ(scene.Indexed(), staying) << "only the items that stay are in the row";
        // The marked bars come first in their row: everything else paints over them.
        const std::string marked = c.marked;
        for (std::size_t i = 0; i < marked.size(); ++i)
            EXPECT_NE(dynamic_cast<MarkDecorator*>(scene.row->GetChildren().at(i)), nullptr);
        for (std::size_t i = 0; i < c.asked.size(); ++i)
            EXPECT_EQ(scene.activities[i]->asked, c.asked[i]) << static_cast<char>('A' + i);

        behaviour.reset();
        EXPECT_EQ(scene.Marked(), "");
        EXPECT_EQ(scene.Indexed(), "ABCD");
        EXPECT_EQ(scene.year.taskRow->Count(), 8u);
        ASSERT_EQ(scene.row->GetChildren().size(), 4u);
        for (Graphic* bar : scene.bars)
            EXPECT_EQ(bar->GetParent(), scene.row);
        EXPECT_TRUE(PlanInvariants(scene.year.plan));
    }
}

TEST(MovePlanProjectBehaviourTest, OneCommandForTheProjectAndTheMoveDataHandedOn)
{
    Scene scene;
    ProjectActivityCopyMap copies;
    MovePlanProjectBehaviour behaviour(&scene.view, scene.At('B'), &copies);
    CompositeCommand* command = behaviour.GetCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(behaviour.GetCommand(), command);
    auto* composite = dynamic_cast<ProjectCompositeCommand<Time>*>(command);
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->GetProject(), scene.project);
    EXPECT_EQ(behaviour.IsMove(), 1);
    EXPECT_EQ(behaviour.GetMoveData(), &copies);
    EXPECT_EQ(behaviour.GetCreatedProject(), nullptr);
    delete command;
}
// Another item comes onto A's first start while the gesture lasts: the put-back at its end is
// refused. The item there stays; the refused bar is owned by the command the behaviour posts after
// the gesture's own (which may name it), one holder as the ledger counts it, and it leaves its
// activity when that command goes, which frees it.
TEST(MovePlanProjectBehaviourTest, ARefusedPutBackIsOwnedByAPostedCommandThatFreesIt)
{
    Scene scene;
    auto& ledger = scene.year.plan.GetActivitySchema().GetItemLedger();
    auto behaviour = std::make_unique<MovePlanProjectBehaviour>(&scene.view, scene.At('A'), nullptr);
    const auto* lifted = scene.At('A')->PlanItemsRef().begin()->second;
    auto* intruder = scene.year.AddActivity(Period(Date(2024, 6, 3), Date(2024, 6, 4)));
    behaviour.reset();
    EXPECT_EQ(scene.year.taskRow->Find(Date(2024, 6, 3)), intruder);
    ASSERT_EQ(scene.view.postedCommands.size(), 1u);
    EXPECT_TRUE(ledger.IsLive(lifted));
    EXPECT_EQ(ledger.HoldersOf(lifted), 1);
    scene.view.postedCommands.clear();
    EXPECT_FALSE(ledger.IsLive(lifted));
    EXPECT_EQ(scene.At('A')->PlanItemsRef().size(), 1u);
    EXPECT_EQ(scene.Indexed(), "ABCD");
    EXPECT_TRUE(PlanInvariants(scene.year.plan));
}
} // namespace
