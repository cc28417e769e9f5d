#include "../../core/plan/PlanInvariants.h"
#include "PlanPanesFixture.h"
#include "TwoActivityTemplate.h"
#include "random/ViewInvariants.h"

#include "app/ProjectSelectedEvent.h"
#include "app/ResolutionManager.h"
#include "app/SaveProjectAsTemplate.h"
#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "app/shell/CommandIds.h"
#include "commands/activities/AddProjectActivityAbeCommand.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/plan-items/MovePlanItemCommand.h"
#include "commands/plan-items/ResizePlanItemExCommand.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "controls/CursorToolTip.h"
#include "core/catalogues/TaskType.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/StatusBarFeedBackEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/CommandStack.h"
#include "core/framework/KeyStateClient.h"
#include "core/framework/UndoRegistry.h"
#include "core/framework/VirtualKeyCode.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/MaterialRecord.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/SpecialDayManager.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/PlanViewDropTarget.h"
#include "graphics/Decorator.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/gestures/DutyModeManager.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "interaction/bars/SelectDragScenario.h"
#include "interaction/gestures/CanNotMoveScenario.h"
#include "interaction/project-drag/DragProjectActivityDropTargetImpl.h"
#include "interaction/project-drag/DragProjectActivityScenario.h"
#include "interaction/project-drag/DragProjectDropTargetImpl.h"
#include "interaction/project-drag/DragProjectScenario.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadi.h"
#include "interaction/project-drag/DropTemplateProjectBehaviour.h"
#include "interaction/project-drag/PeekInfo.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/TogglePertModeEvent.h"
#include "views/planview/ToggleProjectModeEvent.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"
#include "views/templates/TemplateFrameWindowClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The task row picture inside the row's entry of the view's picture.
PlanActivityPicture* TaskPicture(PlanItemRep* rep)
{
    auto* entry = dynamic_cast<Decorator*>(rep->GetPicture());
    return entry ? dynamic_cast<PlanActivityPicture*>(entry->GetInner()) : nullptr;
}

// The March days of the activity's plan items.
std::vector<int> DaysOf(const ProjectActivity<Time>& activity)
{
    std::vector<int> days;
    for (const auto& entry : activity.PlanItemsRef())
        days.push_back(entry.second->GetPeriod().From().Day());
    return days;
}

// The first template project bar, plain or hatched, of a picture that begins on the template's day.
class FindTemplateBar : public Visitor
{
public:
    explicit FindTemplateBar(int day) : day_(day) {}
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override
    {
        Take(bar, *bar->GetActivity());
        return 0;
    }
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override
    {
        Take(bar, *bar->GetAbe());
        return 0;
    }
    ProjectGraphicBase* found = nullptr;

private:
    void Take(ProjectGraphicBase* bar, const ProjectActivity<TimeSpan>& activity)
    {
        if (!found && activity.GetDayRange().From().AsTimeSpan().Days() == day_) found = bar;
    }

    int day_;
};

// Whether the picture shows a hatched bar for the Abe.
class FindPlanAbeBar : public Visitor
{
public:
    explicit FindPlanAbeBar(const ProjectActivityAbe<Time>* abe) : abe_(abe) {}
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override
    {
        if (bar->GetAbe() == abe_) found = true;
        return 0;
    }
    bool found = false;

private:
    const ProjectActivityAbe<Time>* abe_;
};

