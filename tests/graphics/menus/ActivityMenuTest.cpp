/*
 * Opens the popup menu of a project activity's bar by simulated right presses and checks its
 * texts, its greyed and missing entries, and what a chosen entry does to the activity, the undo
 * history and the published events. The fixture puts the bar into a shown plan pane, and its Menu
 * method presses, picks an entry by text and returns what was shown. Dialogs are answered by
 * objects that must exist before the menu opens, because the dialog runs while Menu is still
 * working. Expected results are built from FullMenu and from State snapshots taken before and
 * after a command.
 */
#include "../AbsoluteDialogAnswer.h"
#include "../MenuAnswer.h"
#include "../PlanPaneFixture.h"
#include "DateFieldSteps.h"
#include "DialogScript.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "controls/PopupMenuCommand.h"
#include "controls/PopupMenuRegistry.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/CommandStack.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/ProgressRecord.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/InputDialog2.h"
#include "graphics/Decorator.h"
#include "graphics/absolute-constraints/PlanAddAbsoluteConstraintEvent.h"
#include "graphics/absolute-constraints/PlanRemoveAbsoluteConstraintEvent.h"
#include "graphics/activity-edits/EditProgressDialog.h"
#include "graphics/activity-edits/ProjectActivityNoteDialog.h"
#include "graphics/bars/IndicateProjectActivityEvent.h"
#include "graphics/decision-points/PlanAddDecisionPointEvent.h"
#include "graphics/decision-points/PlanEditDecisionPointDialog.h"
#include "graphics/decision-points/PlanRemoveDecisionPointEvent.h"
#include "graphics/extensions/ObjectExtensionCommandEvent.h"
#include "graphics/extensions/PlanMaterialEditorProtocol.h"
#include "graphics/extensions/RequestObjectExtensionEvent.h"
#include "graphics/gestures/RequestAssignOvertimeEvent.h"
#include "graphics/gestures/RequestSplitPlanProjectActivityEvent.h"
#include "graphics/menus/ShowGraphicPopupMenu.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace plan_pane;
using absolute_answer::AbsoluteDialogAnswer;
using absolute_answer::Shown;
using menu_answer::MenuAnswer;

// Tall enough for a press at 60 percent of the height, 120 * 60 / 100 = 72, to be aimed at the
// bar.
constexpr LONG RowHeight = 120;
using DayRange = Range<::Day<Time>>;

// The kinds of events the entries publish, in the order they came.
class EventLog : public EventSubscriber
{
public:
    // Subscribes to five event types; an event of another type leaves no trace in the log, so a
    // comparison says nothing about it.
    EventLog()
    {
        AddEntry(new TypedOnEventEntry<EventLog, PlanProjectActivityChangedEvent>(this, &EventLog::Changed));
        AddEntry(new TypedOnEventEntry<EventLog, PlanAddDecisionPointEvent>(this, &EventLog::AddPoint));
        AddEntry(new TypedOnEventEntry<EventLog, PlanRemoveDecisionPointEvent>(this, &EventLog::RemovePoint));
        AddEntry(
            new TypedOnEventEntry<EventLog, PlanAddAbsoluteConstraintEvent>(this, &EventLog::AddAbsolute));
        AddEntry(new TypedOnEventEntry<EventLog, PlanRemoveAbsoluteConstraintEvent>(
            this, &EventLog::RemoveAbsolute));
    }
    void Changed(PlanProjectActivityChangedEvent*) { names.push_back("changed"); }
    void AddPoint(PlanAddDecisionPointEvent*) { names.push_back("add point"); }
    void RemovePoint(PlanRemoveDecisionPointEvent*) { names.push_back("remove point"); }
    void AddAbsolute(PlanAddAbsoluteConstraintEvent*) { names.push_back("add absolute"); }
    void RemoveAbsolute(PlanRemoveAbsoluteConstraintEvent*) { names.push_back("remove absolute"); }
    // Hands over the names and leaves the log empty, so each comparison covers just the events
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

    std::vector<std::string> names;
};

