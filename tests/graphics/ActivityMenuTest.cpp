/*
 * Opens the context menu of an activity's bar by a simulated right click and compares its texts,
 * its enabled entries and the entries found in the menu registry with what the activity's state
 * calls for. SetUp builds the model only; ShowBar must run before Menu, since the press needs a
 * painted bar to land on. An ExtensionHost answers the request for an object extension while the
 * menu is built, and a MenuAnswer picks the entry. The fixture also logs published events and
 * steps through the undo history, so that the effect of a chosen entry can be checked.
 */
#include "MenuAnswer.h"
#include "PlanPaneFixture.h"

#include "commands/PlanProjectActivityChangedEvent.h"
#include "controls/PopupMenuCommand.h"
#include "controls/PopupMenuRegistry.h"
#include "core/AbsoluteConstraint.h"
#include "core/DecisionPoint.h"
#include "core/EventBus.h"
#include "core/EventSubscriber.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/ProjectList.h"
#include "core/TypedOnEventEntry.h"
#include "dialogs/EditAbsoluteConstraintDialog.h"
#include "dialogs/EditProgressDialog.h"
#include "dialogs/InputDialog2.h"
#include "dialogs/PlanEditDecisionPointDialog.h"
#include "dialogs/ProjectActivityNoteDialog.h"
#include "graphics/Decorator.h"
#include "graphics/PlanAddAbsoluteConstraintEvent.h"
#include "graphics/PlanAddDecisionPointEvent.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/PlanRemoveAbsoluteConstraintEvent.h"
#include "graphics/PlanRemoveDecisionPointEvent.h"
#include "graphics/RequestObjectExtensionEvent.h"

#include <string>
#include <vector>

