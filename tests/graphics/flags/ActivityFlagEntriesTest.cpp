#include "../../core/ModelFixture.h"
#include "../MenuAnswer.h"
#include "DialogScript.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuCommand.h"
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
#include "dialogs/InputDialog2.h"
#include "graphics/activity-edits/EditActivityNotes.h"
#include "graphics/activity-edits/MenuDeleteNotesCommand.h"
#include "graphics/activity-edits/MenuRemoveFixedCommand.h"
#include "graphics/decision-points/MenuToggleShowDecisionPointsCommand.h"
#include "graphics/decision-points/PlanAddDecisionPointEvent.h"
#include "graphics/decision-points/PlanRemoveDecisionPointEvent.h"
#include "graphics/extensions/ObjectExtensionCommandEvent.h"
#include "graphics/extensions/RequestObjectExtensionEvent.h"
#include "graphics/extensions/TemplateMaterialEditorProtocol.h"
#include "graphics/menus/DoRunDefaultPopupMenuCmd.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using model_fixture::Date;

// Serves both fixtures: Time gives a plan with dates, TimeSpan a template with offsets. As an
// UndoClient its address is the key under which its steps are found.
template <class TimeT> struct HistoryPlan : model_fixture::ModelPlan<TimeT>, UndoClient {
    using model_fixture::ModelPlan<TimeT>::ModelPlan;
};

// The decision points of a plan, in the order their markers were asked for or taken away.
class PointLog : public EventSubscriber
{
public:
    PointLog()
    {
        AddEntry(new TypedOnEventEntry<PointLog, PlanAddDecisionPointEvent>(this, &PointLog::Add));
        AddEntry(new TypedOnEventEntry<PointLog, PlanRemoveDecisionPointEvent>(this, &PointLog::Remove));
        AddEntry(new TypedOnEventEntry<PointLog, PlanProjectActivityChangedEvent>(this, &PointLog::Changed));
    }
    void Add(PlanAddDecisionPointEvent* e)
    {
        // The text is copied when the event arrives, so the log does not depend on the point
        // afterwards.
        names.push_back(std::string("+") + e->GetDecisionPoint()->GetText());
    }
    void Remove(PlanRemoveDecisionPointEvent* e)
    {
        names.push_back(std::string("-") + e->GetDecisionPoint()->GetText());
    }
    void Changed(PlanProjectActivityChangedEvent*) { names.push_back("changed"); }
    std::vector<std::string> names;
};

// Stands in for the extension host: every object extension is loaded, or none; it keeps the
// extension runs it was asked for.
class ExtensionHost : public EventSubscriber
{
public:
    explicit ExtensionHost(bool loaded) : loaded_(loaded)
    {
        AddEntry(
            new TypedOnEventEntry<ExtensionHost, RequestObjectExtensionEvent>(this, &ExtensionHost::Ask));
        AddEntry(
            new TypedOnEventEntry<ExtensionHost, ObjectExtensionCommandEvent>(this, &ExtensionHost::Run));
    }
    void Ask(RequestObjectExtensionEvent* e)
    {
        // The event carries a pointer to the kind, and writing 0 there is the answer "not loaded".
        // Leaving the kind untouched means the extension is there.
        if (!loaded_) *e->GetKind() = 0;
    }
    // Keeps the kind with the id of the object the extension was run for, in the order of the
    // requests.
    void Run(ObjectExtensionCommandEvent* e) { runs.push_back({e->GetKind(), e->GetId()}); }
    std::vector<std::pair<int, int>> runs;

private:
    bool loaded_;
};

// A plan with a history and project "P1 Bridge" holding the activity "Piles".
class ActivityFlagEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUndoDepth(10);
        project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
        // Short title and title together form the display name "P1 Bridge" that the caption test
        // expects.
        project->ShortTitleRef() = SimpleString("P1");
        project->TitleRef() = SimpleString("Bridge");
        activity = new ProjectActivity<Time>(project);
        activity->TitleRef() = SimpleString("Piles");
        project->AddActivity(activity);
    }
    void TearDown() override
    {
        // The steps are dropped while the plan and its activity still exist, as they refer to
        // them.
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
    }
    // Counts steps that are done and not undone, so it falls again after an Undo.
    std::size_t Done() { return GetUndoRegistry().Lookup(&plan)->DoneCount(); }
    // Appends straight to the list, without a command, so it adds no undo step. Ownership is given
    // up by release() after the append; without it the point would be deleted on return while
    // still in the list.
    DecisionPoint<Time>* AddPoint(const char* text)
    {
        auto point = DecisionPoint<Time>::DecisionPointEmpty(activity);
        point->TextRef() = SimpleString(text);
        activity->DecisionPointsRef().Append(point.get());
        return point.release();
    }

    // Comes before the plan because the plan is constructed with its address.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    HistoryPlan<Time> plan{&window, Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18))};
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
};

