#include "../AbsoluteDialogAnswer.h"
#include "../MenuAnswer.h"
#include "../PlanPaneFixture.h"
#include "../TestGraphics.h"
#include "DialogScript.h"

#include "app/settings/ProjectOptions.h"
#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/CommandStack.h"
#include "core/framework/Dirty.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/FlagSpaceProvider.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "graphics/Decorator.h"
#include "graphics/absolute-constraints/AddAbsoluteConstraintGraphic.h"
#include "graphics/absolute-constraints/PlanAddAbsoluteConstraintEvent.h"
#include "graphics/absolute-constraints/PlanRemoveAbsoluteConstraintEvent.h"
#include "graphics/absolute-constraints/RemoveAbsoluteConstraintGraphic.h"
#include "graphics/activity-edits/ProjectActivityNoteDialog.h"
#include "graphics/decision-points/PlanAddDecisionPointEvent.h"
#include "graphics/decision-points/PlanRemoveDecisionPointEvent.h"
#include "graphics/flags/FlagVisitors.h"
#include "graphics/flags/PlanAllocationWarningFlagGraphic.h"
#include "graphics/flags/PlanConstraintViolatedFlagGraphic.h"
#include "graphics/flags/ProjectActivityMaterialFlagGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/gdi/Gdi.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace plan_pane;
using absolute_answer::AbsoluteDialogAnswer;
using absolute_answer::Shown;
using menu_answer::MenuAnswer;
using Entries = std::vector<menu_answer::Shown>;
using DayRange = Range<::Day<Time>>;

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF White = RGB(255, 255, 255);

// A row of flags 12 units high whose right end is at x = 100 and whose top is at y = 20.
class Area : public FlagSpaceProvider
{
public:
    RECT& GetFlagArea(RECT& area) override
    {
        area = RECT{40, 20, 100, 32};
        return area;
    }
};