// Stands in for the extension host: a plan material editor is loaded or not.
class ExtensionHost : public EventSubscriber
{
public:
    explicit ExtensionHost(bool loaded) : loaded_(loaded)
    {
        AddEntry(new TypedOnEventEntry<ExtensionHost, RequestObjectExtensionEvent>(this, &ExtensionHost::On));
    }
    // The answer travels back inside the event: a kind of 0 tells the asker that there is no
    // editor. With the editor loaded the kind stays as the asker set it.
    void On(RequestObjectExtensionEvent* event)
    {
        if (!loaded_) *event->GetKind() = 0;
    }

private:
    bool loaded_;
};

// A project "P1 Bridge" whose activity "Piles" covers two days of the first task, its bar drawn on
// tall rows; the menu is opened with a right press on the bar.
class ActivityMenuTest : public PlanPaneTest
{
protected:
    // The project is appended to the plan before the activity is added, and the activity exists
    // before the items are tied to it.
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        project->ShortTitleRef() = SimpleString("P1");
        project->TitleRef() = SimpleString("Bridge");
        activity = new ProjectActivity<Time>(project);
        activity->TitleRef() = SimpleString("Piles");
        project->AddActivity(activity);
        // Two separate items, days 1 to 2 and 2 to 3, instead of one long item, so that a test can
        // release the second and leave an activity of a single day.
        for (int day = 1; day < 3; ++day) {
            items.push_back(model.AddItem(0, Days(day, day + 1)));
            items.back()->SetProjectActivity(activity);
        }
    }
    // The scripted answer of the decision point dialog is static and may hold references to a
    // finished test's locals, so it is cleared here. The pane is null when a test never called
    // ShowBar; otherwise it lets go of the plan before the base class tears down.
    void TearDown() override
    {
        PlanEditDecisionPointDialog::Set({});
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
    }
    // Call this first in a test: it creates the pane that Menu, Registry and the mouse presses
    // work on. The bar is placed by hand in the first row's picture, then the pane is repainted so
    // that the bar is there before the first press.
    void ShowBar()
    {
        Show(false);
        pane->SetRowHeight(RowHeight);
        bar = new PlanProjectGraphic(activity);
        // The cast is unchecked and relies on the row's picture being a Decorator; the bar becomes
        // a child of the picture inside it.
        static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->AddChild(bar);
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    // The texts of the menu opened on the bar, separators empty, and the entry of the text chosen.
    std::vector<std::string> Menu(const QString& choose = "Cancel", std::vector<bool>* enabled = nullptr)
    {
        // Has to exist before the press, since it reads and answers the menu while that is open.
        // The default "Cancel" matches no entry of the bar's menu, so nothing is run.
        MenuAnswer answer(choose);
        const POINT point = At(0, 1, RowHeight * 60 / 100);
        Mouse(WM_RBUTTONDOWN, point);
        Mouse(WM_RBUTTONUP, point);
        // The menu and the command chosen from it are driven by queued messages; without this the
        // answer could still be empty when it is read below.
        RunPendingMessages();
        // One flag per shown line, separators included, so the indexes match those of the returned
        // texts.
        if (enabled) *enabled = answer.enabled;
        std::vector<std::string> texts;
        for (const auto& shown : answer.shown)
            texts.push_back(shown.text);
        return texts;
    }
    // The end day is exclusive: Window(3, 5) stands for days 3 and 4.
    DayRange Window(int from, int to) const { return DayRange(::Day<Time>(Day(from)), ::Day<Time>(Day(to))); }
    PopupMenuRegistry& Registry() { return pane->GetPopupMenuRegistry(); }
    // The number of steps that can be undone for this plan. The lookup result is dereferenced
    // directly, so the plan needs a history by then.
    std::size_t HistoryDepth() { return GetUndoRegistry().Lookup(model.Instance())->DoneCount(); }
    // A failed ASSERT leaves just this helper, not the calling test, whose state comparison then
    // still runs and reports as well.
    void UndoStep()
    {
        ASSERT_TRUE(GetUndoRegistry().CanUndo(model.Instance()));
        GetUndoRegistry().Undo(model.Instance());
    }
    void RedoStep()
    {
        ASSERT_TRUE(GetUndoRegistry().CanRedo(model.Instance()));
        GetUndoRegistry().Redo(model.Instance());
    }

    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    PlanProjectGraphic* bar = nullptr;
    std::vector<PanePlan::Item*> items;
    // Set once the items have employees, so that later cases of the same test do not staff them a
    // second time.
    bool staffed = false;
    EventLog events;
};

