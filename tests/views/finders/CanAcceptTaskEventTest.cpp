/*
 * Views are filled with picture rows for known tasks, and the finders are sent over them with
 * AcceptAll to see which row answers. A finder reports through the picture and key references it
 * was given, while the return value tells whether the walk was stopped. The same question is put
 * to the task finder, the project finder and FindActivityRow, which must agree on the row.
 */
#include "../ActivityViewFixture.h"

#include "graphics/pictures/PlanVagtPicture.h"
#include "views/finders/CanAcceptProjectEvent.h"
#include "views/finders/CanAcceptTaskEvent.h"

namespace
{
using namespace activity_view;

// Both plans outlive the views' use of them within a test, as the rows are built from their task
// and duty rows.
class CanAcceptTaskEventTest : public ActivityViewTest
{
protected:
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TeamPlan<Time> plan{window, 3, 2};
    TeamPlan<TimeSpan> templ{Range<TimeSpan>(TimeSpan(), TimeSpan(28, 0, 0, 0)), 2, 0};
};

// The first row of the task in picture order answers; the walk stops there, and a walk over the rows
// alone finds it too.
TEST_F(CanAcceptTaskEventTest, FindsTheFirstActivityRowOfTheTask)
{
    // Task 0 has one row, task 1 has two and task 2 has none, so both the choice among duplicates
    // and the miss are covered.
    CountingPlanView& view = NewView();
    AddPlanRow(view, plan.taskRows[0]);
    PlanActivityPicture* first = AddPlanRow(view, plan.taskRows[1]);
    AddPlanRow(view, plan.taskRows[1]);
    CountingPlanView& templateView = NewView();
    AddTemplateRow(templateView, templ.taskRows[0]);
    TemplateActivityPicture* templateRow = AddTemplateRow(templateView, templ.taskRows[1]);

    struct Case {
        TestPlanView* view;
        Task* task;
        Graphic* found;
    };
    // The last case asks a template view for a plan's task: the position matches but the task is
    // another object, so nothing is found.
    for (const Case& c :
         {Case{&view, plan.TaskAt(1), first}, Case{&view, plan.TaskAt(2), nullptr},
          Case{&templateView, templ.TaskAt(1), templateRow}, Case{&templateView, plan.TaskAt(1), nullptr}}) {
        // A non-null start value that is never dereferenced: on a miss the finder itself has to
        // set the picture to null.
        Graphic* picture = reinterpret_cast<Graphic*>(1);
        int key = -1;
        CanAcceptTaskEvent byTask(c.task, picture, key);
        EXPECT_EQ(c.view->GetPicture()->AcceptAll(&byTask), c.found ? 1 : 0);
        EXPECT_EQ(picture, c.found);
        // On a miss the key keeps the -1 it started with.
        EXPECT_EQ(key, c.found ? c.found->GetItemKey() : -1);
        Graphic* byProjectPicture = nullptr;
        int byProjectKey = -1;
        CanAcceptProjectEvent byProject(c.task, byProjectPicture, byProjectKey);
        c.view->GetPicture()->AcceptAll(&byProject);
        EXPECT_EQ(byProjectPicture, c.found);
        // The walk over the rows alone finds the same row.
        for (RowWalk walk : {RowWalk::RowsOnly, RowWalk::Everything}) {
            int walkKey = -1;
            EXPECT_EQ(FindActivityRow(c.view->GetPicture(), c.task, walkKey, walk), c.found);
            EXPECT_EQ(walkKey, c.found ? c.found->GetItemKey() : -1);
        }
    }
}

// Employee rows are no activity rows, whatever they show.
TEST_F(CanAcceptTaskEventTest, DutyViewNeverAnswers)
{
    CountingPlanView& view = NewView();
    for (auto* row : plan.dutyRows)
        AddRow<PlanVagtPicture>(view, row, nullptr);
    for (int task = 0; task < 3; ++task) {
        Graphic* picture = nullptr;
        int key = -1;
        CanAcceptTaskEvent finder(plan.TaskAt(task), picture, key);
        EXPECT_EQ(view.GetPicture()->AcceptAll(&finder), 0);
        EXPECT_EQ(picture, nullptr);
    }
    Graphic* picture = nullptr;
    int key = -1;
    // A null task matches no row either.
    CanAcceptTaskEvent none(nullptr, picture, key);
    EXPECT_EQ(view.GetPicture()->AcceptAll(&none), 0);
}
} // namespace