// At twelve units the marker is 14 wide: its point stands at 100 - 14 + 8 = 94 on the bar's top
// edge, its base runs from 88 to 100 six units above it. The note flag stands left of it.
TEST(AbsoluteConstraintMarkerTest, StandsFirstInTheRowOnItsPointGreenInsideRedOutside)
{
    test_graphics::Canvas canvas(120, 40);
    Area area;
    ProjectList<Time> projects(nullptr);
    Project<Time> project(nullptr, &projects);
    ProjectActivity<Time> activity(&project);
    AbsoluteConstraint<Time> constraint(0, &activity, Time(), Time());
    PlanAbsoluteConstraintGraphic marker(&area, &constraint);
    PlanProjectActivityNoteFlagGraphic note(&area, &activity);
    EXPECT_EQ(marker.GetWidth(), 14);
    marker.Draw(canvas.dc);
    note.Draw(canvas.dc);
    const POINT expected[4] = {{94, 20}, {88, 14}, {100, 14}, {94, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(marker.GetTriangle()[i].x, expected[i].x) << i;
        EXPECT_EQ(marker.GetTriangle()[i].y, expected[i].y) << i;
    }
    EXPECT_EQ(canvas.At(94, 16), Green) << "an activity without days ends inside an empty window";
    EXPECT_EQ(canvas.At(94, 21), White) << "the point rests on the bar's edge";
    EXPECT_EQ(note.GetRect().left, 100 - 14 - 12 + 1) << "the note takes the next place";

    EXPECT_TRUE(marker.ContainsPoint(POINT{94, 16}));
    EXPECT_FALSE(marker.ContainsPoint(POINT{89, 19})) << "beside the point";
    EXPECT_FALSE(marker.IntersectsRect(RECT{0, 0, 120, 40})) << "no rubber band catches it";

    // An activity ending on day 3 of March, outside a window from 5 to 8 March.
    constraint.FromRef() = ::Day<Time>(model_fixture::Date(2024, 3, 5));
    constraint.ToRef() = ::Day<Time>(model_fixture::Date(2024, 3, 9));
    ASSERT_NE(constraint.DaysOutside(), 0);
    marker.Draw(canvas.dc);
    EXPECT_EQ(canvas.At(94, 16), Red);
}

// The events the commands behind the flags publish, in the order they came.
class EventLog : public EventSubscriber
{
public:
    EventLog()
    {
        AddEntry(new TypedOnEventEntry<EventLog, PlanProjectActivityChangedEvent>(this, &EventLog::Changed));
    }
    void Changed(PlanProjectActivityChangedEvent*) { names.push_back("changed"); }
    std::vector<std::string> Take() { return std::exchange(names, {}); }
    std::vector<std::string> names;
};

// The events the marker follows; with a bar, it changes the bar's flags as the activity view does.
class MarkerEvents : public EventSubscriber
{
public:
    MarkerEvents()
    {
        AddEntry(
            new TypedOnEventEntry<MarkerEvents, PlanAddAbsoluteConstraintEvent>(this, &MarkerEvents::Add));
        AddEntry(new TypedOnEventEntry<MarkerEvents, PlanRemoveAbsoluteConstraintEvent>(
            this, &MarkerEvents::Remove));
    }
    void Add(PlanAddAbsoluteConstraintEvent* event)
    {
        names.push_back("add");
        AddAbsoluteConstraintGraphic add(event->GetConstraint());
        if (row) row->AcceptAll(&add);
    }
    void Remove(PlanRemoveAbsoluteConstraintEvent* event)
    {
        names.push_back("remove");
        RemoveAbsoluteConstraintGraphic remove(event->GetConstraint());
        if (row) row->AcceptAll(&remove);
    }
    std::vector<std::string> names;
    Graphic* row = nullptr;
};

// "P1 Bridge" with the activity "Piles" on days 1 and 2 of the first task, its bar drawn on tall
// rows; the flags that need no model condition are off.
class FlagMenusTest : public PlanPaneTest
{
protected:
    static constexpr LONG RowHeight = 120;

    void SetUp() override
    {
        PlanPaneTest::SetUp();
        ProjectOptions& options = GetProjectOptions();
        saved[0] = options.GetAllocationWarning();
        saved[1] = options.GetNoteIndicator();
        saved[2] = options.GetLastActivityIndicator();
        saved[3] = options.GetAbsoluteConstraintIndicator();
        options.SetAllocationWarning(0);
        options.SetLastActivityIndicator(0);
        options.SetNoteIndicator(1);
        options.SetAbsoluteConstraintIndicator(1);
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        project->ShortTitleRef() = SimpleString("P1");
        project->TitleRef() = SimpleString("Bridge");
        activity = new ProjectActivity<Time>(project);
        activity->TitleRef() = SimpleString("Piles");
        project->AddActivity(activity);
        for (int day = 1; day < 3; ++day)
            model.AddItem(0, Days(day, day + 1))->SetProjectActivity(activity);
    }
    void TearDown() override
    {
        ProjectOptions& options = GetProjectOptions();
        options.SetAllocationWarning(saved[0]);
        options.SetNoteIndicator(saved[1]);
        options.SetLastActivityIndicator(saved[2]);
        options.SetAbsoluteConstraintIndicator(saved[3]);
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
    }
    void ShowBar()
    {
        Show(false);
        pane->SetRowHeight(RowHeight);
        bar = new PlanProjectGraphic(activity);
        static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->AddChild(bar);
        Draw();
    }
    void Draw()
    {
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    COLORREF Pixel(POINT p)
    {
        const HDC dc = GetDC(pane->m_hWnd);
        const COLORREF colour = GetPixel(dc, p.x, p.y);
        ReleaseDC(pane->m_hWnd, dc);
        return colour;
    }
    LONG Height() const
    {
        const RECT r = bar->GetBarRect();
        return r.bottom - r.top;
    }
    // Inside the marker's triangle, a quarter of the bar's height above its point.
    POINT OnMarker()
    {
        const RECT r = bar->GetBarRect();
        const LONG w = (14 * Height()) / 12;
        return POINT{r.right - w + (w * 7) / 12, r.top - Height() / 4};
    }
    // The middle of the square flag whose place ends the given number of flag heights from the
    // bar's right end.
    POINT OnFlag(int places)
    {
        const RECT r = bar->GetBarRect();
        return POINT{r.right - places * Height() + (5 * Height()) / 12, r.top - (5 * Height()) / 12};
    }
    // The entries of the menu a right press opens at the point; the entry of the text is chosen.
    Entries RightPress(POINT at, const QString& choose = "Cancel")
    {
        MenuAnswer answer(choose);
        Mouse(WM_RBUTTONDOWN, at);
        Mouse(WM_RBUTTONUP, at);
        RunPendingMessages();
        return answer.shown;
    }
    void DoubleClick(POINT at)
    {
        Mouse(WM_LBUTTONDBLCLK, at);
        RunPendingMessages();
    }
    std::size_t HistoryDepth() { return GetUndoRegistry().Lookup(model.Instance())->DoneCount(); }
    DayRange Window() const { return *activity->GetAbsoluteConstraint(); }
    // The modification flags from the constraint up through its project to the plan.
    std::vector<int> Flags() const
    {
        std::vector<int> flags;
        for (const Dirty* node = activity->GetAbsoluteConstraint(); node; node = node->GetNext())
            flags.push_back(node->IsDirty());
        return flags;
    }
    DayRange Window(int from, int to) const { return DayRange(::Day<Time>(Day(from)), ::Day<Time>(Day(to))); }

    int saved[4]{};
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    PlanProjectGraphic* bar = nullptr;
    EventLog events;
};

// The marker's menu edits the window through the dialog, its fields clicked and their dates typed
// into the date entry, as one undo step, and the marker turns red
// at the next paint once the activity ends outside it; OK without a change is a step too; a double
// click opens the same dialog.
TEST_F(FlagMenusTest, TheMarkerEditsItsWindowThroughTheDialog)
{
    // Days 1 to 10, stored with the day after as its end.
    activity->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(0, activity, Day(1), Day(11)));
    ShowBar();
    ASSERT_TRUE(HasAbsoluteConstraintFlag(bar));
    EXPECT_EQ(Pixel(OnMarker()), Green);
    EXPECT_EQ(RightPress(OnMarker()),
              (Entries{{"Edit absolute constraint...", true}, {"Remove absolute constraint", false}}));
    const std::vector<int> clean = Flags();
    ASSERT_GE(clean.size(), 3u) << "the constraint, its activity and up to the plan";

    {
        AbsoluteDialogAnswer answer({{Day(5), Day(8), IDOK}});
        RightPress(OnMarker(), "Edit absolute constraint...");
        ASSERT_TRUE(answer.opened);
        EXPECT_EQ(answer.caption, "Absolute constraint");
        EXPECT_EQ(answer.shownEarliest, Shown(Day(1)));
        EXPECT_EQ(answer.shownLatest, Shown(Day(10))) << "the last allowed day";
        EXPECT_EQ(answer.entries, (std::vector<std::string>{"5.3.2024", "14.3.2024"}))
            << "each field's entry opens on the day it shows";
        EXPECT_TRUE(answer.boxes.empty());
    }
    EXPECT_EQ(Window(), Window(5, 9));
    EXPECT_EQ(events.Take(), std::vector<std::string>{"changed"});
    EXPECT_EQ(HistoryDepth(), 1u);
    EXPECT_EQ(Flags(), std::vector<int>(clean.size(), 1));
    EXPECT_EQ(Pixel(OnMarker()), Green) << "not before the next paint";
    Draw();
    EXPECT_EQ(Pixel(OnMarker()), Red) << "the activity ends on day 2, before the window";

    GetUndoRegistry().Undo(model.Instance());
    EXPECT_EQ(Window(), Window(1, 11));
    EXPECT_EQ(Flags(), clean) << "undo leaves the plan as it was, unmodified";
    EXPECT_EQ(activity->IsDirty(), 0);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"changed"});
    Draw();
    EXPECT_EQ(Pixel(OnMarker()), Green);
    GetUndoRegistry().Redo(model.Instance());
    EXPECT_EQ(Window(), Window(5, 9));

    {
        AbsoluteDialogAnswer answer({{Time(), Time(), IDOK}});
        DoubleClick(OnMarker());
        EXPECT_TRUE(answer.opened);
        EXPECT_EQ(answer.shownLatest, Shown(Day(8)));
    }
    EXPECT_EQ(Window(), Window(5, 9));
    EXPECT_EQ(HistoryDepth(), 2u) << "OK without a change still records a step";
}