// The stored plan of two weeks from Monday 4 March 2024 opened again, at one day a column, weekends
// off, both weeks in sight. The project "Harbour" gets its activities drawn on the first task row,
// whose own item lies on the 4th.
class ProjectDragOnPlanTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        // The teams ask for no competence: every task row takes every activity.
        threshold_ = GetProjectOptions().GetMatchingThreshold();
        GetProjectOptions().SetMatchingThreshold(0);
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previous_ = resolutions.GetCurrent();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        StoreAndReopenPlan();
        GetDutyModeManager();
        RECT cells{};
        Pane().GetCellAreaRect(cells);
        Pane().SetFirstColumn(0);
        width_ = Pane().GetColumnWidth();
        Pane().SetColumnWidth((cells.right - cells.left) / 15);
        // Rows as high as the pane keeps them from other plans would leave no room under the last.
        height_ = Activities()->GetRowHeight();
        Activities()->SetRowHeight(40);
        RunPendingMessages();
        ActualPlan& plan = *GetActualPlan();
        project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().AssignChars("Harbour");
        plan.GetProjectList().Append(project);
        gridRow = FindTaskRow();
        ASSERT_GT(gridRow, 0);
        row = TaskPicture(reinterpret_cast<PlanItemRep*>(Pane().GetRowData(gridRow)))->GetRow();
    }
    void TearDown() override
    {
        if (templateWindow_ && IsWindow(templateWindow_)) ::DestroyWindow(templateWindow_);
        GetProjectOptions().SetMatchingThreshold(threshold_);
        // A hover tooltip the last release left over a bar goes with the test, not at exit.
        HideCursorToolTip();
        RunPendingMessages();
        ResetKeyStates();
        Pane().SetColumnWidth(width_);
        Activities()->SetRowHeight(height_);
        ResolutionManager::Instance().SetResolution(previous_);
        PlanPanesTest::TearDown();
    }

    IPlanView& Pane() const { return *Activities(); }
    HWND PaneWindow() const { return Activities()->m_hWnd; }

    int FindTaskRow()
    {
        RECT cells{};
        Pane().GetCellAreaRect(cells);
        for (int y = cells.top + 1; y < cells.bottom; y += 4) {
            POINT point{cells.left + 2, y};
            const int found = Pane().ClientToRow(point);
            auto* rep = found > 0 ? reinterpret_cast<PlanItemRep*>(Pane().GetRowData(found)) : nullptr;
            if (rep && TaskPicture(rep)) return found;
        }
        return 0;
    }
    // The client point at noon of the March day, dx pixels further, at y of the first task row.
    POINT At(int day, int y = 60, int dx = 0)
    {
        POINT point{Date(2024, 3, day, 12).ToMinutes(), y};
        {
            MappedWindowDC dc(Pane().CreateItemDCSetup(gridRow), Pane().GetWindow());
            dc->LPtoDP(&point);
        }
        EXPECT_TRUE(Pane().RowToClient(gridRow, point));
        point.x += dx;
        return point;
    }
    // A new activity of the project drawn in PERT mode from noon of one day to noon of another.
    ProjectActivity<Time>* DrawActivity(int firstDay, int lastDay)
    {
        PublishEvent(new ProjectSelectedEvent(project));
        PublishEvent(new TogglePertModeEvent);
        RunPendingMessages();
        const POINT from = At(firstDay, 50);
        const POINT to = At(lastDay, 50);
        SimulateMouse(PaneWindow(), WM_LBUTTONDOWN, from);
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{from.x + 2, from.y});
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, to);
        SimulateMouse(PaneWindow(), WM_LBUTTONUP, to);
        RunPendingMessages();
        PublishEvent(new TogglePertModeEvent);
        PublishEvent(new ProjectSelectedEvent(nullptr));
        RunPendingMessages();
        return project->GetActivities().Count() ? project->GetActivities().Back() : nullptr;
    }
    // Presses on a bar, moves to the point and releases there; the keys are held meanwhile.
    void Drag(POINT from, POINT to, bool tab, bool shift = false, bool control = false)
    {
        RecordKeyState(VK_TAB, tab);
        RecordKeyState(VK_SHIFT, shift);
        RecordKeyState(VK_CONTROL, control);
        SimulateMouse(PaneWindow(), WM_LBUTTONDOWN, from, shift, control);
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{from.x + 3, from.y}, shift, control);
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{to.x - 1, to.y}, shift, control);
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, to, shift, control);
        SimulateMouse(PaneWindow(), WM_LBUTTONUP, to, shift, control);
        RunPendingMessages();
        ResetKeyStates();
    }
    std::size_t Steps() { return GetUndoRegistry().Lookup(GetActualPlan())->DoneCount(); }
    // A TAB drag of the activity from day 8 towards day 13, with the interruption sent while the
    // cursor is just short of the end, then the release there.
    void InterruptedActivityDrag(const std::function<void()>& interrupt)
    {
        RecordKeyState(VK_TAB, true);
        const POINT to = At(13);
        SimulateMouse(PaneWindow(), WM_LBUTTONDOWN, At(8));
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, At(8, 60, 3));
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{to.x - 1, to.y});
        interrupt();
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, to);
        SimulateMouse(PaneWindow(), WM_LBUTTONUP, to);
        RunPendingMessages();
        ResetKeyStates();
    }
    // The drag left the activity where it was, added no step, and the pane takes drags again.
    void ExpectNothingDropped(ProjectActivity<Time>& activity, std::size_t steps)
    {
        EXPECT_EQ(DaysOf(activity), (std::vector<int>{6, 7, 8, 11, 12}));
        EXPECT_TRUE(InRow(activity));
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(DropTargetRegistry::Instance().Find(PaneWindow()), &Activities()->GetDropTarget());
        EXPECT_EQ(GetCapture(), nullptr);
    }
    void Undo()
    {
        frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
        RunPendingMessages();
    }
    void Redo()
    {
        frame->SendMessage(WM_COMMAND, ID_EDIT_REDO, 0);
        RunPendingMessages();
    }
    // Every plan item of the activity is filed in its row under its start.
    static bool InRow(ProjectActivity<Time>& activity)
    {
        for (const auto& entry : activity.PlanItemsRef())
            if (activity.GetRow()->Find(entry.second->GetPeriod().From()) != entry.second) return false;
        return true;
    }
    // The pane holds a bar of the item.
    bool ShowsBarOf(const PlanItem<Task, Resource, Time>* item)
    {
        struct Find : Visitor {
            const PlanItem<Task, Resource, Time>* item;
            bool found = false;
            int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override
            {
                found = found || bar->GetItem() == item;
                return 0;
            }
        } find;
        find.item = item;
        Pane().GetPicture()->AcceptAll(&find);
        return find.found;
    }
    // A point of the view's client area in the feedback window's coordinates.
    POINT InCells(POINT client)
    {
        RECT cells{};
        Pane().GetCellAreaRect(cells);
        return POINT{client.x - cells.left, client.y - cells.top};
    }

    // A client point of the cell area under the last row.
    POINT BelowTheRows()
    {
        RECT cells{};
        Pane().GetCellAreaRect(cells);
        for (LONG y = cells.bottom - 2; y > cells.top; y -= 2) {
            POINT point{cells.left + 20, y};
            POINT probe = point;
            if (Pane().ClientToRow(probe) <= 0) return point;
        }
        ADD_FAILURE() << "the rows fill the cell area";
        return POINT{cells.left + 20, cells.bottom - 2};
    }

    // The task row shown next under the first one.
    PlanSchemaRow<Task, Resource, Time>* NextTaskRow()
    {
        RECT cells{};
        Pane().GetCellAreaRect(cells);
        for (int y = cells.top + 1; y < cells.bottom; y += 4) {
            POINT point{cells.left + 2, y};
            const int found = Pane().ClientToRow(point);
            auto* rep = found > 0 ? reinterpret_cast<PlanItemRep*>(Pane().GetRowData(found)) : nullptr;
            PlanActivityPicture* picture = rep ? TaskPicture(rep) : nullptr;
            if (picture && picture->GetRow() != row) return picture->GetRow();
        }
        return nullptr;
    }

    // A stored template of two weeks on one Carpenters task: A on its first two days, B on its fourth
    // and fifth, as bars or as an Abe of those two working days, B one working day after A.
    // Answers the header; A's id goes to the first id.
    ProjectTemplateID StoreTemplate(const char* title, bool abe, int& firstId)
    {
        bool saved = false;
        ProjectTemplateID header = StoreTwoActivityTemplate(title, teams[0], abe, &firstId, &saved);
        EXPECT_TRUE(saved) << title;
        return header;
    }
    // "Quay": B on bars, A with one material.
    ProjectTemplateID StoreQuay()
    {
        int first = 0;
        ProjectTemplateID header = StoreTemplate("Quay", false, first);
        RunSql("INSERT INTO TemplateProjectActivityMaterial VALUES (1, " + std::to_string(first) +
               ", 3, 'X1', 'Beams', 'm', '12', 0)");
        return header;
    }
    // "Jetty": B an Abe.
    ProjectTemplateID StoreJetty()
    {
        int first = 0;
        return StoreTemplate("Jetty", true, first);
    }
    // The Abe "B" of the plan project, the one of the given id when that is not 0.
    static ProjectActivityAbe<Time>* AbeOf(Project<Time>& owner, int id = 0)
    {
        for (ProjectActivity<Time>* activity : owner.GetActivities()) {
            auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(activity);
            if (abe && std::string(abe->Title()) == "B" && (id == 0 || abe->GetId() == id)) return abe;
        }
        return nullptr;
    }
    // Opens the template's window away from the activity pane.
    ProjectTemplateFrameWindow* OpenTemplate(const ProjectTemplateID& header)
    {
        RegisterProjectTemplateWindowClass();
        RegisterProjectTemplateFrameWindowClass(GetModuleHandle(nullptr));
        ProjectTemplateFrameWindow* opened = OpenProjectTemplateWindow(header);
        if (!opened) return nullptr;
        templateWindow_ = opened->m_hWnd;
        RECT pane{};
        ::GetWindowRect(PaneWindow(), &pane);
        // Tall enough for its bars whatever row heights earlier windows left.
        ::SetWindowPos(opened->m_hWnd, nullptr, pane.right + 10, pane.top, 600, 540, SWP_NOZORDER);
        // Rows and columns of the size a fresh window has, whatever earlier windows left.
        opened->GetView()->SetRowHeight(37);
        opened->GetView()->SetColumnWidth(125);
        RunPendingMessages();
        opened->GetView()->UpdateWindow();
        return opened;
    }
    // Presses on the template bar's first day, carries it over the pane and lets it go at the point,
    // CTRL held when asked; the interruption runs while the cursor is over the pane, just short of
    // the point.
    void DropTemplateBar(ProjectTemplateFrameWindow* opened, int templateDay, POINT at, bool control = false,
                         const std::function<void()>& interrupt = {})
    {
        ProjectTemplateWindow* view = opened->GetView();
        FindTemplateBar find(templateDay);
        view->GetPicture()->AcceptAll(&find);
        ASSERT_NE(find.found, nullptr);
        const RECT bar = find.found->GetBarRect();
        const POINT press{bar.left + (bar.right - bar.left) / 4, bar.bottom - 2};
        RecordKeyState(VK_CONTROL, control);
        SimulateMouse(view->m_hWnd, WM_LBUTTONDOWN, press, false, control);
        SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{press.x + 3, press.y}, false, control);
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{at.x - 1, at.y}, false, control);
        if (interrupt) interrupt();
        SimulateMouse(PaneWindow(), WM_MOUSEMOVE, at, false, control);
        SimulateMouse(PaneWindow(), WM_LBUTTONUP, at, false, control);
        RunPendingMessages();
        ResetKeyStates();
    }
    // Harbour's A on Monday 11 and Tuesday 12 and B on Thursday 14 and Friday 15, B one working day
    // after A.
    void DrawLinkedPair(ProjectActivity<Time>*& a, ProjectActivity<Time>*& b)
    {
        a = DrawActivity(11, 12);
        b = DrawActivity(14, 15);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, a, b, 1, 1));
    }
    Project<Time>* ProjectTitled(const char* title)
    {
        for (auto* candidate : GetActualPlan()->GetProjectList())
            if (std::string(candidate->Title().Chars()) == title) return candidate;
        return nullptr;
    }

    Project<Time>* project = nullptr;
    int gridRow = 0;
    PlanSchemaRow<Task, Resource, Time>* row = nullptr;

private:
    HWND templateWindow_ = nullptr;
    int threshold_ = 0;
    Resolution* previous_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Five working days from Wednesday 6 to Tuesday 12, grabbed on the third (Friday 8): two days
