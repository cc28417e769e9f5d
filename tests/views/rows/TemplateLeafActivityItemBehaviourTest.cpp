/*
 * Tests how a project-template task row takes copies, answers mode events and removes assignments,
 * on a seven-day plan built in memory. The fixture puts one task into the activity schema, then
 * makes its row and a PlanItemRep on a test view, whose behaviour ties view, plan and task
 * together. The tests act through that rep, its picture or the event bus, and mostly read the
 * outcome back from the plan. The rows have to exist before items are added, as AddItem takes the
 * schema's front row.
 */
#include "../../core/ModelFixture.h"
#include "../MenuTexts.h"
#include "../TestPlanView.h"

#include "commands/composite/CommandList.h"
#include "commands/structure/InstallSchemaCommands.h"
#include "controls/PlanGrid.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "dragdrop/DoCreateCopyCommand.h"
#include "dragdrop/DoTryCopySelection.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WinStyles.h"
#include "views/planview/ProjectModeEvent.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/rows/TemplateLeafActivityItemBehaviour.h"
#include "views/templates/TemplatePertModeEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Adds UndoClient to the model plan, which the tests hand by address to the undo registry.
struct WeekTemplate : model_fixture::ModelPlan<TimeSpan>, UndoClient {
    using ModelPlan::ModelPlan;
};

// A one-week project template with one task row, its days counted from 0.
class TemplateLeafActivityItemBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallSchemaCommands();
        SetUndoDepth(20);
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(view.CreateInParent(&frame));
        auto& tasks = plan.GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, team.get(), window);
        tasks.Append(task);
        plan.GetActivitySchema().CreateRows();
        rep = new PlanItemRep(&view);
        // The view's row carries the rep's pointer as its data, and the rep keeps the row key that
        // AddRow returns; the redraw test compares published keys with that one.
        rep->SetRow(view.AddRow(0, reinterpret_cast<LPARAM>(rep)));
        rep->SetBehaviour(new TemplateLeafActivityItemBehaviour(&view, rep, &plan, task));
    }
    void TearDown() override
    {
        // The history is cleared while the plan still exists: TearDown runs before the fixture's
        // members are destroyed.
        GetUndoRegistry().Clear(&plan);
        frame.DestroyWindow();
    }

    void AddItem(const Range<TimeSpan>& period)
    {
        auto* row = plan.GetActivitySchema().Front();
        row->Insert(period.From(),
                    new PlanItem<Task, Resource, TimeSpan>(row, period, task->GetTypeEntries()));
    }
    int Fits(int first, int last, int offset)
    {
        // The answer comes back through Accept: 1 when the bars of days first to last, moved by
        // offset days, find room in the row, 0 when they do not.
        DoTryCopySelection visitor(first, last, offset, rep);
        return rep->GetPicture()->Accept(&visitor);
    }

    // Member order matters: destruction runs in reverse, so window, team and anna outlive the plan
    // that is built on them.
    Range<Time> window{model_fixture::Date(1980, 1, 1), model_fixture::Date(2100, 1, 1)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    std::unique_ptr<Person> anna = std::make_unique<Person>(5, "Anna", "AN", 0);
    WeekTemplate plan{&window, Range<TimeSpan>(TimeSpan(), TimeSpan(7, 0, 0, 0))};
    Task* task = nullptr;
    CWnd frame;
    TestPlanView view;
    PlanItemRep* rep = nullptr;
};