// "Delete notes" empties the notes without asking and is always an undo step, also on notes that
// are empty already.
TEST_F(ActivityFlagEntriesTest, DeleteNotesIsAnUndoStepEvenOnEmptyNotes)
{
    for (const char* notes : {"Soil report\nfrom the lab", ""}) {
        SCOPED_TRACE(notes);
        activity->NotesRef().SetText(notes);
        // Taken anew in each round, so the check asks for exactly one more step whatever the
        // history holds.
        const std::size_t before = Done();
        // The menu command is a temporary and is gone after this statement, so the Undo below
        // rests on the recorded step alone.
        MenuDeleteNotesCommand(activity, 1).Execute();
        EXPECT_STREQ(activity->NotesRef().GetText().Chars(), "");
        EXPECT_EQ(Done(), before + 1);
        GetUndoRegistry().Undo(&plan);
        EXPECT_STREQ(activity->NotesRef().GetText().Chars(), notes);
    }
    EXPECT_STREQ(MenuDeleteNotesCommand(activity, 1).GetText(), "Delete notes");
    // The second argument is the entry's position: 3000 + 1 = 3001.
    EXPECT_EQ(MenuDeleteNotesCommand(activity, 1).GetId(), 3001u);
}

// "Remove fixed" releases the activity; its undo fixes it again and tells the bar.
TEST_F(ActivityFlagEntriesTest, UndoOfRemoveFixedFixesTheActivityAgain)
{
    // Set directly and before the log exists, so neither an undo step nor an event comes from the
    // preparation.
    activity->FixedRef() = 1;
    PointLog log;
    MenuRemoveFixedCommand(activity, 0).Execute();
    EXPECT_EQ(activity->IsFixed(), 0);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(activity->IsFixed(), 1);
    // One event comes from releasing the activity and one from the undo.
    EXPECT_EQ(log.names, (std::vector<std::string>{"changed", "changed"}));
}

// The toggle flips the bar's own flag, then asks for or takes away every point's marker in list
// order; it records nothing.
TEST_F(ActivityFlagEntriesTest, TheToggleShowsAndHidesEveryDecisionPoint)
{
    PlanProjectGraphic bar(activity);
    PointLog log;
    {
        // The caption names what the toggle will do next, so it is read before Execute turns the
        // flag on.
        MenuToggleShowDecisionPointsCommand<Time> toggle(&bar, 15);
        EXPECT_STREQ(toggle.GetText(), "Show decision points");
        toggle.Execute();
    }
    EXPECT_TRUE(log.names.empty()) << "no points, no events";
    EXPECT_STREQ(MenuToggleShowDecisionPointsCommand<Time>(&bar, 15).GetText(), "Hide decision points");
    // Turns the flag off again, so that the points below are added to a bar that hides them.
    MenuToggleShowDecisionPointsCommand<Time>(&bar, 15).Execute();
    EXPECT_EQ(bar.ShowsDecisionPoints(), 0);

    AddPoint("Order piles");
    AddPoint("Book crane");
    // The first toggle asks for both markers and the second takes them away. Both walk the list
    // from the front, so hiding does not reverse the order.
    MenuToggleShowDecisionPointsCommand<Time>(&bar, 15).Execute();
    MenuToggleShowDecisionPointsCommand<Time>(&bar, 15).Execute();
    EXPECT_EQ(log.names,
              (std::vector<std::string>{"+Order piles", "+Book crane", "-Order piles", "-Book crane"}));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
}

// The notes caption: the project's display name, and "." with the activity's title when it has
// one.
TEST_F(ActivityFlagEntriesTest, TheNotesCaptionNamesProjectAndActivity)
{
    struct Case {
        const char* shortTitle;
        const char* title;
        const char* caption;
    };
    // The cases leave out one part at a time: without an activity title the "." goes too, and
    // without a short title no space is left in front of "Bridge".
    for (const Case& c : {Case{"P1", "Piles", "P1 Bridge.Piles"}, Case{"P1", "", "P1 Bridge"},
                          Case{"", "Piles", "Bridge.Piles"}}) {
        project->ShortTitleRef() = SimpleString(c.shortTitle);
        activity->TitleRef() = SimpleString(c.title);
        EXPECT_STREQ(NotesCaption(*activity).Chars(), c.caption);
    }
}

// The template bar's menu: five entries without separators for a one-day activity, a separator
// and "Materials..." after them with a template material editor loaded; a double click opens the
// title dialog.
class TemplateMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUndoDepth(10);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 300, 200, nullptr, nullptr));
        project = new Project<TimeSpan>(&plan, &plan.projects);
        plan.projects.Append(project);
        project->TitleRef() = SimpleString("Bridge template");
        // Project id 31 and activity id 5 differ, so a mix-up of the two would show in the
        // extension run and in the material record.
        project->IdRef() = 31;
        activity = new ProjectActivity<TimeSpan>(project);
        activity->TitleRef() = SimpleString("Formwork");
        activity->IdRef() = 5;
        project->AddActivity(activity);
    }
    void TearDown() override
    {
        // The window goes first and its remaining messages are handled while the plan it worked on
        // is still there.
        frame.DestroyWindow();
        RunPendingMessages();
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    HistoryPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), model_fixture::Days(14))};
    Project<TimeSpan>* project = nullptr;
    ProjectActivity<TimeSpan>* activity = nullptr;
    CWnd frame;
};