// before the grabbed one, three from it on.
TEST_F(ProjectDragOnPlanTest, AnActivityDraggedWithTabKeepsItsWorkingDaysAroundTheGrabbedDay)
{
    ProjectActivity<Time>* activity = DrawActivity(6, 12);
    ASSERT_NE(activity, nullptr);
    ASSERT_EQ(DaysOf(*activity), (std::vector<int>{6, 7, 8, 11, 12}));
    const struct {
        const char* name;
        int day;
        int dx;
        bool shift;
        std::vector<int> days;
    } cases[] = {
        {"just after noon of Sunday is Monday", 10, 3, false, {7, 8, 11, 12, 13}},
        {"SHIFT counts the weekend", 10, 3, true, {9, 10, 11, 12, 13}},
        {"just before noon of Tuesday is Tuesday", 12, -3, false, {8, 11, 12, 13, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t steps = Steps();
        Drag(At(8), At(c.day, 60, c.dx), true, c.shift);
        EXPECT_EQ(DaysOf(*activity), c.days);
        EXPECT_TRUE(InRow(*activity));
        EXPECT_EQ(Steps(), steps + 1);
        Undo();
        EXPECT_EQ(DaysOf(*activity), (std::vector<int>{6, 7, 8, 11, 12}));
        EXPECT_TRUE(InRow(*activity));
    }
    // The view takes drags of other kinds again afterwards.
    EXPECT_EQ(DropTargetRegistry::Instance().Find(PaneWindow()), &Activities()->GetDropTarget());
}

TEST_F(ProjectDragOnPlanTest, EscapeDuringAnActivityDragLeavesEverythingAsItWas)
{
    ProjectActivity<Time>* activity = DrawActivity(6, 12);
    ASSERT_NE(activity, nullptr);
    const std::size_t steps = Steps();
    InterruptedActivityDrag([this] {
        SimulateKey(PaneWindow(), VK_ESCAPE, true);
        SimulateKey(PaneWindow(), VK_ESCAPE, false);
    });
    ExpectNothingDropped(*activity, steps);
}

// Stands for whatever rebuilds the pane while a drag runs (a resolution change, an allocation, an
// undone task change): F9 in the pane asks for a rebuild.
class RebuildOnF9 : public KeyStateClient
{
public:
    struct F9 : VirtualKeyCode {
        int KeyCode() const override { return VK_F9; }
    };
    explicit RebuildOnF9(IPlanView& pane) : KeyStateClient(F9()), pane_(pane) {}
    void KeyDown() override { pane_.Refresh(); }
    void KeyUp() override {}

private:
    IPlanView& pane_;
};

// Runs the action when the key goes down, inside whatever loop the pane's messages run in.
class OnKey : public KeyStateClient
{
public:
    struct Key : VirtualKeyCode {
        explicit Key(int code) : code(code) {}
        int KeyCode() const override { return code; }
        int code;
    };
    OnKey(int code, std::function<void()> action) : KeyStateClient(Key(code)), action_(std::move(action)) {}
    void KeyDown() override { action_(); }
    void KeyUp() override {}

private:
    std::function<void()> action_;
};

// The texts the status bar was given, in order: a later hint overwrites the pane's text.
class FeedbackLog : public EventSubscriber
{
public:
    FeedbackLog() { AddEntry(new TypedOnEventEntry<FeedbackLog, StatusBarFeedBackEvent>(this, &FeedbackLog::On)); }
    void On(StatusBarFeedBackEvent* event) { texts.push_back(event->GetText()); }
    std::vector<std::string> texts;
};

// A rebuild of the pane during an activity drag ends the drag as Escape does, before the bars
// its feedback stands on go: nothing is dropped, and the pane takes drags again.
TEST_F(ProjectDragOnPlanTest, ARebuildDuringAnActivityDragEndsItAsEscapeDoes)
{
    ProjectActivity<Time>* activity = DrawActivity(6, 12);
    ASSERT_NE(activity, nullptr);
    const std::size_t steps = Steps();
    RebuildOnF9 rebuild(Pane());
    InterruptedActivityDrag([this] {
        SimulateKey(PaneWindow(), VK_F9, true);
        SimulateKey(PaneWindow(), VK_F9, false);
    });
    ExpectNothingDropped(*activity, steps);
    EXPECT_EQ(Activities()->GetScenarioHandler().GetScenario(), nullptr);
    // The rebuilt pane takes the next drag.
    Drag(At(8), At(10, 60, 3), true);
    EXPECT_EQ(DaysOf(*activity), (std::vector<int>{7, 8, 11, 12, 13}));
}

// What a press on a bar drags: the project, or with TAB the activity alone; an Abe the other way
// round; an activity that may not move says why.
TEST_F(ProjectDragOnPlanTest, TheDragOfAPressDependsOnTheActivityAndTab)
{
    ProjectActivity<Time>* plain = DrawActivity(6, 12);
    ProjectActivity<Time>* abe = DrawActivity(5, 4);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(dynamic_cast<ProjectActivityAbe<Time>*>(abe), nullptr);
    enum class Made { Project, Activity, CanNotMove };
    const struct {
        const char* name;
        ProjectActivity<Time>* activity;
        bool tab;
        bool fixed;
        Made made;
    } cases[] = {
        {"plain, TAB up", plain, false, false, Made::Project},
        {"plain, TAB held", plain, true, false, Made::Activity},
        {"Abe, TAB up", abe, false, false, Made::Activity},
        {"Abe, TAB held", abe, true, false, Made::Project},
        {"fixed", plain, false, true, Made::CanNotMove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordKeyState(VK_TAB, c.tab);
        c.activity->FixedRef() = c.fixed ? 1 : 0;
        const POINT press = At(8);
        std::unique_ptr<Scenario> made(
            CreateSelectDragScenario(&Pane(), nullptr, c.activity, press.x, press.y));
        c.activity->FixedRef() = 0;
        ResetKeyStates();
        switch (c.made) {
        case Made::Project:
            EXPECT_NE(dynamic_cast<DragProjectScenario*>(made.get()), nullptr);
            break;
        case Made::Activity: {
            auto* single = dynamic_cast<DragProjectActivityScenario<Time>*>(made.get());
            ASSERT_NE(single, nullptr);
            EXPECT_EQ(single->GetKind(), 12);
            EXPECT_EQ(single->GetRecord().activity, c.activity);
            EXPECT_EQ(single->GetRecord().range, c.activity->GetDayRange());
            break;
        }
        case Made::CanNotMove:
            EXPECT_NE(dynamic_cast<CanNotMoveScenario*>(made.get()), nullptr);
            break;
        }
    }
    // Pressed on the third day of the plain activity, the grab offset is two days.
    RecordKeyState(VK_TAB, true);
    const POINT third = At(8);
    std::unique_ptr<Scenario> single(CreateSelectDragScenario(&Pane(), nullptr, plain, third.x, third.y));
    ResetKeyStates();
    EXPECT_EQ(static_cast<DragProjectActivityScenario<Time>*>(single.get())->GetRecord().grabOffset, 2);
}

// Two activities of one work team, joined by a constraint: the copy the project drag grabs is the
// copy of the pressed activity, not the first of its team; a pressed Abe's copy is an Abe.
TEST_F(ProjectDragOnPlanTest, AProjectDragGrabsTheCopyOfThePressedActivity)
{
    ProjectActivity<Time>* first = DrawActivity(6, 8);
    ProjectActivity<Time>* second = DrawActivity(12, 14);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, first, second, 0, 0));
    const POINT press = At(13);
    DragProjectScenario drag(&Pane(), nullptr, second, press.x, press.y);
    ASSERT_NE(drag.GetGrabbedCopy(), nullptr);
    EXPECT_EQ(drag.GetLookup().at(drag.GetGrabbedCopy()), second);
    EXPECT_EQ(drag.GetLookup().size(), 2u);
    ProjectDragRecord* payload = drag.GetPayload();
    ASSERT_NE(payload->dragObject, nullptr);
    EXPECT_EQ(payload->dragObject->activity, drag.GetGrabbedCopy());
    EXPECT_EQ(payload->dragObject->grabOffset, 1);
    EXPECT_EQ(payload->activity, second);
    EXPECT_EQ(payload->lookup, &drag.GetLookup());
    std::unique_ptr<RelativeConstraint<Time>> link(
        project->RemoveRelativeConstraint(project->GetRelativeConstraints().Front()));

    // An Abe is copied as an Abe over its own days and working days, and the drag grabs that copy.
    ProjectActivity<Time>* abe = DrawActivity(5, 4);
    ASSERT_NE(dynamic_cast<ProjectActivityAbe<Time>*>(abe), nullptr);
    const POINT onAbe = At(5, 30);
    DragProjectScenario abeDrag(&Pane(), nullptr, abe, onAbe.x, onAbe.y);
    auto* copy = dynamic_cast<ProjectActivityAbe<TimeSpan>*>(abeDrag.GetGrabbedCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(abeDrag.GetLookup().at(copy), abe);
    EXPECT_EQ(copy->GetDays(), abe->GetDays());
    EXPECT_EQ(copy->GetDayRange().Days(), abe->GetDayRange().Days());
    ASSERT_NE(abeDrag.GetPayload()->dragObject, nullptr);
    EXPECT_EQ(abeDrag.GetPayload()->dragObject->activity, copy);
    EXPECT_EQ(abeDrag.GetPayload()->dragObject->grabOffset, 1);
}

// The drop target of a dragged activity over another activity's bar: the row refuses, CTRL forces
// the drop into the row's command; over no row, CTRL makes nothing.
TEST_F(ProjectDragOnPlanTest, CtrlForcesAnActivityOntoAnotherBarButNotOntoNoRow)
{
    ProjectActivity<Time>* dragged = DrawActivity(6, 8);
    ProjectActivity<Time>* other = DrawActivity(12, 14);
    ASSERT_NE(dragged, nullptr);
    ASSERT_NE(other, nullptr);
    DragingProjectActivity<Time> record{dragged->GetDayRange(), dragged, 0, 0};
    PlanViewDropTarget& target = Activities()->GetDropTarget();
    DragSession session(12, &record, Activities());
    {
        std::unique_ptr<IPlanViewDropTargetImpl> impl(Pane().CreateDropTargetImpl(&session, &target));
        auto* activityTarget = dynamic_cast<DragProjectActivityDropTargetImpl*>(impl.get());
        ASSERT_NE(activityTarget, nullptr);
        CWnd* feedback = activityTarget->GetFeedbackWindow();
        // The cursor is over the frame's window while the drag lasts.
        EXPECT_EQ(DropTargetRegistry::Instance().Find(feedback->m_hWnd), &target);
        EXPECT_EQ(DropTargetRegistry::Instance().Find(PaneWindow()), nullptr);
        // Its plan items are out of the row meanwhile.
        EXPECT_EQ(row->Find(dragged->PlanItemsRef().begin()->second->GetPeriod().From()), nullptr);

        const POINT onOther = InCells(At(13, 60));
        impl->Enter(feedback, &session, onOther);
        EXPECT_EQ(impl->Over(feedback, &session, onOther), 0);
        EXPECT_EQ(impl->ForceAccept(), 0);
        SimulateKey(PaneWindow(), VK_CONTROL, true);
        RunPendingMessages();
        EXPECT_EQ(impl->ForceAccept(), 1);
        std::unique_ptr<Command> forced(impl->Drop(feedback, &session, onOther));
        EXPECT_NE(forced, nullptr);
        // The frame went back to its row before the command could run.
        EXPECT_TRUE(InRow(*dragged));

        const POINT belowRows = InCells(BelowTheRows());
        impl->Over(feedback, &session, belowRows);
        EXPECT_EQ(impl->ForceAccept(), 1) << "the last row's answer still forces";
        std::unique_ptr<Command> none(impl->Drop(feedback, &session, belowRows));
        EXPECT_EQ(none, nullptr);
        impl->Leave(feedback);
        SimulateKey(PaneWindow(), VK_CONTROL, false);
        RunPendingMessages();
        EXPECT_EQ(impl->ForceAccept(), 0);
    }
    EXPECT_EQ(DropTargetRegistry::Instance().Find(PaneWindow()), &target);
    EXPECT_TRUE(InRow(*dragged));
}
// An activity of three days is dragged by its first day to Tuesday 12, where it fits. While the
// drag is open Wednesday 13 to Friday 15 become special days: the plan has no working day left
// after Tuesday, so the next step there finds no room for the activity's days and is refused even
// with CTRL, and the release changes nothing; on Thursday 7 it has its three days again.
TEST_F(ProjectDragOnPlanTest, AnActivityWhoseDaysThePlanCannotHoldIsRefusedEvenWithCtrl)
{
    struct SpecialDays {
        ~SpecialDays() { GetSpecialDayManager().SetSpecialDates({}); }
    } clearAtTheEnd;
    ProjectActivity<Time>* dragged = DrawActivity(6, 8);
    ASSERT_NE(dragged, nullptr);
    ASSERT_EQ(DaysOf(*dragged), (std::vector<int>{6, 7, 8}));
    DragingProjectActivity<Time> record{dragged->GetDayRange(), dragged, 0, 0};
    PlanViewDropTarget& target = Activities()->GetDropTarget();
    DragSession session(12, &record, Activities());
    const auto days = [](int from, int to) {
        return Range<Day<Time>>(Day<Time>(Date(2024, 3, from)), Day<Time>(Date(2024, 3, to)));
    };
    {
        std::unique_ptr<IPlanViewDropTargetImpl> impl(Pane().CreateDropTargetImpl(&session, &target));
        CWnd* feedback = dynamic_cast<DragProjectActivityDropTargetImpl*>(impl.get())->GetFeedbackWindow();
        const POINT tuesday = InCells(At(12, 60));
        impl->Enter(feedback, &session, tuesday);
        EXPECT_EQ(impl->Over(feedback, &session, tuesday), 1);
        EXPECT_EQ(record.range, days(12, 15));

        GetSpecialDayManager().SetSpecialDates({Date(2024, 3, 13), Date(2024, 3, 14), Date(2024, 3, 15)});
        EXPECT_EQ(impl->Over(feedback, &session, tuesday), 0);
        EXPECT_EQ(record.placeable, 0);
        SimulateKey(PaneWindow(), VK_CONTROL, true);
        RunPendingMessages();
        EXPECT_EQ(impl->Over(feedback, &session, tuesday), 0);
        EXPECT_EQ(impl->ForceAccept(), 0);
        SimulateKey(PaneWindow(), VK_CONTROL, false);
        RunPendingMessages();
        const POINT thursday = InCells(At(7, 60));
        EXPECT_EQ(impl->Over(feedback, &session, thursday), 1);
        EXPECT_EQ(record.placeable, 1);
        EXPECT_EQ(record.range, days(7, 12));
        EXPECT_EQ(impl->Over(feedback, &session, tuesday), 0);
        std::unique_ptr<Command> none(impl->Drop(feedback, &session, tuesday));
        EXPECT_EQ(none, nullptr);
        impl->Leave(feedback);
    }
    EXPECT_EQ(DaysOf(*dragged), (std::vector<int>{6, 7, 8}));
    EXPECT_TRUE(InRow(*dragged));
}

// A dropped template becomes a new plan project with the template's title, site and colour, entered
// by the first command of the drop; one undo takes it out again.
TEST_F(ProjectDragOnPlanTest, ADroppedTemplateEntersANewProjectThatOneUndoRemoves)
{
    ProjectActivity<Time>* activity = DrawActivity(6, 8);
    ASSERT_NE(activity, nullptr);
    ProjectTemplateID record;
    record.title.AssignChars("Harbour");
    record.weeks = 2;
    TemplateToPlanActivityMap copies;
    std::unique_ptr<TemplatePlan> copy = CopyProjectToNewTemplate(*activity, record, 7, copies);
    ASSERT_EQ(copies.size(), 1u);
    copies.begin()->first->GetProject()->SiteRef().AssignChars("Quay");
    DropTemplateProjectBehaviour behaviour(copies.begin()->first);
    EXPECT_EQ(behaviour.GetCreatedProject(), nullptr);
    CompositeCommand* command = behaviour.GetCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(behaviour.GetCommand(), command);
    Project<Time>* created = behaviour.GetCreatedProject();
    ASSERT_NE(created, nullptr);
    EXPECT_STREQ(created->Title().Chars(), "Harbour");
    EXPECT_STREQ(created->Site(), "Quay");
    EXPECT_EQ(created->GetColor(), 7);
    EXPECT_EQ(command->Count(), 1u);

    auto& projects = GetActualPlan()->GetProjectList();
    const std::size_t before = projects.Count();
    const std::size_t steps = Steps();
    Pane().PostCommand(command);
    RunPendingMessages();
    EXPECT_EQ(projects.Count(), before + 1);
    EXPECT_EQ(projects.Back(), created);
    EXPECT_EQ(Steps(), steps + 1);
    Undo();
    EXPECT_EQ(projects.Count(), before);
}
// An Abe from Friday 8 to Monday 11 grabbed on the Monday and dropped on Wednesday 13: counting
// every day, its three calendar days before the grabbed one go along, the weekend included;
// otherwise only its working days do.
TEST_F(ProjectDragOnPlanTest, AnAbeKeepsItsCalendarDaysBeforeTheGrabbedDayOnlyWhenItCountsEveryDay)
{
    auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(DrawActivity(5, 4));
    ASSERT_NE(abe, nullptr);
    const Range<Day<Time>> saved = abe->GetDayRange();
    const int savedDays = abe->GetDays();
    abe->SetRange(Range<Day<Time>>(Day<Time>(Date(2024, 3, 8)), Day<Time>(Date(2024, 3, 12))));
    const struct {
        int workingDays;
        int before, from;
        int firstDay, endDay;
    } cases[] = {
        {4, 3, 1, 8, 14},
        {2, 1, 1, 12, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workingDays);
        abe->WorkingDays() = c.workingDays;
        DragingProjectActivity<Time> record{abe->GetDayRange(), abe, 0, 3};
        DropProjectActivityShowWadiWadi feedback(&Pane(), &record);
        const POINT at = InCells(At(13, 20));
        EXPECT_EQ(feedback.Over(feedback.FeedbackWindow(), at.x, at.y), 1);
        EXPECT_EQ(feedback.GetDaysBefore(), c.before);
        EXPECT_EQ(feedback.GetDaysFrom(), c.from);
        EXPECT_EQ(record.range,
                  Range<Day<Time>>(Day<Time>(Date(2024, 3, c.firstDay)), Day<Time>(Date(2024, 3, c.endDay))));
        feedback.Leave(feedback.FeedbackWindow());
        EXPECT_EQ(feedback.IsDrawn(), 0);
    }
    abe->SetRange(saved);
    abe->WorkingDays() = savedDays;
}

// "Quay" dragged from its window by A's first day onto Monday 11 of the first task row, whose
// Thursday and Friday another project holds: A lands there on Monday and Tuesday; B, one working
// day after it, finds the days taken and goes to the next task row of its team. The drop is one
// step with A's material and the constraint; one Undo removes the project; saved, the tables hold
// them once.
TEST_F(ProjectDragOnPlanTest, ATemplateDroppedFromItsWindowLaysOutItsLinkedActivitiesAsOneStep)
{
    ProjectActivity<Time>* blocker = DrawActivity(14, 15);
    ASSERT_NE(blocker, nullptr);
    PlanSchemaRow<Task, Resource, Time>* next = NextTaskRow();
    ASSERT_NE(next, nullptr);
    ProjectTemplateFrameWindow* opened = OpenTemplate(StoreQuay());
    ASSERT_NE(opened, nullptr);
    auto& projects = GetActualPlan()->GetProjectList();
    const std::size_t before = projects.Count();

    for (int round : {0, 1}) {
        SCOPED_TRACE(round);
        const std::size_t steps = Steps();
        DropTemplateBar(opened, 0, At(11));
        Project<Time>* quay = ProjectTitled("Quay");
        ASSERT_NE(quay, nullptr);
        EXPECT_EQ(projects.Count(), before + 1);
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_STREQ(quay->Site(), "South");
        ASSERT_EQ(quay->GetActivities().Count(), 2u);
        ProjectActivity<Time>* a = quay->GetActivities().Front();
        ProjectActivity<Time>* b = quay->GetActivities().Back();
        if (a->GetDayRange().From() > b->GetDayRange().From()) std::swap(a, b);
        EXPECT_EQ(DaysOf(*a), (std::vector<int>{11, 12}));
        EXPECT_EQ(a->GetRow(), row);
        EXPECT_EQ(DaysOf(*b), (std::vector<int>{14, 15}));
        EXPECT_EQ(b->GetRow(), next);
        ASSERT_EQ(a->OutgoingRef().size(), 1u);
        EXPECT_EQ(a->OutgoingRef()[0]->GetRhs(), b);
        EXPECT_EQ(a->OutgoingRef()[0]->GetEarliest(), 1);
        EXPECT_EQ(a->OutgoingRef()[0]->GetLatest(), 1);
        // Each material of the template once, however often it is dropped.
        ASSERT_EQ(a->MaterialsRef().size(), 1u);
        EXPECT_STREQ(a->MaterialsRef()[0]->title.Chars(), "Beams");
        EXPECT_TRUE(b->MaterialsRef().empty());
        if (round == 0) {
            Undo();
            EXPECT_EQ(projects.Count(), before);
            EXPECT_EQ(ProjectTitled("Quay"), nullptr);
            EXPECT_EQ(Steps(), steps);
        }
    }
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_EQ(TextRows("SELECT title FROM PlanProject WHERE title = 'Quay'").size(), 1u);
    EXPECT_EQ(TextRows("SELECT title FROM PlanProjectActivityMaterial"), (std::vector<std::string>{"Beams"}));
    EXPECT_EQ(TextRows("SELECT earliest || '/' || latest FROM PlanRelativeConstraint"),
              (std::vector<std::string>{"1/1"}));
}

// "Quay" dragged from its window onto Monday 11 of the first task row while a bar the drag did not
// see (F8 stands for a change that reaches the model past the commands) comes onto that day: A's
// first bar is refused, and the drop refuses as a whole, with CTRL too. No project, no step, the
// other bar stays and the status bar says why.
TEST_F(ProjectDragOnPlanTest, ATemplateDropWhoseBarARowRefusesLeavesThePlanAsItWas)
{
    ProjectTemplateFrameWindow* opened = OpenTemplate(StoreQuay());
    ASSERT_NE(opened, nullptr);
    auto& projects = GetActualPlan()->GetProjectList();
    for (const bool control : {false, true}) {
        SCOPED_TRACE(control ? "CTRL" : "plain");
        const std::size_t before = projects.Count();
        const std::size_t steps = Steps();
        PlanItem<Task, Resource, Time>* other = nullptr;
        OnKey intrude(VK_F8, [&] {
            if (row->Find(Date(2024, 3, 11))) return;
            other = new PlanItem<Task, Resource, Time>(row, Range<Time>(Date(2024, 3, 11), Date(2024, 3, 12)),
                                                       row->GetItem()->GetTypeEntries());
            static_cast<void>(row->Insert(Date(2024, 3, 11), other).release());
        });
        FeedbackLog feedback;
        DropTemplateBar(opened, 0, At(11), control, [this] {
            SimulateKey(PaneWindow(), VK_F8, true);
            SimulateKey(PaneWindow(), VK_F8, false);
        });
        ASSERT_NE(other, nullptr) << "the day was free when the drag came over the pane";
        EXPECT_EQ(ProjectTitled("Quay"), nullptr);
        EXPECT_EQ(projects.Count(), before);
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(row->Find(Date(2024, 3, 11)), other);
        EXPECT_EQ(row->Find(Date(2024, 3, 12)), nullptr);
        EXPECT_NE(std::find(feedback.texts.begin(), feedback.texts.end(),
                            ProjectCompositeCommand<Time>::RefusalText),
                  feedback.texts.end());
        EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
        EXPECT_EQ(GetCapture(), nullptr);
        ASSERT_TRUE(row->Take(other));
        delete other;
    }
}

// A bar that ends at noon still takes its day: "Quay" dragged from its window onto that Monday 11
// finds no room there, and is not dropped; with CTRL it is, A as an Abe of its two working days,
// B on its bars after it, and the morning's bar stays.
TEST_F(ProjectDragOnPlanTest, ATemplateDroppedOntoADayABarTakesInPartKeepsClearOfIt)
{
    ProjectActivity<Time>* morning = DrawActivity(11, 11);
    ASSERT_NE(morning, nullptr);
    PlanItem<Task, Resource, Time>* bar = morning->PlanItemsRef().begin()->second;
    DoCommand(new ResizePlanItemExCommand<Task, Resource, Time>(
        bar, Range<Time>(Date(2024, 3, 11), Date(2024, 3, 11, 12))));
    RunPendingMessages();
    ASSERT_EQ(bar->GetPeriod().To(), Date(2024, 3, 11, 12));
    ProjectTemplateFrameWindow* opened = OpenTemplate(StoreQuay());
    ASSERT_NE(opened, nullptr);
    auto& projects = GetActualPlan()->GetProjectList();
    const std::size_t before = projects.Count();
    const std::size_t steps = Steps();

    DropTemplateBar(opened, 0, At(11));
    EXPECT_EQ(ProjectTitled("Quay"), nullptr);
    EXPECT_EQ(projects.Count(), before);
    EXPECT_EQ(Steps(), steps);

    DropTemplateBar(opened, 0, At(11), true);
    Project<Time>* quay = ProjectTitled("Quay");
    ASSERT_NE(quay, nullptr);
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_EQ(quay->GetActivities().Count(), 2u);
    for (ProjectActivity<Time>* activity : quay->GetActivities()) {
        SCOPED_TRACE(activity->Title());
        if (std::string(activity->Title()) == "A") {
            auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(activity);
            ASSERT_NE(abe, nullptr);
            EXPECT_EQ(abe->GetDays(), 2);
        } else {
            EXPECT_EQ(DaysOf(*activity), (std::vector<int>{14, 15}));
        }
    }
    EXPECT_EQ(row->Find(Date(2024, 3, 11)), bar);
    EXPECT_EQ(DaysOf(*morning), (std::vector<int>{11}));
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
}

// "Jetty" dragged from its window onto Monday 11 of the first task row, once by its Abe B and once
// by A, which B follows: each time B becomes a plan Abe of its two working days, shown in the pane,
// from the drop day or from Thursday 14 after A; saved and opened again, both Abes are there with
// their days, length and row.
TEST_F(ProjectDragOnPlanTest, ADroppedTemplateAbeIsAPlanAbeOfItsLengthThatASaveKeeps)
{
    ProjectTemplateFrameWindow* opened = OpenTemplate(StoreJetty());
    ASSERT_NE(opened, nullptr);
    struct Dropped {
        ProjectActivityAbe<Time>* abe;
        Range<Day<Time>> days;
        int task;
    };
    std::vector<Dropped> dropped;
    const struct {
        const char* name;
        int templateDay;
        int firstDay;
    } cases[] = {
        {"the Abe grabbed", 3, 11},
        {"the Abe linked to the grabbed activity", 0, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = GetActualPlan()->GetProjectList().Count();
        DropTemplateBar(opened, c.templateDay, At(11));
        auto& projects = GetActualPlan()->GetProjectList();
        ASSERT_EQ(projects.Count(), before + 1);
        ProjectActivityAbe<Time>* abe = AbeOf(*projects.Back());
        ASSERT_NE(abe, nullptr);
        EXPECT_EQ(abe->GetDays(), 2);
        EXPECT_EQ(abe->GetDayRange(), Range<Day<Time>>(Day<Time>(Date(2024, 3, c.firstDay)),
                                                       Day<Time>(Date(2024, 3, c.firstDay + 2))));
        ASSERT_NE(abe->GetRow(), nullptr);
        FindPlanAbeBar bar(abe);
        Pane().GetPicture()->AcceptAll(&bar);
        EXPECT_TRUE(bar.found);
        dropped.push_back({abe, abe->GetDayRange(), abe->GetRow()->GetItem()->GetId()});
    }
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0].abe->GetRow(), row);

    ASSERT_TRUE(SaveOpenPlan());
    std::vector<int> ids;
    for (const Dropped& d : dropped) {
        ASSERT_NE(d.abe->GetId(), 0);
        ids.push_back(d.abe->GetId());
    }
    ClosePlan();
    OpenTestPlan();
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        SCOPED_TRACE(i);
        ProjectActivityAbe<Time>* found = nullptr;
        for (Project<Time>* candidate : GetActualPlan()->GetProjectList())
            if (!found) found = AbeOf(*candidate, ids[i]);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetDayRange(), dropped[i].days);
        EXPECT_EQ(found->GetDays(), 2);
        ASSERT_NE(found->GetRow(), nullptr);
        EXPECT_EQ(found->GetRow()->GetItem()->GetId(), dropped[i].task);
    }
}

