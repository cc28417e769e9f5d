/*
 * Checks that editing, removing, moving and merging a template's decision points changes the
 * model, sends the template's events and can be undone. The fixture builds a plan with one
 * project, one activity and two points, and the plan doubles as the key of its undo history.
 * Commands act on the activity's list while a subscriber logs the kinds of event they cause. Tests
 * empty that log between steps, so an expectation sees only what came since. The dialog's answer
 * and the undo depth live outside the fixture and are reset in the tear-down.
 */
#include "../../core/ModelFixture.h"
#include "../MenuAnswer.h"

#include "commands/activities/TemplateProjectActivityChangedEvent.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "graphics/decision-points/MergeDecisionPointCommand.h"
#include "graphics/decision-points/MoveDecisionPointCommand.h"
#include "graphics/decision-points/TemplateAddDecisionPointEvent.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateEditDecisionPointDialog.h"
#include "graphics/decision-points/TemplateRemoveDecisionPointEvent.h"
#include "graphics/menus/ConfigurePopupMenu.h"
#include "graphics/menus/DoRunDefaultPopupMenuCmd.h"
#include "graphics/pictures/RowMinutes.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using model_fixture::Date;
using Offsets = Range<Day<TimeSpan>>;

// The UndoClient base is what lets the plan's address stand for its history in the undo registry.
struct TemplateHistory : model_fixture::ModelPlan<TimeSpan>, UndoClient {
    using ModelPlan::ModelPlan;
};

// Offsets count back in whole days, so the earlier end is the larger number: DaysBefore(5, 2) runs
// from five days before to two days before.
Offsets DaysBefore(int earliest, int latest)
{
    return Offsets(Day<TimeSpan>(TimeSpan(earliest, 0, 0, 0)), Day<TimeSpan>(TimeSpan(latest, 0, 0, 0)));
}

// The kinds of the template's decision-point and activity events, in order.
class TemplateEvents : public EventSubscriber
{
public:
    TemplateEvents()
    {
        AddEntry(
            new TypedOnEventEntry<TemplateEvents, TemplateAddDecisionPointEvent>(this, &TemplateEvents::Add));
        AddEntry(new TypedOnEventEntry<TemplateEvents, TemplateRemoveDecisionPointEvent>(
            this, &TemplateEvents::Remove));
        AddEntry(new TypedOnEventEntry<TemplateEvents, TemplateProjectActivityChangedEvent>(
            this, &TemplateEvents::Changed));
    }
    void Add(TemplateAddDecisionPointEvent*) { names.push_back("add"); }
    void Remove(TemplateRemoveDecisionPointEvent*) { names.push_back("remove"); }
    void Changed(TemplateProjectActivityChangedEvent*) { names.push_back("changed"); }
    // Hands over the log and leaves an empty one, so that a later check is not mixed up with
    // events already looked at.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

    std::vector<std::string> names;
};

// A template activity with two decision points and the marker of the first, outside any view; the
// menu is filled by the view's menu visitor and run as the view's registry runs it.
class TemplateDecisionPointMarkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUndoDepth(10);
        // A real, visible window is needed: the popup menu is owned by it and the drawing test
        // reads pixels back from its client area.
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 300, 200, nullptr, nullptr));
        project = new Project<TimeSpan>(&plan, &plan.projects);
        plan.projects.Append(project);
        activity = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(activity);
        // The two ranges overlap on purpose of the merge test: a range joined from 5 to 2 and 3 to
        // 1 would be 5 to 1, which differs from both.
        for (auto [id, offsets, text] : {std::tuple{17, DaysBefore(5, 2), "Choose formwork"},
                                         std::tuple{18, DaysBefore(3, 1), "Order rebar"}}) {
            auto* point = new DecisionPoint<TimeSpan>(id, activity, offsets);
            point->TextRef() = SimpleString(text);
            activity->DecisionPointsRef().Append(point);
        }
        // The loop's local variable hides the member of the same name, so the member is still null
        // here; it now gets the first point in the list, id 17.
        point = *activity->DecisionPointsRef().begin();
        marker = std::make_unique<TemplateDecisionPointGraphic>(point);
    }
    void TearDown() override
    {
        TemplateEditDecisionPointDialog::Set({});
        frame.DestroyWindow();
        RunPendingMessages();
        // The history is emptied while the plan and its activity still exist, since its steps work
        // on their points.
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
        for (DecisionPoint<TimeSpan>* p : activity->DecisionPointsRef())
            p->IdRef() = 0;
    }
    // The marker's menu texts; the entry at the position is then run.
    std::vector<std::string> RunEntry(UINT position)
    {
        PopupMenuRegistry registry(&frame);
        PopupMenuClient client(&registry);
        ConfigurePopupMenu configure(&client);
        EXPECT_EQ(marker->Accept(&configure), 1);
        // Has to exist before the menu is shown, because it notes the entries as they appear. Its
        // answer picks neither entry; the command is run by id further down.
        menu_answer::MenuAnswer answer("Cancel");
        client.ShowOwned(POINT{10, 10});
        RunPendingMessages();
        // Ids count up from 3000 in menu order, so position 1 runs 3001, the remove entry.
        registry.RunCommand(3000 + position);
        std::vector<std::string> texts;
        for (const auto& shown : answer.shown)
            texts.push_back(shown.text + (shown.bold ? " (default)" : ""));
        return texts;
    }
    // Keeps the list's order, so comparing the result also checks where a point was put back.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (DecisionPoint<TimeSpan>* p : activity->DecisionPointsRef())
            texts.push_back(p->GetText());
        return texts;
    }

    // Declared before the plan, which is built with its address: members are constructed in the
    // order of declaration. The marker comes after the plan and is therefore destroyed before it.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TemplateHistory plan{&window, Range<TimeSpan>(TimeSpan(), model_fixture::Days(14))};
    Project<TimeSpan>* project = nullptr;
    ProjectActivity<TimeSpan>* activity = nullptr;
    DecisionPoint<TimeSpan>* point = nullptr;
    std::unique_ptr<TemplateDecisionPointGraphic> marker;
    CWnd frame;
    TemplateEvents events;
};