TEST_F(TemplateMenuTest, ItsEntriesAndTheirIds)
{
    TemplateProjectGraphic bar(activity);
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        // Must be listening before AddMenuEntries, which asks whether the extension is loaded.
        // Host and registry are made anew in each round, so runs and ids do not carry over.
        ExtensionHost host(loaded);
        PopupMenuRegistry registry(&frame);
        PopupMenuClient client(&registry);
        bar.AddMenuEntries(client);
        // In place before the menu is shown, since it collects the entries' texts at that moment.
        menu_answer::MenuAnswer answer("Cancel");
        client.ShowOwned(POINT{10, 10});
        RunPendingMessages();
        std::vector<std::string> texts;
        for (const auto& shown : answer.shown)
            texts.push_back(shown.text);
        std::vector<std::string> expected{"Title...", "Show decision points", "Create decision point...",
                                          "Delete activity", "Competence requirements..."};
        // A separator is recorded as an empty text, so the materials add two items to the list.
        if (loaded) expected.insert(expected.end(), {"", "Materials..."});
        EXPECT_EQ(texts, expected);
        std::vector<UINT> ids;
        // Probes ten ids for those in use. Number 3003 stays free in both rounds, so an id does
        // not always equal 3000 plus the place in the menu. With the extension loaded, 3006 and
        // 3007 come on top for the separator and "Materials...".
        for (UINT id = 3000; id < 3010; ++id)
            if (registry.Find(id)) ids.push_back(id);
        EXPECT_EQ(ids, loaded ? (std::vector<UINT>{3000, 3001, 3002, 3004, 3005, 3006, 3007})
                              : (std::vector<UINT>{3000, 3001, 3002, 3004, 3005}));
        // The plain frame does not forward the chosen id: the entry is run as the host would.
        if (loaded) registry.RunCommand(3007);
        // The pair is kind 11 and the activity's id 5. Without the extension nothing was run, so
        // the list stays empty.
        EXPECT_EQ(host.runs, loaded ? (std::vector<std::pair<int, int>>{{11, 5}})
                                    : (std::vector<std::pair<int, int>>{}));
    }

    std::vector<std::string> asked;
    // Set up before the command runs, as the dialog is answered while Execute is still under way.
    // The handler reads the old title before overwriting it, then confirms with OK.
    DialogScript script({{"Projectactivity", [&](HWND dialog) {
                              asked = {DialogScript::Text(dialog),
                                       DialogScript::Text(GetDlgItem(dialog, InputDialog2::FirstTextId))};
                              SetDlgItemText(dialog, InputDialog2::FirstTextId, "Shuttering");
                              DialogScript::Click(dialog, IDOK);
                          }}});
    DoRunDefaultPopupMenuCmd run;
    EXPECT_EQ(bar.Accept(&run), 1);
    run.TakeCommand()->Execute();
    // Proves that the dialog did open; without it, a command that skipped the dialog would only
    // show up through the later checks.
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(asked, (std::vector<std::string>{"Projectactivity", "Formwork"}));
    EXPECT_STREQ(activity->Title(), "Shuttering");
    GetUndoRegistry().Undo(&plan);
    EXPECT_STREQ(activity->Title(), "Formwork");
}

// Pointed at an activity, the protocol object holds that activity's record alone; an untitled
// activity, or one titled " ", hands over its project's title.
TEST_F(TemplateMenuTest, TheMaterialRecordFollowsTheLastActivity)
{
    auto* second = new ProjectActivity<TimeSpan>(project);
    // A single space is not an empty string, so this covers the case where a title is present but
    // blank.
    second->TitleRef() = SimpleString(" ");
    second->IdRef() = 6;
    project->AddActivity(second);

    TemplateMaterialEditorProtocol* protocol = GetTemplateMaterialEditorProtocol(activity);
    EXPECT_EQ(protocol, &TemplateMaterialEditorProtocol::Instance());
    EXPECT_EQ(protocol->GetRecord().projectId, 31);
    EXPECT_EQ(protocol->GetRecord().activityId, 5);
    EXPECT_STREQ(protocol->GetRecord().title, "Formwork");

    // The result is not needed: the getter returns the one shared object, so the pointer from the
    // first call now shows the second activity's record.
    GetTemplateMaterialEditorProtocol(second);
    EXPECT_EQ(protocol->GetActivity(), second);
    EXPECT_EQ(protocol->GetRecord().activityId, 6);
    // Compares addresses, not characters: the record borrows the project's text and holds it only
    // as long as that title stays unchanged.
    EXPECT_EQ(protocol->GetRecord().title, project->Title().Chars()) << "the project's own text";
    // Start and end are 0 here, as a template's activity has no calendar dates to hand over.
    EXPECT_EQ(protocol->GetRecord().start, 0);
    EXPECT_EQ(protocol->GetRecord().end, 0);
    // Checked at compile time: the title takes the room of a pointer, which fits text that is
    // borrowed and not stored in the record.
    static_assert(sizeof(MaterialEditorRecord::title) == sizeof(void*));
}
} // namespace