// A plan activity (kind 12) or the whole plan project (kind 14) dragged over a template window
// gets the drop strategy the activity plan gives it, but no template row takes a plan activity:
// the drop, also forced with CTRL, changes neither the plan nor the template, the plan activity
// keeps its items in its row, and the window is the drop target of its own view again after.
TEST_F(ProjectDragOnPlanTest, PlanActivityAndPlanProjectDragsOverATemplateWindowDropNothing)
{
    ProjectActivity<Time>* a = DrawActivity(11, 12);
    ASSERT_NE(a, nullptr);
    ProjectTemplateFrameWindow* opened = OpenTemplate(StoreQuay());
    ASSERT_NE(opened, nullptr);
    ProjectTemplateWindow* view = opened->GetView();
    auto* target = dynamic_cast<PlanViewDropTarget*>(DropTargetRegistry::Instance().Find(view->m_hWnd));
    ASSERT_NE(target, nullptr);
    FindTemplateBar find(0);
    view->GetPicture()->AcceptAll(&find);
    ASSERT_NE(find.found, nullptr);
    const RECT bar = find.found->GetBarRect();
    RECT cells{};
    view->GetCellAreaRect(cells);
    const std::size_t steps = Steps();
    const std::size_t templateSteps = GetUndoRegistry().Lookup(&opened->GetPlan())->DoneCount();

    DragingProjectActivity<Time> activityDrag{a->GetDayRange(), a, 0, 0, 1};
    DragProjectScenario projectDrag(&Pane(), nullptr, a, At(11).x, At(11).y);
    ASSERT_NE(projectDrag.GetPayload(), nullptr);
    const struct {
        int kind;
        void* payload;
        bool control;
    } cases[] = {{12, &activityDrag, false},
                 {12, &activityDrag, true},
                 {14, projectDrag.GetPayload(), false},
                 {14, projectDrag.GetPayload(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.control ? " with CTRL" : ""));
        RecordKeyState(VK_CONTROL, c.control);
        DragSession session(c.kind, c.payload, Activities());
        target->DragStarted(&session);
        ASSERT_NE(target->GetImpl(), nullptr);
        const bool activityStrategy = dynamic_cast<DragProjectActivityDropTargetImpl*>(target->GetImpl());
        EXPECT_EQ(activityStrategy, c.kind == 12);
        EXPECT_EQ(dynamic_cast<DragProjectDropTargetImpl*>(target->GetImpl()) != nullptr, c.kind == 14);
        // Over the template's bar, in the coordinates of the window the strategy draws on.
        const POINT over{(bar.left + bar.right) / 2 - cells.left, (bar.top + bar.bottom) / 2 - cells.top};
        CWnd* window = CWnd::FromHandle(view->m_hWnd);
        target->DragEnter(window, &session, over);
        const int accepted = target->DragOver(window, &session, over);
        if (!c.control) {
            EXPECT_EQ(accepted, 0);
        }
        target->Drop(window, &session, over);
        target->DragEnded();
        RunPendingMessages();
        ResetKeyStates();
        EXPECT_EQ(DropTargetRegistry::Instance().Find(view->m_hWnd), target);
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(GetUndoRegistry().Lookup(&opened->GetPlan())->DoneCount(), templateSteps);
        EXPECT_EQ(DaysOf(*a), (std::vector<int>{11, 12}));
        EXPECT_EQ(a->GetRow(), row);
        EXPECT_TRUE(InRow(*a));
        EXPECT_EQ(opened->GetPlan().GetProject()->GetActivities().Count(), 2u);
    }
}