// The complete menu of an unfixed activity with hidden points, several days and a loaded
// extension. Tests change it by index: 9 is "Assign overtime", 12 "Set fixed", 15 "Show decision
// points", 18 "Split activity", and 20 and 21 are the separator and "Materials...". A new entry
// shifts these indexes and the command ids checked against them.
const std::vector<std::string> FullMenu{"Show assignments",
                                        "",
                                        "Title...",
                                        "Competence requirements...",
                                        "",
                                        "Remove single assignment...",
                                        "Remove all assignments",
                                        "",
                                        "Progress...",
                                        "Assign overtime",
                                        "",
                                        "Add absolute constraint...",
                                        "Set fixed",
                                        "Notes...",
                                        "",
                                        "Show decision points",
                                        "Create decision point...",
                                        "",
                                        "Split activity",
                                        "Delete activity",
                                        "",
                                        "Materials..."};

// Every position of the bar's menu under each of its conditions: the texts by the activity's
// state, the split entry only over several days, the materials pair only with an extension, and
// "Assign overtime" greyed while a requirement has no employee. The staffing and the one-day
// span, once reached, stay for the cases after them.
TEST_F(ActivityMenuTest, TheBarMenuHasItsPositionsAndConditionalGaps)
{
    struct Case {
        const char* name;
        bool loaded;
        bool fixed;
        bool pointsShown;
        bool staffed;
        bool singleDay;
    };
    // The order matters: staffing and the one-day span are never taken back, so cases that need
    // them must follow those that do not.
    const Case cases[] = {
        {"all", true, false, false, false, false},
        {"no extension", false, false, false, false, false},
        {"fixed", true, true, false, false, false},
        {"points shown", true, false, true, false, false},
        {"staffed", true, false, false, true, false},
        {"one day", true, false, false, true, true},
        {"one day, no extension", false, true, true, true, true},
    };
    ShowBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one case, so that a single host at a time answers the menu's question about
        // the extension.
        ExtensionHost host(c.loaded);
        activity->FixedRef() = c.fixed;
        // Toggling flips the state, so it is done only when the bar differs from what the case
        // wants; the bar keeps its state from one case to the next.
        if (bar->ShowsDecisionPoints() != int(c.pointsShown)) bar->ToggleDecisionPoints();
        if (c.staffed && !staffed) {
            for (auto* item : items)
                model.Staff(item, 0, 0, item->GetPeriod());
            staffed = true;
        }
        // Releasing the second item leaves day 1 alone. The test for two days keeps the second
        // one-day case from releasing the item again.
        if (c.singleDay && activity->GetDays() == 2) items[1]->ReleaseProjectActivity();
        std::vector<std::string> expected = FullMenu;
        if (c.fixed) expected[12] = "Release fixed";
        if (c.pointsShown) expected[15] = "Hide decision points";
        // Keeps indexes 0 to 19 and so cuts off the separator at 20 together with "Materials..."
        // at 21.
        if (!c.loaded) expected.resize(20);
        // Comes last because it moves up what follows index 18; the replacements at 12 and 15 and
        // the cut at 20 count on the full list. One day without an extension leaves 22 - 2 - 1 =
        // 19 lines.
        if (c.singleDay) expected.erase(expected.begin() + 18);

        std::vector<bool> enabled;
        EXPECT_EQ(Menu("Cancel", &enabled), expected);
        // An ASSERT, since the index 9 below is valid only when the flags match the lines.
        ASSERT_EQ(enabled.size(), expected.size());
        EXPECT_EQ(enabled[9], c.staffed) << "Assign overtime";
        // Every entry is filed under 3000 plus its position.
        EXPECT_STREQ(Registry().Find(3012)->GetText(), expected[12].c_str());
        EXPECT_STREQ(Registry().Find(3015)->GetText(), expected[15].c_str());
        // Ids do not close up over a missing entry: without "Split activity" the delete entry is
        // shown at index 18 but still answers to 3019.
        EXPECT_STREQ(Registry().Find(3019)->GetText(), "Delete activity");
        EXPECT_EQ(Registry().Find(3018) != nullptr, !c.singleDay);
        EXPECT_EQ(Registry().Find(3021) != nullptr, c.loaded);
    }
}