// A template has no dates: its marker is green, the same triangle as on the plan side.
TEST_F(TemplateDecisionPointMarkerTest, TheMarkerIsGreen)
{
    TemplateDecisionPointGraphic shown(point);
    CClientDC dc(&frame);
    // The noon of the period's first day 40 pixels from the left edge.
    dc.SetWindowOrg(RowMinutes(point->DecisionPeriod().From()) + 720 - 40, 0);
    shown.DrawSelf(dc);
    // GetPixel takes logical coordinates, so the origin goes back to zero before client positions
    // are read.
    dc.SetWindowOrg(0, 0);
    EXPECT_EQ(dc.GetPixel(38, 80), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(38, 98), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(38, 70), RGB(255, 255, 255)) << "nothing above the bar's bottom edge";
}

// The edit entry, first and default, and the double click each record one undo step with the
// template's events; the remove entry takes the point off, and Undo puts it back last.
TEST_F(TemplateDecisionPointMarkerTest, TheEntriesAndTheDoubleClickAreUndoSteps)
{
    // Plays the user's part in the dialog: it changes both range and text, and returns 1 to
    // accept. Assigning through the Offsets base replaces the range and leaves id and text alone.
    TemplateEditDecisionPointDialog::Set([](DecisionPoint<TimeSpan>* copy) {
        EXPECT_EQ(copy->GetId(), 17);
        static_cast<Offsets&>(*copy) = DaysBefore(4, 2);
        copy->TextRef() = SimpleString("Choose steel formwork");
        return 1;
    });
    EXPECT_EQ(RunEntry(0),
              (std::vector<std::string>{"Edit decisionPoint... (default)", "Remove decisionPoint"}));
    EXPECT_EQ(static_cast<const Offsets&>(*point), DaysBefore(4, 2));
    // An edit is announced as the marker being taken away and asked for again, followed by the
    // activity's change.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"remove", "add", "changed"}));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(static_cast<const Offsets&>(*point), DaysBefore(5, 2));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Choose formwork", "Order rebar"}));
    events.Take();

    DoRunDefaultPopupMenuCmd run;
    EXPECT_EQ(marker->Accept(&run), 1);
    run.TakeCommand()->Execute();
    EXPECT_STREQ(point->GetText(), "Choose steel formwork");
    // One step, not two: the menu's edit was undone before, so only the double click's edit counts
    // as done.
    EXPECT_EQ(GetUndoRegistry().Lookup(&plan)->DoneCount(), 1u);
    GetUndoRegistry().Undo(&plan);
    events.Take();

    RunEntry(1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Order rebar"});
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"remove", "changed"}));
    GetUndoRegistry().Undo(&plan);
    // The point was first and comes back second, since undo appends it instead of restoring its
    // old place.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Order rebar", "Choose formwork"}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"add", "changed"}));
}

// A template's points move and merge with the template's events, each one undo step of the
// template.
TEST_F(TemplateDecisionPointMarkerTest, TemplatePointsMoveAndMergeAsUndoSteps)
{
    DecisionPoint<TimeSpan>* other = activity->DecisionPointsRef().Back();
    // A positive distance moves the point further back from the activity: 5 + 2 = 7 and 2 + 2 = 4.
    DoCommand(new MoveDecisionPointCommand<TimeSpan>(point, 2));
    EXPECT_EQ(static_cast<const Offsets&>(*point), DaysBefore(7, 4));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"remove", "add", "changed"}));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(static_cast<const Offsets&>(*point), DaysBefore(5, 2));
    events.Take();

    // The first argument survives and takes over the text of the second, which leaves the list.
    DoCommand(new MergeDecisionPointCommand<TimeSpan>(other, point));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Order rebar\r\nChoose formwork"});
    // The survivor keeps its own range; it is not widened to cover the point merged into it.
    EXPECT_EQ(static_cast<const Offsets&>(*other), DaysBefore(3, 1));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"remove", "changed"}));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Order rebar", "Choose formwork"}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"add", "changed"}));
    EXPECT_EQ(GetUndoRegistry().Lookup(&plan)->DoneCount(), 0u);
}
} // namespace