// Harbour's linked pair, and "Pier" holding Tuesday 5 and Wednesday 6 of the row. A pressed on
// its first day and dropped: without TAB the project moves as a whole, B keeping its working day
// after A; SHIFT counts the weekend; TAB moves A alone; days another project holds refuse the drop
// unless CTRL forces it, when A goes to the Abe band over those days. Each drop is one step that
// Undo takes back.
TEST_F(ProjectDragOnPlanTest, APlanProjectMovesAsAWholeWithTabCtrlAndShiftAsTheyAsk)
{
    Project<Time>* harbour = project;
    project = new Project<Time>(GetActualPlan(), &GetActualPlan()->GetProjectList());
    project->TitleRef().AssignChars("Pier");
    GetActualPlan()->GetProjectList().Append(project);
    ProjectActivity<Time>* pier = DrawActivity(5, 6);
    project = harbour;
    ASSERT_NE(pier, nullptr);
    ProjectActivity<Time>* a = nullptr;
    ProjectActivity<Time>* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawLinkedPair(a, b));
    const struct {
        const char* name;
        int day;
        bool tab, shift, control;
        bool moved;
        std::vector<int> aDays, bDays; // A forced onto taken days: the days of its Abe
    } cases[] = {
        {"the whole project", 7, false, false, false, true, {7, 8}, {12, 13}},
        {"over the weekend", 8, false, false, false, true, {8, 11}, {13, 14}},
        {"SHIFT counts the weekend", 8, false, true, false, true, {8, 9}, {12, 13}},
        {"TAB moves the activity alone", 7, true, false, false, true, {7, 8}, {14, 15}},
        {"taken days refuse it", 5, false, false, false, false, {11, 12}, {14, 15}},
        {"CTRL forces it", 5, false, false, true, true, {5, 6}, {8, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t steps = Steps();
        Drag(At(11), At(c.day), c.tab, c.shift, c.control);
        if (c.control) {
            ProjectActivityAbe<Time>* abe = nullptr;
            for (auto* activity : project->GetActivities())
                if (auto* found = dynamic_cast<ProjectActivityAbe<Time>*>(activity)) abe = found;
            ASSERT_NE(abe, nullptr);
            EXPECT_EQ(abe->GetDayRange(), Range<Day<Time>>(Day<Time>(Date(2024, 3, c.aDays.front())),
                                                           Day<Time>(Date(2024, 3, c.aDays.back() + 1))));
        } else {
            EXPECT_EQ(DaysOf(*a), c.aDays);
            EXPECT_EQ(a->GetRow(), row);
        }
        EXPECT_EQ(DaysOf(*b), c.bDays);
        EXPECT_EQ(b->GetRow(), row);
        EXPECT_EQ(Steps(), steps + (c.moved ? 1 : 0));
        EXPECT_EQ(DropTargetRegistry::Instance().Find(PaneWindow()), &Activities()->GetDropTarget());
        if (!c.moved) continue;
        Undo();
        EXPECT_EQ(DaysOf(*a), (std::vector<int>{11, 12}));
        EXPECT_EQ(DaysOf(*b), (std::vector<int>{14, 15}));
        EXPECT_TRUE(InRow(*a));
        EXPECT_TRUE(InRow(*b));
    }
    EXPECT_EQ(DaysOf(*pier).size(), 2u);
}

// Harbour's Abe over Monday 4 and Tuesday 5, three working days before A on Monday 11 and Tuesday
// 12. The project moves as a whole, the Abe with it, whether A is dragged without TAB or the Abe
// with TAB held; one day later the Abe's days are free, so it comes back as an activity on them.
// Undo puts both back.
TEST_F(ProjectDragOnPlanTest, AProjectDragCarriesItsLinkedAbeAndAnAbeWithTabDragsTheProject)
{
    ProjectActivity<Time>* abe = DrawActivity(5, 4);
    ASSERT_NE(dynamic_cast<ProjectActivityAbe<Time>*>(abe), nullptr);
    ProjectActivity<Time>* a = DrawActivity(11, 12);
    ASSERT_NE(a, nullptr);
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, abe, a, 3, 3));
    using Ranges = std::vector<std::pair<int, int>>;
    // The first and the end day of each activity of the project, in order of their first days.
    auto ranges = [&] {
        Ranges found;
        for (const auto* activity : project->GetActivities()) {
            const auto days = activity->GetDayRange();
            found.emplace_back(days.From().AsTime().Day(), days.To().AsTime().Day());
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    ASSERT_EQ(ranges(), (Ranges{{4, 6}, {11, 13}}));
    const struct {
        const char* name;
        POINT from, to;
        bool tab;
    } cases[] = {
        {"A without TAB", At(11), At(12), false},
        {"the Abe with TAB", At(5, 30), At(6, 30), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t steps = Steps();
        Drag(c.from, c.to, c.tab);
        EXPECT_EQ(ranges(), (Ranges{{5, 7}, {12, 14}}));
        EXPECT_EQ(Steps(), steps + 1);
        Undo();
        EXPECT_EQ(ranges(), (Ranges{{4, 6}, {11, 13}}));
        EXPECT_TRUE(InRow(*a));
    }
}

// F5 during a project drag switches the peek on: the canvas counts the free working days under
// the dragged activities, two each, against the four days the project plans.
TEST_F(ProjectDragOnPlanTest, FFiveDuringAProjectDragFeedsThePeekFromTheCanvas)
{
    ProjectActivity<Time>* a = nullptr;
    ProjectActivity<Time>* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawLinkedPair(a, b));
    PeekInfo& peek = GetPeekInfo();
    peek = PeekInfo{};
    const POINT from = At(11);
    const POINT to = At(6);
    SimulateMouse(PaneWindow(), WM_LBUTTONDOWN, from);
    SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{from.x + 3, from.y});
    SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{to.x - 1, to.y});
    SimulateKey(PaneWindow(), VK_F5, true);
    SimulateKey(PaneWindow(), VK_F5, false);
    SimulateMouse(PaneWindow(), WM_MOUSEMOVE, to);
    SimulateKey(PaneWindow(), VK_ESCAPE, true);
    SimulateKey(PaneWindow(), VK_ESCAPE, false);
    SimulateMouse(PaneWindow(), WM_LBUTTONUP, to);
    RunPendingMessages();
    EXPECT_EQ(peek.peekOn, 0) << "the peek and its counting end with the drag";
    EXPECT_EQ(peek.total, 4);
    EXPECT_EQ(peek.base, 4);
    EXPECT_EQ(DaysOf(*a), (std::vector<int>{11, 12})) << "Escape drops nothing";
    peek = PeekInfo{};
}
// Deck on Tuesday 5 to Thursday 7 and Rail on Friday 8 and Monday 11, Rail right after Deck on one
// row. The project dragged two days later by Deck lands Deck on Rail's present days: Rail moves
// first, so that no bar of Deck takes a place Rail still holds. A save and a reopen keep all five
// bars.
TEST_F(ProjectDragOnPlanTest, AProjectDraggedOntoALinkedNeighboursDaysKeepsEveryBarThroughASave)
{
    ProjectActivity<Time>* deck = DrawActivity(5, 7);
    ProjectActivity<Time>* rail = DrawActivity(8, 11);
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(rail, nullptr);
    ASSERT_EQ(DaysOf(*deck), (std::vector<int>{5, 6, 7}));
    ASSERT_EQ(DaysOf(*rail), (std::vector<int>{8, 11}));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, deck, rail, 0, 0));
    const std::size_t steps = Steps();
    Drag(At(5), At(7), false);
    ASSERT_EQ(Steps(), steps + 1);
    EXPECT_EQ(DaysOf(*deck), (std::vector<int>{7, 8, 11}));
    EXPECT_EQ(DaysOf(*rail), (std::vector<int>{12, 13}));
    EXPECT_TRUE(InRow(*deck));
    EXPECT_TRUE(InRow(*rail));
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));

    ASSERT_TRUE(SaveOpenPlan());
    ClosePlan();
    OpenTestPlan();
    Project<Time>* reopened = ProjectTitled("Harbour");
    ASSERT_NE(reopened, nullptr);
    std::vector<std::vector<int>> days;
    for (ProjectActivity<Time>* activity : reopened->GetActivities())
        days.push_back(DaysOf(*activity));
    std::sort(days.begin(), days.end());
    EXPECT_EQ(days, (std::vector<std::vector<int>>{{7, 8, 11}, {12, 13}}));
}