// What the entries change of the activity.
struct State {
    // Plain copies of the values, so a snapshot stays as it was while commands change the
    // activity.
    std::string title, site, notes;
    int fixed = 0;
    ProgressRecord progress;
    std::vector<std::string> points;
    // Tells an activity without a constraint from one with it; while false, window keeps its
    // default value.
    bool absolute = false;
    DayRange window;
    // A field added to State must be added here too, otherwise undo and redo are no longer checked
    // for it.
    bool operator==(const State& o) const
    {
        return title == o.title && site == o.site && notes == o.notes && fixed == o.fixed &&
               progress.from == o.progress.from && progress.to == o.progress.to &&
               progress.percent == o.progress.percent && progress.date == o.progress.date &&
               points == o.points && absolute == o.absolute && window == o.window;
    }
};

// Reads the activity through its accessors and keeps no pointer into it. Decision points are
// reduced to their texts in list order, so a point that undo replaces by an equal one still
// compares equal.
State Snap(ProjectActivity<Time>& activity)
{
    State state{activity.Title(), activity.Site(), activity.NotesRef().GetText().Chars()};
    state.fixed = activity.IsFixed();
    state.progress = activity.ProgressRef().EnteredProgress();
    for (DecisionPoint<Time>* point : activity.DecisionPointsRef())
        state.points.push_back(point->GetText());
    // The pointer is null while the activity has no constraint; otherwise just its range of days
    // is copied.
    if (AbsoluteConstraint<Time>* c = activity.GetAbsoluteConstraint()) {
        state.absolute = true;
        state.window = *c;
    }
    return state;
}

