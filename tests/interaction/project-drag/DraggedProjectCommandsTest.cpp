/*
 * Checks what dropping a dragged project does to the plan: new activities made from template ones,
 * or existing ones moved. A drop test links its template activities, collects the canvas, lays the
 * set out with PlaceAt and then lets MakeCommand fill the composite that a drop behaviour
 * supplies. The composite is then run and undone, and in one test redone, while the project's
 * activities, their day bars, links and materials are compared. The last template test leaves the
 * drag out and runs the creating command directly on a row, to pin down which days get a bar.
 */
#include "../DragPlanFixture.h"

#include "commands/activities/CreateProjectActivityCommand.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/composite/CompositeCommand.h"
#include "interaction/project-drag/DraggingProjectActivity.h"
#include "interaction/project-drag/DraggingProjectActivitySet.h"
#include "views/behaviours/DropProjectBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace drag_plan;

namespace
{
// A template drop into the fixture's plan project, as the project drop target fills it.
class CreateInto : public DropProjectBehaviour
{
public:
    explicit CreateInto(Project<Time>* project) : project_(project) {}
    CompositeCommand* GetCommand() override
    {
        // Made at the first request and handed out again at later ones, so that the parts of one
        // drop land in one composite and undo together. This class does not delete it; the tests
        // hold what MakeCommand returns in a unique_ptr.
        if (!command_) command_ = new CompositeCommand(PlanKeyOf(project_->GetPlanInstance()));
        return command_;
    }
    int IsMove() override { return 0; }
    Project<Time>* GetCreatedProject() override { return project_; }

private:
    Project<Time>* project_;
    CompositeCommand* command_ = nullptr;
};

// The grabbed activity laid out at the day on row 0 and its linked ones after it, as the
// first placement of a drag does.
void PlaceAt(DragPlan& plan, DraggingProjectActivitySet& set, int day)
{
    set.ResetMarks();
    DraggingProjectActivity* grabbed = set.GetGrabbed();
    // A fatal assertion needs a function that returns void. When it fails it leaves only this
    // helper, and the test that called it goes on.
    ASSERT_EQ(plan.CanvasRow(0)->PlaceGrabbed(grabbed, On(day), 1), 1);
    // Marked before the linked ones are laid out, because links can lead back here: in the cycle
    // test the third activity is linked to the grabbed one.
    grabbed->VisitedRef() = 1;
    grabbed->DrawLinked();
}

// The days of the month on which the activity has bars, in the order its container holds them. The
// month is dropped, so the expected lists assume bars within one month.
std::vector<int> BarDays(const ProjectActivity<Time>* activity)
{
    std::vector<int> days;
    for (const auto& entry : activity->PlanItemsRef())
        days.push_back(entry.first.Day());
    return days;
}

// Counts outgoing links only, so a constraint between two activities of the project counts once,
// at its left end, and not again at its right.
int ConstraintCount(Project<Time>* project)
{
    int count = 0;
    for (auto* activity : project->GetActivities())
        count += static_cast<int>(activity->OutgoingRef().size());
    return count;
}

TEST(TemplateDrop, CreatesTheGrabbedGroupWithItsConstraintAndMaterialsAndOneUndoTakesItAway)
{
    DragPlan plan({{Crane()}, {Crane()}});
    ProjectActivity<TimeSpan>* pour = plan.TemplateActivity(3, {Crane()});
    pour->TitleRef().AssignChars("Pour");
    auto material = std::make_unique<MaterialRecord>();
    material->title.AssignChars("Beams");
    material->state = 1;
    pour->MaterialsRef().push_back(std::move(material));
    ProjectActivity<TimeSpan>* cure = plan.TemplateActivity(2, {Crane()});
    ProjectActivity<TimeSpan>* apart = plan.TemplateActivity(1, {Crane()});
    // The numbers are the earliest and latest gap in days; they must arrive unchanged on the
    // constraint between the created activities.
    plan.Link(pour, cure, 0, 2);
    static_cast<void>(apart);
    plan.Collect();
    DraggingProjectActivitySet set(&plan.canvas, nullptr, pour, 0);
    PlaceAt(plan, set, 3);
    CreateInto behaviour(plan.project);
    std::unique_ptr<CompositeCommand> drop(set.MakeCommand(behaviour));
    ASSERT_TRUE(drop);
    drop->Do();

    ASSERT_EQ(plan.project->GetActivities().Count(), 2u)
        << "the activity with no link to the grabbed one stays out";
    ProjectActivity<Time>* first = set.GetGrabbed()->GetCreated();
    ProjectActivity<Time>* second = set.Find(cure)->GetCreated();
    // Three days from June 3 take 3, 4 and 5. With an earliest gap of 0 the linked activity
    // follows at once, on 6 and 7.
    EXPECT_EQ(BarDays(first), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(BarDays(second), (std::vector<int>{6, 7}));
    EXPECT_STREQ(first->Title(), "Pour");
    ASSERT_EQ(first->OutgoingRef().size(), 1u);
    EXPECT_EQ(first->OutgoingRef().front()->GetRhs(), second);
    EXPECT_EQ(first->OutgoingRef().front()->GetEarliest(), 0);
    EXPECT_EQ(first->OutgoingRef().front()->GetLatest(), 2);
    ASSERT_EQ(first->MaterialsRef().size(), 1u);
    EXPECT_STREQ(first->MaterialsRef()[0]->title.Chars(), "Beams");
    // The material is not copied field for field: state 1 in the template becomes 0, and the
    // delivery is set to the day of the first bar.
    EXPECT_EQ(first->MaterialsRef()[0]->state, 0);
    EXPECT_EQ(first->MaterialsRef()[0]->delivery, June(3).AsTime());
    ASSERT_EQ(pour->MaterialsRef().size(), 1u) << "the template keeps its own list for the next drop";
    EXPECT_NE(pour->MaterialsRef()[0].get(), first->MaterialsRef()[0].get());

    drop->Undo();
    EXPECT_EQ(plan.project->GetActivities().Count(), 0u);
    EXPECT_EQ(plan.rows[0]->Count(), 0u);
    drop->Redo();
    ASSERT_EQ(plan.project->GetActivities().Count(), 2u);
    // Redo brings back the same object and not a new one, so pointers taken before the undo still
    // hold. The five bars on the row are the three and the two from above.
    EXPECT_EQ(plan.project->GetActivities().Front(), first);
    EXPECT_EQ(plan.rows[0]->Count(), 5u);
    EXPECT_EQ(ConstraintCount(plan.project), 1);
}

TEST(TemplateDrop, ACycleMakesEachActivityAndEachConstraintOnceAndTheUnplacedOnesBecomeAbes)
{
    DragPlan plan({{Crane()}, {Crane()}});
    ProjectActivity<TimeSpan>* a = plan.TemplateActivity(2, {Crane()});
    ProjectActivity<TimeSpan>* b = plan.TemplateActivity(2, {Crane()});
    ProjectActivity<TimeSpan>* c = plan.TemplateActivity(1, {Welder()});
    c->MaterialsRef().push_back(std::make_unique<MaterialRecord>());
    plan.Link(a, b, 0, 0);
    plan.Link(b, c, 0, 0);
    // Closes the ring from a over b and c back to a. A walk that did not remember what it had
    // visited would make a second time, or not end.
    plan.Link(c, a, 0, 5);
    plan.Collect();
    DraggingProjectActivitySet set(&plan.canvas, nullptr, a, 0);
    PlaceAt(plan, set, 3);
    ASSERT_EQ(set.Find(c)->ShownRef(), 0) << "no team has a welder";
    CreateInto behaviour(plan.project);
    std::unique_ptr<CompositeCommand> drop(set.MakeCommand(behaviour));
    drop->Do();
    ASSERT_EQ(plan.project->GetActivities().Count(), 3u);
    // B, laid out from C to end before the plan's first working day, has no room for its two days
    // and keeps them as an Abe rather than get one bar on a Saturday.
    int abes = 0;
    int withMaterial = 0;
    // Created activities are told apart by their dynamic type: one that got no place on the rows
    // is a ProjectActivityAbe. Here these are b and c, and only c was given a material, hence two
    // of them and one with material.
    for (auto* activity : plan.project->GetActivities())
        if (dynamic_cast<ProjectActivityAbe<Time>*>(activity)) {
            ++abes;
            withMaterial += activity->MaterialsRef().size() == 1u ? 1 : 0;
        }
    EXPECT_EQ(abes, 2);
    EXPECT_EQ(withMaterial, 1) << "an Abe made from the template brings its materials too";
    EXPECT_EQ(c->MaterialsRef().size(), 1u);
    EXPECT_EQ(ConstraintCount(plan.project), 3);
    drop->Undo();
    EXPECT_EQ(plan.project->GetActivities().Count(), 0u);
}

// The day bars of a dropped template activity follow its own bars day by day: working days
// unless SHIFT was held, and no further than the range.
TEST(CreateProjectActivity, LaysTheTemplateBarsOnCountingDaysWithinTheRange)
{
    struct Case {
        const char* name;
        int shift;
        Days range;
        std::vector<int> days;
    };
    // June 8 and 9 are a weekend, so three days from 7 fall on 7, 10 and 11. The end of a range is
    // not part of it: with 11 as the end the third bar is dropped, not moved, and two remain.
    const Case cases[] = {{"weekends skipped", 0, JuneDays(7, 12), {7, 10, 11}},
                          {"every day with shift", 1, JuneDays(7, 10), {7, 8, 9}},
                          {"cut by the range", 0, JuneDays(7, 11), {7, 10}}};
    for (const Case& c : cases) {
        DragPlan plan({{Crane()}});
        ProjectActivity<TimeSpan>* activity = plan.TemplateActivity(3, {Crane()});
        CreateProjectActivityCommand command(plan.rows[0], plan.project, *activity, c.range, c.shift);
        command.Do();
        EXPECT_EQ(BarDays(command.GetActivity()), c.days) << c.name;
        command.Undo();
        EXPECT_EQ(plan.rows[0]->Count(), 0u) << c.name;
    }
}
} // namespace

namespace
{
TEST(ProjectMove, MovesTheActivityAndAddsNothingWhenItIsBackWhereItWas)
{
    // Day 3 is where the activity already lies, day 10 is a real move.
    for (int day : {3, 10}) {
        DragPlan plan({{Crane()}});
        ProjectActivity<TimeSpan>* copy = plan.TemplateActivity(3, {Crane()});
        // The moving activity's bars are off the canvas, as while a project is dragged.
        plan.Collect();
        // Added after Collect, so the canvas does not know these bars and they cannot block the
        // placement on day 3. The end day is excluded: 3 to 6 gives bars on 3, 4 and 5.
        ProjectActivity<Time>* activity = plan.Occupant(0, 3, 6);
        // Ties the template copy that is dragged to the activity it stands for, so that the
        // behaviour can move that one instead of creating another.
        ProjectActivityCopyMap lookup{{copy, activity}};
        DraggingProjectActivitySet set(&plan.canvas, nullptr, copy, 0);
        PlaceAt(plan, set, day);
        MoveWith behaviour(plan.project, &lookup);
        std::unique_ptr<CompositeCommand> move(set.MakeCommand(behaviour));
        ASSERT_TRUE(move);
        if (day == 3) {
            // Dropping in the old place still yields a composite, but one without parts, so there
            // is nothing to run or undo.
            EXPECT_EQ(move->Count(), 0u);
            continue;
        }
        ASSERT_EQ(move->Count(), 1u);
        move->Do();
        EXPECT_EQ(BarDays(activity), (std::vector<int>{10, 11, 12}));
        move->Undo();
        EXPECT_EQ(BarDays(activity), (std::vector<int>{3, 4, 5}));
    }
}
} // namespace