// The example of a project led by an Abe: X, an Abe of three working days from Monday 4
// to Wednesday 6 (its row holds the 4th), followed with no gap by B on Thursday 7 and Friday 8.
// The project dragged by X with TAB, grabbed on the 5th and let go on the 7th: X's days are free
// of all but B's present bars, so X becomes an activity again with bars on the 6th to the 8th,
// and B moves to Monday 11 and Tuesday 12. X's drop lays bars where B's lie now: it counts as
// landing on B, so B goes first. Every bar is laid, in one step that one Undo takes back.
TEST_F(ProjectDragOnPlanTest, AProjectLedByAnAbeOntoItsLinkedNeighboursDaysLaysEveryBar)
{
    ProjectActivity<Time>* x = DrawActivity(6, 4);
    ASSERT_NE(dynamic_cast<ProjectActivityAbe<Time>*>(x), nullptr);
    ASSERT_EQ(x->GetDays(), 3);
    ProjectActivity<Time>* b = DrawActivity(7, 8);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(DaysOf(*b), (std::vector<int>{7, 8}));
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, x, b, 0, 0));
    const std::size_t steps = Steps();
    Drag(At(5, 30), At(7, 30), true);
    ASSERT_EQ(Steps(), steps + 1);
    ProjectActivity<Time>* laid = nullptr;
    for (ProjectActivity<Time>* activity : project->GetActivities())
        if (activity != b) laid = activity;
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(dynamic_cast<ProjectActivityAbe<Time>*>(laid), nullptr) << "X is an activity again";
    EXPECT_EQ(DaysOf(*laid), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(DaysOf(*b), (std::vector<int>{11, 12}));
    EXPECT_TRUE(InRow(*laid));
    EXPECT_TRUE(InRow(*b));
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
    Undo();
    EXPECT_NE(std::find(project->GetActivities().begin(), project->GetActivities().end(), x),
              project->GetActivities().end());
    EXPECT_EQ(x->GetDays(), 3);
    EXPECT_EQ(DaysOf(*b), (std::vector<int>{7, 8}));
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
}