// A latest day before the earliest is refused at OK: the dialog says so and stays open, and Cancel
// then leaves the window as it was and records nothing.
TEST_F(FlagMenusTest, ALatestDayBeforeTheEarliestKeepsTheDialogOpen)
{
    activity->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(0, activity, Day(1), Day(11)));
    ShowBar();
    {
        AbsoluteDialogAnswer answer({{Day(6), Day(4), IDOK}, {Time(), Time(), IDCANCEL}});
        DoubleClick(OnMarker());
        ASSERT_TRUE(answer.opened);
        EXPECT_EQ(answer.boxes, std::vector<std::string>{"Latest must not be before Earliest."});
    }
    EXPECT_EQ(Window(), Window(1, 11));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
    EXPECT_TRUE(events.Take().empty());

    // The same day for both is a window of one day.
    {
        AbsoluteDialogAnswer answer({{Day(6), Day(6), IDOK}});
        DoubleClick(OnMarker());
        EXPECT_TRUE(answer.boxes.empty());
    }
    EXPECT_EQ(Window(), Window(6, 7));
}

// The dialog's Help button asks the application for topic 156 as a context help request.
TEST_F(FlagMenusTest, TheDialogsHelpButtonAsksForItsTopic)
{
    struct HelpApp : CWinApp {
        void WinHelp(DWORD_PTR data, UINT command) override { asked.emplace_back(data, command); }
        std::vector<std::pair<DWORD_PTR, UINT>> asked;
    } app;
    ASSERT_EQ(AfxGetApp(), &app);
    activity->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(0, activity, Day(1), Day(11)));
    ShowBar();
    {
        AbsoluteDialogAnswer answer(
            {{Time(), Time(), EditAbsoluteConstraintDialog::HelpId}, {Day(3), Day(4), IDCANCEL}});
        DoubleClick(OnMarker());
        EXPECT_TRUE(answer.opened);
    }
    EXPECT_EQ(app.asked, (std::vector<std::pair<DWORD_PTR, UINT>>{{156, 8}}));
    EXPECT_EQ(Window(), Window(1, 11)) << "Cancel leaves the window as it was";
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
}