// Each entry that edits the activity does it through its dialog as one undo step: Undo gives back
// the state before, Redo the state after, each with the events the bars and views follow.
TEST_F(ActivityMenuTest, EachEntryRunsItsUndoableCommand)
{
    ShowBar();
    std::vector<std::string> seen;
    // Takes the place of the decision point dialog: it notes the text the point comes with, types
    // a new one and returns 1 for OK, where 0 means cancel. It refers to the local variable seen,
    // which is why TearDown removes it.
    PlanEditDecisionPointDialog::Set([&](DecisionPoint<Time>* point) {
        seen = {point->GetText()};
        point->TextRef() = SimpleString("Order piles");
        return 1;
    });

    // For each entry, dialog lists the texts its dialog shows on opening, and change turns the
    // snapshot before into the expected one after. doEvents holds for the first run and for the
    // redo, undoEvents for the undo.
    struct Case {
        const char* entry;
        std::vector<std::string> dialog;
        std::function<void(State&)> change;
        std::vector<std::string> doEvents, undoEvents;
    };
    const std::vector<std::string> changed{"changed"};
    // Each case ends with its redo, so the changes pile up and the order counts: the notes dialog
    // is expected with "Caissons" in its caption because the title case ran before it.
    const Case cases[] = {
        {"Title...",
         {"Projectactivity", "Title", "Site", "Piles", ""},
         [](State& s) {
             s.title = "Caissons";
             s.site = "North quay";
         },
         {},
         {}},
        {"Notes...",
         {"P1 Bridge.Caissons", ""},
         [](State& s) { s.notes = "Soil report due"; },
         changed,
         changed},
        {"Set fixed", {}, [](State& s) { s.fixed = 1; }, changed, changed},
        {"Progress...",
         {"empty"},
         [this](State& s) {
             s.progress.from = Day(1);
             // The dialog is given day 2 as the last day, while the record stores the exclusive
             // end, day 3.
             s.progress.to = Day(3);
             s.progress.percent = 40;
             s.progress.date = Day(2);
         },
         {},
         {}},
        {"Create decision point...",
         {""},
         [](State& s) { s.points = {"Order piles"}; },
         {"add point", "changed"},
         {"remove point", "changed"}},
        {"Add absolute constraint...",
         {"Absolute constraint", Shown(Day(3)), Shown(Day(3))},
         [this](State& s) {
             s.absolute = true;
             s.window = Window(3, 5);
         },
         {"add absolute"},
         {"remove absolute"}},
    };
    // Grows by one per case: undo and redo cancel out, so the step of each earlier case is still
    // counted.
    std::size_t depth = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        seen.clear();
        const State before = Snap(*activity);
        State after = before;
        c.change(after);
        // Drops what was logged before, such as events from building the fixture, so that the
        // first comparison sees this entry's events alone.
        events.Take();
        // The window of days 3 and 4, picked in the fields' calendars.
        std::unique_ptr<AbsoluteDialogAnswer> absolute;
        // Created just for the constraint entry and declared outside the if, so that it is still
        // alive when Menu opens the dialog further down.
        if (std::string(c.entry) == "Add absolute constraint...")
            absolute = std::make_unique<AbsoluteDialogAnswer>(
                std::vector<AbsoluteDialogAnswer::Step>{{Day(3), Day(4), IDOK}});
        // The notes typed over, and the progress of days 1 and 2 at 40 percent on day 2.
        std::unique_ptr<DialogScript> script;
        // The title and site typed over.
        if (std::string(c.entry) == "Title...")
            script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
                {"Projectactivity", [&](HWND dialog) {
                     const auto text = [dialog](int id) {
                         return DialogScript::Text(GetDlgItem(dialog, id));
                     };
                     // Read before the new texts are set, so seen holds what the dialog offered:
                     // caption, both labels, then both fields, in the order of the case's list.
                     seen = {DialogScript::Text(dialog), text(InputDialog2::FirstLabelId),
                             text(InputDialog2::SecondLabelId), text(InputDialog2::FirstTextId),
                             text(InputDialog2::SecondTextId)};
                     SetDlgItemText(dialog, InputDialog2::FirstTextId, "Caissons");
                     SetDlgItemText(dialog, InputDialog2::SecondTextId, "North quay");
                     DialogScript::Click(dialog, IDOK);
                 }}});
        if (std::string(c.entry) == "Notes...")
            script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
                {"P1 Bridge.Caissons", [&](HWND dialog) {
                     HWND edit = GetDlgItem(dialog, ProjectActivityNoteDialog::NoteId);
                     // The caption and the old notes are taken first; after SetWindowText the edit
                     // would show the new ones.
                     seen = {DialogScript::Text(dialog), DialogScript::Text(edit)};
                     SetWindowText(edit, "Soil report due");
                     DialogScript::Click(dialog, IDOK);
                 }}});
        if (std::string(c.entry) == "Progress...") {
            // The caption contains the current progress text, so it is put together here, before
            // the command changes the progress.
            const std::string progress = std::string("Edit progress for ") + activity->ProgressRef().Text();
            // Several steps with the same caption act on one dialog in turn: read the percent
            // field, pick three dates, then type the percentage and confirm. OK must come last,
            // since it closes the dialog the others work on.
            std::vector<DialogScript::Step> steps{
                {progress, [&](HWND dialog) {
                     const HWND percent = GetDlgItem(dialog, EditProgressDialog::ExpectedPercentId);
                     // Reduces the field to a word, so that an untouched field is told apart from
                     // the empty text that seen would need otherwise.
                     seen = {DialogScript::Text(percent).empty() ? "empty" : "preset"};
                 }}};
            date_steps::Pick(steps, progress, EditProgressDialog::DateId, Day(2));
            date_steps::Pick(steps, progress, EditProgressDialog::ExpectedBeginId, Day(1));
            date_steps::Pick(steps, progress, EditProgressDialog::ExpectedEndId, Day(2));
            steps.push_back({progress, [](HWND dialog) {
                                 SetWindowText(GetDlgItem(dialog, EditProgressDialog::ExpectedPercentId),
                                               "40");
                                 DialogScript::Click(dialog, IDOK);
                             }});
            script = std::make_unique<DialogScript>(steps);
        }
        // Opens the menu, runs the entry and lets its dialog be answered before returning; an
        // empty list means that no menu came up, and the rest would be pointless.
        ASSERT_FALSE(Menu(c.entry).empty());
        // The constraint dialog is answered by its own helper, which keeps the texts itself; they
        // are put into seen for the common comparison.
        if (absolute) seen = {absolute->caption, absolute->shownEarliest, absolute->shownLatest};
        EXPECT_EQ(seen, c.dialog);
        EXPECT_EQ(Snap(*activity), after);
        // Compares the order too: creating a decision point must announce the point before the
        // change of the activity, and the undo likewise.
        EXPECT_EQ(events.Take(), c.doEvents);
        EXPECT_EQ(HistoryDepth(), ++depth);
        UndoStep();
        EXPECT_EQ(Snap(*activity), before);
        EXPECT_EQ(events.Take(), c.undoEvents);
        // The redo must repeat the state and events of the first run. It also leaves the change in
        // place for the cases that follow.
        RedoStep();
        EXPECT_EQ(Snap(*activity), after);
        EXPECT_EQ(events.Take(), c.doEvents);
    }
    // The fixed state is left by the redo of "Set fixed", and "Create decision point..." has
    // switched the points on.
    EXPECT_EQ(Menu(), [] {
        auto texts = FullMenu;
        texts[12] = "Release fixed";
        texts[15] = "Hide decision points";
        return texts;
    }()) << "the fixed state and the shown points are those of the moment";

    // With a constraint there the entry edits it, and that edit is undoable too.
    AbsoluteConstraint<Time>* constraint = activity->GetAbsoluteConstraint();
    const State before = Snap(*activity);
    {
        // Day 8 is picked as the last allowed day and becomes the exclusive end 9 in the window
        // checked below.
        AbsoluteDialogAnswer answer({{Day(6), Day(8), IDOK}});
        Menu("Add absolute constraint...");
        EXPECT_EQ(answer.shownLatest, Shown(Day(4))) << "the last allowed day, not the window's end";
    }
    EXPECT_EQ(activity->GetAbsoluteConstraint(), constraint) << "the same constraint, edited";
    EXPECT_EQ(Snap(*activity).window, Window(6, 9));
    EXPECT_EQ(events.Take(), changed);
    EXPECT_EQ(HistoryDepth(), ++depth);
    // The window goes back to days 3 and 4 while the constraint itself remains, because this step
    // was an edit and not the adding.
    UndoStep();
    EXPECT_EQ(Snap(*activity), before);
}