// A with one bar moved on to run from Monday 4, the plan's first day, at 23:15 to Tuesday 5 at
// 23:15, as a move at a quarter-hour resolution leaves it, followed with no gap by B on Thursday 7.
// The project dragged by B with CTRL onto Monday 4: A would have to end before the plan begins, so
// it stays; B's day bar from midnight of the 4th would lie under A's bar, whose start it does not
// take. The drop refuses as a whole and says why: both keep their bars, and no step is added.
TEST_F(ProjectDragOnPlanTest, AForcedProjectDropOntoABarStartingLateInTheDayRefusesAsAWhole)
{
    // The row's own item on the 4th goes first.
    ASSERT_EQ(row->Count(), 1u);
    PlanItem<Task, Resource, Time>* own = row->begin()->second.get();
    DoCommand(new DeletePlanItemCommand<Task, Resource, Time>(own, 0));
    ProjectActivity<Time>* a = DrawActivity(4, 4);
    ProjectActivity<Time>* b = DrawActivity(7, 7);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->PlanItemsRef().size(), 1u);
    DoCommand(new MovePlanItemCommand<Task, Resource, Time>(a->PlanItemsRef().begin()->second, 23 * 60 + 15));
    const Range<Time> late(Date(2024, 3, 4).Plus(TimeSpan(0, 23, 15, 0)),
                           Date(2024, 3, 5).Plus(TimeSpan(0, 23, 15, 0)));
    ASSERT_EQ(a->PlanItemsRef().begin()->second->GetPeriod(), late);
    project->AddRelativeConstraint(new RelativeConstraint<Time>(0, a, b, 0, 0));
    const std::size_t steps = Steps();
    FeedbackLog feedback;
    Drag(At(7), At(4), false, false, true);
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
    EXPECT_EQ(Steps(), steps);
    ASSERT_EQ(a->PlanItemsRef().size(), 1u);
    EXPECT_EQ(a->PlanItemsRef().begin()->second->GetPeriod(), late);
    EXPECT_EQ(DaysOf(*b), (std::vector<int>{7}));
    EXPECT_TRUE(InRow(*a));
    EXPECT_TRUE(InRow(*b));
    EXPECT_NE(
        std::find(feedback.texts.begin(), feedback.texts.end(), ProjectCompositeCommand<Time>::RefusalText),
        feedback.texts.end());
}

// Another bar comes onto the Friday 8 of a dragged activity while the drag lasts: when the drop
// lets the activity's bars go back, that start is taken and the row refuses the bar. The refused bar is owned all the same (by a command
// posted after the drop's, which frees it), it leaves its activity, and the drop, which would
// delete it, refuses as a whole and says why: the activity keeps its other four bars.
TEST_F(ProjectDragOnPlanTest, ABarWhosePutBackIsRefusedIsFreedAndTheDropRefusesAsAWhole)
{
    ProjectActivity<Time>* activity = DrawActivity(6, 12);
    ASSERT_NE(activity, nullptr);
    ASSERT_EQ(DaysOf(*activity), (std::vector<int>{6, 7, 8, 11, 12}));
    // F8, pressed while the drag runs, stands for a change that reaches the model past the
    // commands (a command ends the drag first): another bar on the 8th.
    bool lifted = false;
    OnKey intrude(VK_F8, [&] {
        lifted = row->Find(Date(2024, 3, 8)) == nullptr;
        if (!lifted) return;
        auto* other = new PlanItem<Task, Resource, Time>(row, Range<Time>(Date(2024, 3, 8), Date(2024, 3, 9)),
                                                         row->GetItem()->GetTypeEntries());
        static_cast<void>(row->Insert(Date(2024, 3, 8), other).release());
    });
    FeedbackLog feedback;
    InterruptedActivityDrag([this] {
        SimulateKey(PaneWindow(), VK_F8, true);
        SimulateKey(PaneWindow(), VK_F8, false);
    });
    EXPECT_TRUE(lifted) << "the activity's bars were off the row when the other came";
    EXPECT_EQ(DaysOf(*activity), (std::vector<int>{6, 7, 11, 12}));
    EXPECT_TRUE(InRow(*activity));
    ASSERT_NE(row->Find(Date(2024, 3, 8)), nullptr);
    EXPECT_EQ(row->Find(Date(2024, 3, 8))->GetProjectActivity(), nullptr);
    EXPECT_NE(std::find(feedback.texts.begin(), feedback.texts.end(), ProjectCompositeCommand<Time>::RefusalText),
              feedback.texts.end());
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
    EXPECT_EQ(GetCapture(), nullptr);
}