TEST_F(TemplateLeafActivityItemBehaviourTest, ACopyPastTheTemplatesEndComesInAgainFromItsStart)
{
    AddItem(Range<TimeSpan>(TimeSpan(6, 8, 0, 0), TimeSpan(6, 16, 0, 0)));
    AddItem(Range<TimeSpan>(TimeSpan(3, 8, 0, 0), TimeSpan(3, 16, 0, 0)));
    // Day 6 moved by 3 is day 9, past the last day 6; less seven it is day 2, which is free.
    EXPECT_EQ(Fits(6, 6, 3), 1);
    // Onto day 3, which is taken: seven days further on is the same day.
    EXPECT_EQ(Fits(6, 6, 4), 0);
    // The wrap works backwards too: 3 - 4 is -1, and seven days on that is day 6, taken by the
    // first item.
    EXPECT_EQ(Fits(3, 3, -4), 0);
    CommandList list(PlanKeyOf(&plan));
    // The visitor is given the list's commands to fill; the copy is carried out by list.Do()
    // below.
    DoCreateCopyCommand copy(list.GetCommands(), 6, 6, 3, rep);
    rep->GetPicture()->Accept(&copy);
    ASSERT_EQ(list.Do(), 1);
    std::vector<TimeSpan> starts;
    for (const auto& entry : *plan.GetActivitySchema().Front())
        starts.push_back(entry.first);
    EXPECT_EQ(starts,
              (std::vector<TimeSpan>{TimeSpan(2, 8, 0, 0), TimeSpan(3, 8, 0, 0), TimeSpan(6, 8, 0, 0)}));
    list.Undo();
}
// The rows of a template follow the modes of their own template only.
TEST_F(TemplateLeafActivityItemBehaviourTest, TemplateRowsRedrawForTheModesOfTheirTemplateOnly)
{
    struct Redraws : EventSubscriber {
        Redraws() { AddEntry(new TypedOnEventEntry<Redraws, RedrawItemEvent>(this, &Redraws::On)); }
        void On(RedrawItemEvent* e) { keys.push_back(e->GetRowKey()); }
        std::vector<int> keys;
    } redraws;
    // Built with the same window and period as plan, so only the plan's identity can tell the two
    // apart.
    WeekTemplate elsewhere{&window, Range<TimeSpan>(TimeSpan(), TimeSpan(7, 0, 0, 0))};
    PublishEvent(new TemplatePertModeEvent(&elsewhere, 1, nullptr));
    PublishEvent(new ProjectModeEvent(&elsewhere, 1));
    EXPECT_TRUE(redraws.keys.empty());
    PublishEvent(new TemplatePertModeEvent(&plan, 1, nullptr));
    PublishEvent(new TemplatePertModeEvent(&plan, 0, nullptr));
    PublishEvent(new ProjectModeEvent(&plan, 0));
    // One redraw for each of the three events of plan, switching off included. No messages are run
    // in between, so the redraws have to arrive while PublishEvent is running.
    EXPECT_EQ(redraws.keys, (std::vector<int>(3, rep->GetRow())));
}
TEST_F(TemplateLeafActivityItemBehaviourTest, RemoveAssignmentsOfATemplateRowFreesBothSidesUndoably)
{
    const Range<TimeSpan> day(TimeSpan(2, 8, 0, 0), TimeSpan(2, 16, 0, 0));
    AddItem(day);
    auto& resources = plan.GetDutySchema().GetStructure();
    resources.Append(new Resource(&resources, 1, 1, anna.get(), window));
    plan.GetDutySchema().CreateRows();
    auto* dutyRow = plan.GetDutySchema().Front();
    auto* duty = new PlanItem<Resource, Task, TimeSpan>(dutyRow, day, anna->GetRequirements());
    dutyRow->Insert(day.From(), duty);
    auto* bar = plan.GetActivitySchema().Front()->begin()->second.get();
    model_fixture::Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
                        Range<TimeSpan>(TimeSpan(2, 10, 0, 0), TimeSpan(2, 12, 0, 0)));
    // Counts on the duty's side, though the command is run from the task's row, so a 0 shows that
    // the other side was freed as well. Entries without a partner are left out.
    const auto links = [&] {
        int count = 0;
        for (const auto& entry : duty->GetRequirements().At(0)->GetAssignments())
            count += entry.second->GetPartner() ? 1 : 0;
        return count;
    };
    std::vector<std::string> texts;
    RecordNextMenu(texts);
    rep->GetBehaviour()->ShowMenu(POINT{5, 5});
    EXPECT_EQ(texts, (std::vector<std::string>{"Properties...", "Remove assignments"}));
    ASSERT_EQ(links(), 1);
    view.GetPopupMenuRegistry().RunCommand(3002);
    EXPECT_EQ(links(), 0);
    // Undo is asked for by plan, and one step has to bring the pairing back: the count goes 1, 0,
    // 1.
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(links(), 1);
}
} // namespace