// "Remove absolute constraint" takes the constraint off as one step, Undo puts the same one back
// and Redo takes it off again, each with the event the marker follows; the command frees the
// constraint when the history drops it while done.
TEST_F(FlagMenusTest, RemovingTheConstraintIsOneStepThatOwnsItWhileDone)
{
    MarkerEvents log;
    auto* stored = new AbsoluteConstraint<Time>(70, activity, Day(1), Day(11));
    activity->SetAbsoluteConstraint(stored);
    ShowBar();
    log.row = bar;
    RightPress(OnMarker(), "Remove absolute constraint");
    EXPECT_EQ(activity->GetAbsoluteConstraint(), nullptr);
    EXPECT_FALSE(HasAbsoluteConstraintFlag(bar));
    EXPECT_EQ(HistoryDepth(), 1u);
    EXPECT_EQ(activity->IsDirty(), 1);
    GetUndoRegistry().Undo(model.Instance());
    EXPECT_EQ(activity->GetAbsoluteConstraint(), stored);
    EXPECT_TRUE(HasAbsoluteConstraintFlag(bar));
    EXPECT_EQ(activity->IsDirty(), 0);
    GetUndoRegistry().Redo(model.Instance());
    EXPECT_EQ(activity->GetAbsoluteConstraint(), nullptr);
    EXPECT_FALSE(HasAbsoluteConstraintFlag(bar));
    EXPECT_EQ(log.names, (std::vector<std::string>{"remove", "add", "remove"}));

    IdList& deleted = model.plan.projects.GetDeletedAbsoluteConstraintIds();
    EXPECT_TRUE(deleted.empty());
    GetUndoRegistry().Clear(model.Instance());
    EXPECT_EQ(deleted, IdList{70}) << "freed with the command";
    // No marker is left on the freed constraint to paint.
    Draw();
    EXPECT_FALSE(HasAbsoluteConstraintFlag(bar));
}