// An activity of one day forced with CTRL onto Thursday 14 of an activity on Wednesday 13 to
// Friday 15: making room would push the target's second part past the plan's last day. The drop
// changes nothing and says why.
TEST_F(ProjectDragOnPlanTest, AForcedDropAndSplitThatCannotFitSaysWhy)
{
    ProjectActivity<Time>* dragged = DrawActivity(6, 6);
    ProjectActivity<Time>* target = DrawActivity(13, 15);
    ASSERT_NE(dragged, nullptr);
    ASSERT_NE(target, nullptr);
    target->TitleRef().AssignChars("Deck");
    const std::size_t steps = Steps();
    messages.clear();
    // TAB drags the activity alone; CTRL, down while it is over the other bar, forces the drop.
    RecordKeyState(VK_TAB, true);
    const POINT from = At(6);
    const POINT to = At(14);
    SimulateMouse(PaneWindow(), WM_LBUTTONDOWN, from);
    SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{from.x + 3, from.y});
    SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{to.x - 1, to.y});
    SimulateMouse(PaneWindow(), WM_MOUSEMOVE, to);
    SimulateKey(PaneWindow(), VK_CONTROL, true);
    SimulateMouse(PaneWindow(), WM_MOUSEMOVE, POINT{to.x + 1, to.y}, false, true);
    SimulateMouse(PaneWindow(), WM_LBUTTONUP, POINT{to.x + 1, to.y}, false, true);
    RunPendingMessages();
    SimulateKey(PaneWindow(), VK_CONTROL, false);
    RunPendingMessages();
    ResetKeyStates();
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(DaysOf(*dragged), (std::vector<int>{6}));
    EXPECT_EQ(DaysOf(*target), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(project->GetActivities().Count(), 2u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Deck"), std::string::npos) << messages[0];
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
}
// Every item of a drawn activity has its bar in the activity pane (hidden in project mode behind the
// project bar); one deleted alone (a band's Delete, a bar's Remove) loses it at once, and its Undo
// shows it again, with project mode off and on: a bar left behind is one a press, a menu entry or
// a drop would act on after its item went.
TEST_F(ProjectDragOnPlanTest, ABarDeletedAloneLeavesThePaneAndItsUndoShowsItAgain)
{
    ProjectActivity<Time>* activity = DrawActivity(5, 7);
    ASSERT_NE(activity, nullptr);
    ASSERT_EQ(DaysOf(*activity), (std::vector<int>{5, 6, 7}));
    for (const bool projectMode : {false, true}) {
        SCOPED_TRACE(projectMode);
        if ((GetPlanProjectModeManager().IsProjectMode() != 0) != projectMode)
            PublishEvent(new ToggleProjectModeEvent);
        RunPendingMessages();
        PlanItem<Task, Resource, Time>* middle = std::next(activity->PlanItemsRef().begin())->second;
        EXPECT_TRUE(ShowsBarOf(middle)) << "drawn with its activity";
        DoCommand(new DeletePlanItemCommand<Task, Resource, Time>(middle, 0));
        RunPendingMessages();
        EXPECT_EQ(DaysOf(*activity), (std::vector<int>{5, 7}));
        EXPECT_TRUE(ShownItemsLieOnThePlan(Pane()));
        EXPECT_FALSE(ShowsBarOf(middle));
        Undo();
        EXPECT_EQ(DaysOf(*activity), (std::vector<int>{5, 6, 7}));
        EXPECT_TRUE(ShowsBarOf(middle)) << "the bar is back";
        EXPECT_TRUE(ShownItemsLieOnThePlan(Pane()));
    }
}
// A resized item of an activity is drawn with the pieces it has after the resize, and again with
// its old ones after the Undo and its new ones after the Redo: a piece bar left from before is one
// a press acts on and a paint reads after the resize's command let the piece go.
TEST_F(ProjectDragOnPlanTest, AResizedItemIsDrawnWithThePiecesItNowHas)
{
    ProjectActivity<Time>* activity = DrawActivity(5, 7);
    ASSERT_NE(activity, nullptr);
    for (const bool projectMode : {false, true}) {
        SCOPED_TRACE(projectMode);
        if ((GetPlanProjectModeManager().IsProjectMode() != 0) != projectMode)
            PublishEvent(new ToggleProjectModeEvent);
        RunPendingMessages();
        PlanItem<Task, Resource, Time>* last = std::prev(activity->PlanItemsRef().end())->second;
        ASSERT_FALSE(last->GetRequirements().IsEmpty()) << "the task's items have requirements";
        const Range<Time> period = last->GetPeriod();
        const Time shorter = Time::FromMinutes(period.To().ToMinutes() - 120);
        DoCommand(
            new ResizePlanItemExCommand<Task, Resource, Time>(last, Range<Time>(period.From(), shorter)));
        RunPendingMessages();
        ASSERT_EQ(last->GetPeriod().To(), shorter);
        EXPECT_TRUE(ShownItemsLieOnThePlan(Pane()));
        Undo();
        EXPECT_EQ(last->GetPeriod(), period);
        EXPECT_TRUE(ShownItemsLieOnThePlan(Pane()));
        Redo();
        EXPECT_TRUE(ShownItemsLieOnThePlan(Pane()));
        Undo();
    }
}
// An Abe drawn in a template window gets its bar at once, loses it on Undo and gets it back on Redo,
// also after the window was rebuilt: a bar left behind is painted after a later command let the
// undone Abe go.
TEST_F(ProjectDragOnPlanTest, AnAbeDrawnInATemplateWindowComesAndGoesWithItsCommand)
{
    ProjectTemplateFrameWindow* opened = OpenTemplate(StoreJetty());
    ASSERT_NE(opened, nullptr);
    TemplatePlan& plan = opened->GetPlan();
    auto* templateRow = plan.GetActivitySchema().Front();
    ASSERT_NE(templateRow, nullptr);
    auto bars = [opened](const ProjectActivityAbe<TimeSpan>* abe) {
        struct Count : Visitor {
            const ProjectActivityAbe<TimeSpan>* abe = nullptr;
            int found = 0;
            int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override
            {
                found += bar->GetAbe() == abe ? 1 : 0;
                return 0;
            }
        } count;
        count.abe = abe;
        opened->GetView()->GetPicture()->AcceptAll(&count);
        return count.found;
    };
    auto* command = new AddProjectActivityAbeCommand<TimeSpan>(
        templateRow, plan.GetProject(),
        Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(7, 0, 0, 0)), Day<TimeSpan>(TimeSpan(9, 0, 0, 0))), 2);
    ProjectActivityAbe<TimeSpan>* abe = command->GetAbe();
    DoCommand(command);
    RunPendingMessages();
    EXPECT_EQ(bars(abe), 1) << "drawn";
    opened->GetView()->Refresh();
    RunPendingMessages();
    EXPECT_EQ(bars(abe), 1) << "rebuilt";
    GetUndoRegistry().Undo(&plan);
    RunPendingMessages();
    EXPECT_EQ(bars(abe), 0) << "undone";
    GetUndoRegistry().Redo(&plan);
    RunPendingMessages();
    EXPECT_EQ(bars(abe), 1) << "redone";
}
// An activity dragged alone with TAB in a template window keeps clear of its linked neighbour's
// bars, which stay where they are: one column on, A moves onto the free days; two columns on it
// would take B's first day, so nothing moves. Before, the drag lifted the neighbour's bars too
// and took their days for free, and the drop laid A's bar onto B's.
TEST_F(ProjectDragOnPlanTest, AnActivityDraggedAloneInATemplateKeepsClearOfItsNeighbour)
{
    const struct {
        int columns;
        std::vector<int> a;
    } cases[] = {{1, {1, 2}}, {2, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        ProjectTemplateFrameWindow* opened = OpenTemplate(StoreQuay());
        ASSERT_NE(opened, nullptr);
        ProjectTemplateWindow* view = opened->GetView();
        auto days = [](ProjectActivity<TimeSpan>* activity) {
            std::vector<int> found;
            for (const auto& entry : activity->PlanItemsRef())
                found.push_back(static_cast<int>(entry.second->GetPeriod().From().Days()));
            return found;
        };
        ProjectActivity<TimeSpan>* a = opened->GetPlan().GetProject()->GetActivities().Front();
        ProjectActivity<TimeSpan>* b = opened->GetPlan().GetProject()->GetActivities().Back();
        ASSERT_EQ(days(a), (std::vector<int>{0, 1}));
        ASSERT_EQ(days(b), (std::vector<int>{3, 4}));
        FindTemplateBar find(0);
        view->GetPicture()->AcceptAll(&find);
        ASSERT_NE(find.found, nullptr);
        const RECT bar = find.found->GetBarRect();
        const POINT press{bar.left + (bar.right - bar.left) / 4, bar.top + 3};
        const POINT to{press.x + c.columns * view->GetColumnWidth(), press.y};
        RecordKeyState(VK_TAB, true);
        SimulateMouse(view->m_hWnd, WM_LBUTTONDOWN, press);
        SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{press.x + 3, press.y + 1});
        SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, to);
        SimulateMouse(view->m_hWnd, WM_LBUTTONUP, to);
        RunPendingMessages();
        ResetKeyStates();
        EXPECT_EQ(days(a), c.a);
        EXPECT_EQ(days(b), (std::vector<int>{3, 4}));
        EXPECT_TRUE(PlanInvariants(opened->GetPlan()));
        opened->GetPlan().SetFlag(0);
        ::DestroyWindow(opened->m_hWnd);
        RunPendingMessages();
    }
}
} // namespace