// A cancelled dialog changes nothing and records nothing; "Create decision point..." still leaves
// the points shown.
TEST_F(ActivityMenuTest, CancelledDialogsChangeNothing)
{
    ShowBar();
    const State before = Snap(*activity);
    // 0 is the dialog's cancel, so the new point must be dropped again.
    PlanEditDecisionPointDialog::Set([](DecisionPoint<Time>*) { return 0; });
    for (const char* entry :
         {"Title...", "Notes...", "Progress...", "Create decision point...", "Add absolute constraint..."}) {
        SCOPED_TRACE(entry);
        AbsoluteDialogAnswer absolute({{Time(), Time(), IDCANCEL}});
        const auto cancel = [](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); };
        std::unique_ptr<DialogScript> script;
        // What was typed goes with the cancel.
        if (std::string(entry) == "Title...")
            script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
                {"Projectactivity", [](HWND dialog) {
                     SetDlgItemText(dialog, InputDialog2::FirstTextId, "Caissons");
                     DialogScript::Click(dialog, IDCANCEL);
                 }}});
        // The caption still says "Piles": the title typed and cancelled in the round before must
        // not have reached the activity.
        if (std::string(entry) == "Notes...")
            script =
                std::make_unique<DialogScript>(std::vector<DialogScript::Step>{{"P1 Bridge.Piles", cancel}});
        if (std::string(entry) == "Progress...")
            script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
                {std::string("Edit progress for ") + activity->ProgressRef().Text(), cancel}});
        Menu(entry);
        EXPECT_EQ(Snap(*activity), before);
        // Checked after each entry, so an empty step recorded by a cancelled dialog would be
        // noticed even though the state is unchanged.
        EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
    }
    // The points start hidden, as the menu's "Show decision points" tells, and were switched on
    // before the dialog was cancelled.
    EXPECT_EQ(bar->ShowsDecisionPoints(), 1);
    EXPECT_TRUE(events.Take().empty()) << "the activity has no points to show";
}

// Counts the events of one kind.
template <class E> class Count : public EventSubscriber
{
public:
    // Subscribes on construction, so n counts from the moment the counter is declared.
    Count() { AddEntry(new TypedOnEventEntry<Count, E>(this, &Count::On)); }
    void On(E*) { ++n; }
    int n = 0;
};