namespace
{
using namespace plan_pane;
using menu_answer::MenuAnswer;

// Menu presses at 60 percent of this height, 72 pixels below the row's top, so a change here moves
// the press too.
constexpr LONG RowHeight = 120;

// The kinds of events the entries publish, in the order they came.
class EventLog : public EventSubscriber
{
public:
    // Only event types with an entry here reach the log; a new kind needs both an entry and a
    // handler.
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
    // The handlers ignore what the event carries: the log proves kind and order, not which
    // activity or point was meant.
    void Changed(PlanProjectActivityChangedEvent*) { names.push_back("changed"); }
    void AddPoint(PlanAddDecisionPointEvent*) { names.push_back("add point"); }
    void RemovePoint(PlanRemoveDecisionPointEvent*) { names.push_back("remove point"); }
    void AddAbsolute(PlanAddAbsoluteConstraintEvent*) { names.push_back("add absolute"); }
    void RemoveAbsolute(PlanRemoveAbsoluteConstraintEvent*) { names.push_back("remove absolute"); }
    // Hands over the log and leaves it empty, so each call returns just what came since the one
    // before.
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
    void On(RequestObjectExtensionEvent* event)
    {
        // The reply goes back through the pointer in the event: zero means no extension and drops
        // the materials pair from the menu, while a loaded host leaves the kind as the sender set
        // it.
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
    // The base goes first because it prepares the model that the project is hung into. No window
    // is shown yet, so a test can still change the model before ShowBar.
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
        // Gives two one-day items, Days(1, 2) and Days(2, 3), so the activity spans two days and
        // can be split.
        for (int day = 1; day < 3; ++day) {
            items.push_back(model.AddItem(0, Days(day, day + 1)));
            items.back()->SetProjectActivity(activity);
        }
    }
    // The dialog answers are set through static functions and would outlive the test, so each is
    // emptied here. The plan is detached while the model still exists; a test that never showed a
    // pane has none to detach.
    void TearDown() override
    {
        ProjectActivityNoteDialog::Set({});
        EditProgressDialog::Set({});
        InputDialog2::Set({});
        EditAbsoluteConstraintDialog::Set({});
        PlanEditDecisionPointDialog::Set({});
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
    }
    void ShowBar()
    {
        Show(false);
        pane->SetRowHeight(RowHeight);
        bar = new PlanProjectGraphic(activity);
        // The cast is unchecked: it relies on the first row's picture being a Decorator, whose
        // inner graphic holds the bars.
        static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->AddChild(bar);
        pane->InvalidateRect(nullptr, TRUE);
        // Paints at once instead of waiting for the message loop, so the bar is drawn before the
        // first press.
        pane->UpdateWindow();
    }
    // The texts of the menu opened on the bar, separators empty, and the entry of the text chosen.
    std::vector<std::string> Menu(const QString& choose = "Cancel", std::vector<bool>* enabled = nullptr)
    {
        // Has to exist before the press, as it answers the menu while the messages are being
        // handled.
        MenuAnswer answer(choose);
        // Day 1 belongs to the first item, so the point stays on the bar even after the second
        // item has been released.
        const POINT point = At(0, 1, RowHeight * 60 / 100);
        Mouse(WM_RBUTTONDOWN, point);
        Mouse(WM_RBUTTONUP, point);
        RunPendingMessages();
        if (enabled) *enabled = answer.enabled;
        std::vector<std::string> texts;
        for (const auto& shown : answer.shown)
            texts.push_back(shown.text);
        return texts;
    }
    PopupMenuRegistry& Registry() { return pane->GetPopupMenuRegistry(); }
    // Counts the steps by undoing all of them and redoing as many: with two steps done, n reaches
    // 2 and two redos restore the model. Undo and Redo may publish events themselves, so take the
    // log before calling this.
    std::size_t HistoryDepth()
    {
        std::size_t n = 0;
        while (GetUndoRegistry().CanUndo(model.Instance())) {
            GetUndoRegistry().Undo(model.Instance());
            ++n;
        }
        for (std::size_t i = 0; i < n; ++i)
            GetUndoRegistry().Redo(model.Instance());
        return n;
    }
    // A failed assertion leaves only this helper, not the test that called it; the guard keeps
    // Undo from running on an empty history.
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
    // In day order: items[0] covers day 1 and items[1] day 2, which the one-day cases release.
    std::vector<PanePlan::Item*> items;
    // Set once the items have employees, so that later cases do not staff them a second time.
    bool staffed = false;
    // Created with the fixture, before SetUp runs, so events published while the model is built
    // are logged as well.
    EventLog events;
};

// The test addresses this list by index (9, 12, 15, 18 and the cut at 20), so an entry inserted or
// moved here shifts those numbers and the registry ids with them.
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
    // The order matters: a case with staffed or singleDay false cannot follow one where it is
    // true, because the loop never takes back either state.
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
        ExtensionHost host(c.loaded);
        activity->FixedRef() = c.fixed;
        // The bar offers only a toggle, so its state is compared first; toggling blindly would
        // carry the previous case's state over.
        if (bar->ShowsDecisionPoints() != int(c.pointsShown)) bar->ToggleDecisionPoints();
        if (c.staffed && !staffed) {
            for (auto* item : items)
                model.Staff(item, 0, 0, item->GetPeriod());
            staffed = true;
        }
        // Releasing the second item leaves one day. The check on two days makes the next one-day
        // case skip this.
        if (c.singleDay && activity->GetDays() == 2) items[1]->ReleaseProjectActivity();
        std::vector<std::string> expected = FullMenu;
        if (c.fixed) expected[12] = "Release fixed";
        if (c.pointsShown) expected[15] = "Hide decision points";
        // Cutting comes before erasing, as both use positions of the full list. In the last case
        // 22 entries become 20, losing the separator and "Materials...", then 19 without "Split
        // activity"; erasing first would leave the trailing separator in place.
        if (!c.loaded) expected.resize(20);
        if (c.singleDay) expected.erase(expected.begin() + 18);

        std::vector<bool> enabled;
        EXPECT_EQ(Menu("Cancel", &enabled), expected);
        // Separators count in both lists, so equal sizes make index 9 valid and keep it on "Assign
        // overtime"; the entries left out all lie behind it.
        ASSERT_EQ(enabled.size(), expected.size());
        EXPECT_EQ(enabled[9], c.staffed) << "Assign overtime";
        // Every entry is filed under 3000 plus its position.
        EXPECT_STREQ(Registry().Find(3012)->GetText(), expected[12].c_str());
        EXPECT_STREQ(Registry().Find(3015)->GetText(), expected[15].c_str());
        // Ids follow the full menu, not the visible one: "Delete activity" keeps 3019 even when
        // the split entry before it is absent.
        EXPECT_STREQ(Registry().Find(3019)->GetText(), "Delete activity");
        EXPECT_EQ(Registry().Find(3018) != nullptr, !c.singleDay);
        EXPECT_EQ(Registry().Find(3021) != nullptr, c.loaded);
    }
}
} // namespace