// The allocation, constraint-violated and material flags only warn: a right press on one shows no
// menu at all.
TEST_F(FlagMenusTest, TheWarningFlagsShowNoMenu)
{
    ShowBar();
    bar->AddChild(new PlanAllocationWarningFlagGraphic(bar, activity));
    bar->AddChild(new PlanConstraintViolatedFlagGraphic(bar, activity));
    bar->AddChild(new ProjectActivityMaterialFlagGraphic(bar, activity));
    Draw();
    ASSERT_TRUE(HasAllocationWarningFlag(bar) && HasConstraintViolatedFlag(bar) && HasMaterialFlag(bar));
    // Places from the right by key: allocation (3), violated (4), material (7); the same places hold
    // the flags with menus in the next test.
    const struct {
        const char* flag;
        int place;
        Entries entries;
    } cases[] = {{"allocation", 1, {}}, {"violated", 2, {}}, {"material", 3, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(RightPress(OnFlag(c.place)), c.entries) << c.flag;
}

// The note, decision and fixed flags have menus of their own; right presses show them with the
// first entry bold, and the entries and double clicks run what they name.
TEST_F(FlagMenusTest, FlagsOfferTheirEntriesAndDefaults)
{
    activity->NotesRef().SetText("Soil report due");
    activity->FixedRef() = 1;
    // A decision window that passed long ago.
    activity->DecisionPointsRef().Append(
        new DecisionPoint<Time>(0, activity,
                                Range<::Day<TimeSpan>>(::Day<TimeSpan>(TimeSpan(3, 0, 0, 0)),
                                                       ::Day<TimeSpan>(TimeSpan(1, 0, 0, 0)))));
    ShowBar();
    ASSERT_TRUE(HasNoteFlag(bar) && HasDecisionWarningFlag(bar) && HasFixedFlag(bar));
    // Places from the right: note (key 2), decision (5), fixed (6).
    const POINT note = OnFlag(1), decision = OnFlag(2), fixed = OnFlag(3);
    struct Case {
        const char* flag;
        POINT at;
        Entries entries;
    };
    const Case cases[] = {
        {"note", note, {{"Edit...", true}, {"Delete notes", false}}},
        {"decision", decision, {{"Show decision points", true}}},
        {"fixed", fixed, {{"Remove fixed", true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RightPress(c.at), c.entries) << c.flag;

    // Each entry is one undo step; Undo brings the flag back at the next paint.
    RightPress(note, "Delete notes");
    EXPECT_FALSE(activity->HasNotes());
    EXPECT_EQ(events.Take(), std::vector<std::string>{"changed"});
    GetUndoRegistry().Undo(model.Instance());
    EXPECT_TRUE(activity->HasNotes());
    RightPress(fixed, "Remove fixed");
    EXPECT_EQ(activity->FixedRef(), 0);
    Draw();
    EXPECT_FALSE(HasFixedFlag(bar));
    GetUndoRegistry().Undo(model.Instance());
    Draw();
    EXPECT_TRUE(HasFixedFlag(bar));
    events.Take();

    // The toggle is the bar's own state: no step.
    RightPress(decision, "Show decision points");
    EXPECT_EQ(bar->ShowsDecisionPoints(), 1);
    EXPECT_EQ(RightPress(decision), (Entries{{"Hide decision points", true}}));
    DoubleClick(decision);
    EXPECT_EQ(bar->ShowsDecisionPoints(), 0) << "the double click runs the same entry";

    // A double click on the note opens its editor; on the fixed flag it does nothing.
    {
        DialogScript script(
            {{"P1 Bridge.Piles", [](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }}});
        DoubleClick(note);
        EXPECT_TRUE(script.Finished()) << "the notes dialog of the activity opened";
    }
    const std::size_t depth = HistoryDepth();
    DoubleClick(fixed);
    EXPECT_EQ(activity->FixedRef(), 1);
    EXPECT_EQ(HistoryDepth(), depth);
    EXPECT_TRUE(events.Take().empty());
}
} // namespace