// The entries that hand over to the views, the duty plan, the extension host and the requirements
// dialog, and the double click that shows the assignments.
TEST_F(ActivityMenuTest, TheOtherEntriesTellWhoCarriesThemOut)
{
    ShowBar();
    // Without a loaded editor the menu would lack "Materials...", and choosing it below would do
    // nothing.
    ExtensionHost host(true);
    Count<IndicateProjectActivityEvent> indicate;
    Count<RequestSplitPlanProjectActivityEvent> split;
    Count<RequestAssignOvertimeEvent> overtime;
    Count<ObjectExtensionCommandEvent> materials;

    Menu("Show assignments");
    EXPECT_EQ(indicate.n, 1);
    Menu("Split activity");
    EXPECT_EQ(split.n, 1);
    Menu("Materials...");
    EXPECT_EQ(materials.n, 1);
    // The event carries the command, while the editor finds the activity in this shared protocol
    // object, which must be set by then.
    EXPECT_EQ(PlanMaterialEditorProtocol::Instance().GetActivity(), activity);
    Menu("Competence requirements...");
    // Being modeless, the dialog is still open when Menu returns and can be looked up by its
    // caption.
    HWND requirements = DialogScript::Shown("P1 Bridge - Piles competence requirements");
    ASSERT_NE(requirements, nullptr) << "the modeless requirements dialog of the activity";
    // Sent as a cancel command, so that the dialog is closed before the next menu is opened.
    SendMessage(requirements, WM_COMMAND, IDCANCEL, 0);
    // "Assign overtime" is greyed until each requirement has an employee, so the staffing has to
    // come before that entry is chosen.
    for (auto* item : items)
        model.Staff(item, 0, 0, item->GetPeriod());
    Menu("Assign overtime");
    EXPECT_EQ(overtime.n, 1);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance())) << "none of them is an undo step";

    // The same point as in Menu, so the double click lands where the right presses found the bar.
    Mouse(WM_LBUTTONDBLCLK, At(0, 1, RowHeight * 60 / 100));
    RunPendingMessages();
    EXPECT_EQ(indicate.n, 2) << "the double click shows the assignments";
}

// "Delete activity" takes the activity out of its project without asking; Undo brings it back.
TEST_F(ActivityMenuTest, DeleteActivityIsAnUndoStep)
{
    ShowBar();
    Menu("Delete activity");
    EXPECT_TRUE(project->GetActivities().IsEmpty());
    GetUndoRegistry().Undo(model.Instance());
    ASSERT_EQ(project->GetActivities().Count(), 1u);
    // Compares addresses: undo must return the same object, since items and bars may still point
    // to it.
    EXPECT_EQ(*project->GetActivities().begin(), activity);
}

// The bar of an Abe offers "Split activity" only while the Abe spans several days, and "Delete
// activity".
TEST_F(ActivityMenuTest, AnAbeBarOffersSplitAndDeleteAlone)
{
    ShowBar();
    // Declared before the bar that points to it, so it is destroyed after the bar.
    ProjectActivityAbe<Time> abe(activity, model.TaskRow(1));
    PlanProjectAbeGraphic abeBar(&abe);
    for (int days : {3, 1}) {
        SCOPED_TRACE(days);
        // The end is exclusive: 3 gives days 10 to 12, and 1 gives day 10 alone.
        abe.SetRange(DayRange(::Day<Time>(Day(10)), ::Day<Time>(Day(10 + days))));
        PopupMenuRegistry registry(&frame);
        MenuAnswer answer("Cancel");
        // Called directly with a registry of its own, because this bar is not part of the pane and
        // no mouse press could reach it.
        ShowGraphicPopupMenu(&abeBar, POINT{10, 10}, registry);
        RunPendingMessages();
        std::vector<std::string> texts;
        for (const auto& shown : answer.shown)
            texts.push_back(shown.text);
        EXPECT_EQ(texts, days > 1 ? (std::vector<std::string>{"Split activity", "Delete activity"})
                                  : (std::vector<std::string>{"Delete activity"}));
        // "Delete activity" keeps position 1, and with it the id 3001, even when it is the single
        // entry shown.
        EXPECT_NE(registry.Find(3001), nullptr);
    }
}
} // namespace
