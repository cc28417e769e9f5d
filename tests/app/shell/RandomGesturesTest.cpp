#include "../../core/plan/PlanInvariants.h"
#include "../SavedStateDump.h"
#include "DialogScript.h"
#include "PlanPanesFixture.h"
#include "random/ActionQueue.h"
#include "random/CatalogueActions.h"
#include "random/LinkedDrags.h"
#include "random/PaneTargets.h"
#include "random/RunReport.h"
#include "random/ServiceWriter.h"
#include "random/StandIn.h"
#include "random/StoredPlanDump.h"
#include "random/TemplateActions.h"
#include "random/ViewInvariants.h"

#include "app/ProjectSelectedEvent.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/settings/PrintOptions.h"
#include "app/settings/ProjectOptions.h"
#include "app/shell/CommandIds.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/SpecialDayManager.h"
#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/ProjectActivityCompetenceListBoxDropTarget.h"
#include "graphics/Decorator.h"
#include "graphics/gestures/DutyModeManager.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/project-drag/PeekInfo.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintPreview.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/ColorDialog.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/DialogTable.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Printing.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/drawing/PlanPaneOptions.h"
#include "views/planview/PlanEditModeEvent.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/TogglePertModeEvent.h"
#include "views/planview/ToggleProjectModeEvent.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace
{
using random_run::EnvironmentNumber;
using random_run::Trace;
using random_run::Where;

std::vector<std::string> Unflagged(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        for (std::size_t at = line.find(" *"); at != std::string::npos; at = line.find(" *"))
            line.erase(at, 2);
    return lines;
}

// The stored plan of two weeks with its tasks, employees, items and duties, a closed Wednesday, two
// projects of two activities each drawn on it and two chains without gaps between their links, each
// with an Abe; then thousands of random user actions, as queued mouse and key messages and menu
// commands, with the model's invariants checked after each. ORIBAST_RANDOM_STEPS
// asks for more steps, ORIBAST_RANDOM_SEED for another run, ORIBAST_RANDOM_COMPARE=N saves,
// reopens and compares the plan every N steps; a failure names the seed and the step.
class RandomGesturesTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        // The driver runs in a program of its own, on the sizes a fresh program gives the panes:
        // the tests before it in this one leave others behind.
        if (!std::getenv("ORIBAST_RANDOM_GESTURES")) GTEST_SKIP() << "runs as test_app_shell_random_gestures";
        PlanPanesTest::SetUp();
        threshold_ = GetProjectOptions().GetMatchingThreshold();
        printKind_ = GetPrintOptions().GetPrintKind();
        GetProjectOptions().SetMatchingThreshold(0);
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previous_ = resolutions.GetCurrent();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        SetUndoDepth(20);
        // A holiday in the second week, which the chains drawn across it and the drags over it meet.
        GetSpecialDayManager().SetSpecialDates({ClosedDay()});
        StoreAndReopenPlan();
        GetDutyModeManager();
        for (IPlanView* pane : Panes()) {
            widths_.push_back(pane->GetColumnWidth());
            heights_.push_back({pane->GetColumnHeaderHeight(), pane->GetRowHeight()});
            headerWidths_.push_back(pane->GetRowLevelWidth());
        }
        ShowFirstDays();
        ASSERT_TRUE(actions.Create());
        DrawProjects();
        ASSERT_EQ(DrawChains(), 3u) << "the chains were not drawn with their links";
        for (Project<Time>* project : GetActualPlan()->GetProjectList())
            ASSERT_GE(project->GetActivities().Count(), 2u) << project->Title().Chars();
        ASSERT_TRUE(SaveOpenPlan());
        templates_ = std::make_unique<TemplateActions>(random_, teams[0]);
        catalogues_ = std::make_unique<CatalogueActions>(random_, *frame);
        linked_ = std::make_unique<LinkedDrags>(random_);
        service_ = std::make_unique<ServiceWriter>();
        ASSERT_TRUE(service_->IsRunning()) << "the HTTP server did not start";
    }
    void TearDown() override
    {
        if (IsSkipped()) return;
        ResetKeyStates();
        service_.reset();
        linked_.reset();
        templates_.reset();
        catalogues_.reset();
        actions.DestroyWindow();
        RunPendingMessages();
        for (std::size_t i = 0; i < Panes().size(); ++i) {
            Panes()[i]->SetColumnWidth(widths_.at(i));
            Panes()[i]->SetColumnHeaderHeight(heights_.at(i).first);
            Panes()[i]->SetRowHeight(heights_.at(i).second);
            Panes()[i]->SetRowLevelWidth(headerWidths_.at(i));
        }
        ResolutionManager::Instance().SetResolution(previous_);
        GetProjectOptions().SetMatchingThreshold(threshold_);
        GetPrintOptions().SetPrintKind(printKind_);
        SetUndoDepth(0);
        GetSpecialDayManager().SetSpecialDates({});
        PlanPanesTest::TearDown();
    }

    std::vector<IPlanView*> Panes() const { return {Activities(), Duties()}; }

    // The finest resolution, the headers and rows of the start, fifteen columns to a pane, scrolled
    // to the start: where the projects are drawn. The size drags of the run may have changed them.
    void ShowFirstDays()
    {
        ResolutionManager& resolutions = ResolutionManager::Instance();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        RunPendingMessages();
        for (std::size_t i = 0; i < Panes().size(); ++i) {
            IPlanView* pane = Panes()[i];
            pane->SetColumnHeaderHeight(heights_.at(i).first);
            pane->SetRowHeight(heights_.at(i).second);
            pane->SetRowLevelWidth(headerWidths_.at(i));
            RECT cells{};
            pane->GetCellAreaRect(cells);
            pane->SetFirstColumn(0);
            pane->SetFirstRow(0);
            pane->SetColumnWidth((cells.right - cells.left) / 15);
        }
        RunPendingMessages();
    }

    static Time ClosedDay() { return Date(2024, 3, 13); }

    // A new project of the title, selected in PERT mode with the pen off, as the project list
    // leaves it for drawing.
    Project<Time>* StartProject(const char* title)
    {
        ActualPlan& plan = *GetActualPlan();
        // Project mode on, as the project list leaves it, or the selection draws into no project.
        if (!GetPlanProjectModeManager().IsProjectMode()) PublishEvent(new ToggleProjectModeEvent);
        auto* project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().AssignChars(title);
        plan.GetProjectList().Append(project);
        PublishEvent(new ProjectSelectedEvent(project));
        PublishEvent(new PlanEditModeEvent(0));
        if (!GetPlanProjectModeManager().IsPertMode()) PublishEvent(new TogglePertModeEvent);
        RunPendingMessages();
        return project;
    }
    void EndProject()
    {
        if (GetPlanProjectModeManager().IsPertMode()) PublishEvent(new TogglePertModeEvent);
        PublishEvent(new ProjectSelectedEvent(nullptr));
        RunPendingMessages();
    }
    // An activity of the selected project drawn from noon of one day to noon of another on the
    // row, as the pen draws it; drawn backwards it is an Abe over those days. The new activity,
    // or null when none came.
    ProjectActivity<Time>* DrawActivity(Project<Time>& project, int taskRow, int from, int to)
    {
        const std::size_t before = project.GetActivities().Count();
        // A press inside a band would go to the band.
        Activities()->GetPicture()->ClearSelectionGraphic();
        const POINT start = DayPoint(taskRow, from);
        const POINT end = DayPoint(taskRow, to);
        Simulate(*Activities(), WM_LBUTTONDOWN, start);
        Simulate(*Activities(), WM_MOUSEMOVE, POINT{start.x + 2, start.y});
        Simulate(*Activities(), WM_MOUSEMOVE, end);
        Simulate(*Activities(), WM_LBUTTONUP, end);
        RunPendingMessages();
        if (project.GetActivities().Count() == before) return nullptr;
        return project.GetActivities().Back();
    }
    // Two chains without gaps in the second week, linked as the constraint command links them,
    // each starting with an Abe drawn from the closed Wednesday back onto Tuesday, where the
    // projects drawn first hold the row: "Wharf" then has bars on Thursday and Friday on the first
    // task row, "Pontoon" a bar on Thursday and one on Friday on the next. The number of links made.
    std::size_t DrawChains()
    {
        const std::vector<int> rows = TaskRows();
        if (rows.size() < 2) return 0;
        const struct {
            const char* title;
            int row;
            std::vector<std::pair<int, int>> drawn;
        } chains[] = {{"Wharf", rows[0], {{13, 12}, {14, 15}}},
                      {"Pontoon", rows[1], {{13, 12}, {14, 14}, {15, 15}}}};
        std::size_t links = 0;
        for (const auto& chain : chains) {
            Project<Time>* project = StartProject(chain.title);
            std::vector<ProjectActivity<Time>*> made;
            for (const auto& [from, to] : chain.drawn) {
                ProjectActivity<Time>* activity = DrawActivity(*project, chain.row, from, to);
                Trace(std::string("chain ") + chain.title + " drawn " + std::to_string(from) + ".." +
                      std::to_string(to) + ": " +
                      (!activity ? "nothing"
                       : dynamic_cast<ProjectActivityAbe<Time>*>(activity)
                           ? "an Abe"
                           : std::to_string(activity->PlanItemsRef().size()) + " bars"));
                if (activity) made.push_back(activity);
            }
            EndProject();
            for (std::size_t i = 0; i + 1 < made.size(); ++i) {
                DoCommand(new CreateConstraintCommand<Time>(made[i], made[i + 1], 0, 0));
                links += made[i]->OutgoingRef().size();
            }
            Trace(std::string("chain ") + chain.title + ": " + std::to_string(made.size()) + " activities");
        }
        return links;
    }

    // Two projects, each with an activity on the first task row and one on the next, drawn with
    // the pen as a person draws them.
    void DrawProjects()
    {
        int day = 5;
        for (const char* title : {"Harbour", "Bridge"}) {
            Project<Time>* project = StartProject(title);
            for (int taskRow : TaskRows()) {
                const ProjectActivity<Time>* drawn = DrawActivity(*project, taskRow, day, day + 2);
                Trace(std::string("drawn on ") + title + ": " +
                      std::to_string(project->GetActivities().Count()) + " activities, the last with " +
                      std::to_string(drawn ? drawn->PlanItemsRef().size() : 0) + " items");
                day += 1;
            }
            EndProject();
            day += 3;
        }
    }
    // The grid rows of the first two task rows of the activity pane that hold bars: rows of leaf
    // tasks, whatever the tree's changes left above them.
    std::vector<int> TaskRows()
    {
        std::vector<int> rows;
        IPlanView& pane = *Activities();
        RECT cells{};
        pane.GetCellAreaRect(cells);
        for (int y = cells.top + 1; y < cells.bottom && rows.size() < 2; y += 4) {
            POINT point{cells.left + 2, y};
            const int found = pane.ClientToRow(point);
            if (found <= 0 || (!rows.empty() && rows.back() == found)) continue;
            auto* rep = reinterpret_cast<PlanItemRep*>(pane.GetRowData(found));
            auto* entry = rep ? dynamic_cast<Decorator*>(rep->GetPicture()) : nullptr;
            auto* picture = entry ? dynamic_cast<PlanActivityPicture*>(entry->GetInner()) : nullptr;
            if (picture && picture->GetRow()) rows.push_back(found);
        }
        return rows;
    }
    // Noon of the March day in the row, in the pane's client coordinates.
    POINT DayPoint(int gridRow, int day)
    {
        IPlanView& pane = *Activities();
        POINT point{Date(2024, 3, day, 12).ToMinutes(), 50};
        {
            MappedWindowDC dc(pane.CreateItemDCSetup(gridRow), pane.GetWindow());
            dc->LPtoDP(&point);
        }
        pane.RowToClient(gridRow, point);
        return point;
    }

    static HWND WindowOf(IPlanView& pane) { return pane.GetWindow()->m_hWnd; }
    void Simulate(IPlanView& pane, UINT message, POINT point)
    {
        SimulateMouse(WindowOf(pane), message, point, shift_, control_);
    }
    IPlanView& AnyPane()
    {
        if (random_() % 2) return *Activities();
        return *Duties();
    }
    // A point in the pane's cells, now and then anywhere in the pane: on its headers and their
    // borders too, whose presses start the grid's own clicks and size drags.
    POINT AnyPoint(IPlanView& pane)
    {
        RECT cells{};
        if (random_() % 4)
            pane.GetCellAreaRect(cells);
        else
            pane.GetWindow()->GetClientRect(&cells);
        const LONG width = std::max<LONG>(1, cells.right - cells.left);
        const LONG height = std::max<LONG>(1, cells.bottom - cells.top);
        return POINT{cells.left + static_cast<LONG>(random_() % width),
                     cells.top + static_cast<LONG>(random_() % height)};
    }
    // A point of the other pane in this pane's client coordinates.
    static POINT Across(IPlanView& from, IPlanView& to, POINT inTo)
    {
        to.GetWindow()->ClientToScreen(&inTo);
        from.GetWindow()->ScreenToClient(&inTo);
        return inTo;
    }

    // One of the things a person does between two mouse messages of a held gesture, or at any
    // time: queued so that it runs in its place in the input.
    void QueueInterruption(IPlanView& pane)
    {
        const HWND window = WindowOf(pane);
        const unsigned kind = random_() % 9;
        Trace("interruption " + std::to_string(kind));
        switch (kind) {
        case 0:
            SimulateKey(window, VK_ESCAPE, true);
            SimulateKey(window, VK_ESCAPE, false);
            break;
        case 1:
            SimulateKey(window, VK_F5, true);
            SimulateKey(window, VK_F5, false);
            break;
        case 2:
            SimulateKey(window, VK_DELETE, true);
            SimulateKey(window, VK_DELETE, false);
            break;
        case 3:
            actions.Post([this] { Command(ID_EDIT_UNDO); });
            break;
        case 4:
            actions.Post([this] { Command(ID_EDIT_REDO); });
            break;
        case 5:
            actions.Post([this] {
                const auto& all = ResolutionManager::Instance().GetResolutions();
                ResolutionManager::Instance().SetResolution(all[random_() % all.size()]);
            });
            break;
        case 6:
            actions.Post([&pane] { pane.Refresh(); });
            break;
        case 7:
            actions.Post([this] { Command(ID_AUTOMATIC_ALLOCATION); });
            break;
        default:
            actions.Post([this] { ModeEvent(); });
            break;
        }
    }
    // A menu command of the frame, when the menu would offer it: nothing while a gesture's
    // command is pending.
    void Command(UINT id)
    {
        ActualPlan* plan = GetActualPlan();
        if (!plan || IsPlanBusy(*plan)) return;
        Trace("command " + std::to_string(id));
        frame->SendMessage(WM_COMMAND, id, 0);
    }
    // What the project list sends: a selection, PERT, the pen, project mode.
    void ModeEvent()
    {
        ActualPlan* plan = GetActualPlan();
        if (!plan) return;
        ProjectList<Time>& projects = plan->GetProjectList();
        const unsigned kind = random_() % 4;
        Trace("mode event " + std::to_string(kind));
        switch (kind) {
        case 0: {
            Project<Time>* chosen = nullptr;
            const std::size_t pick = random_() % (projects.Count() + 1);
            std::size_t at = 0;
            for (Project<Time>* project : projects)
                if (at++ == pick) chosen = project;
            PublishEvent(new ProjectSelectedEvent(chosen));
            break;
        }
        case 1:
            PublishEvent(new TogglePertModeEvent);
            break;
        case 2:
            PublishEvent(new PlanEditModeEvent(static_cast<int>(random_() % 2)));
            break;
        default:
            PublishEvent(new ToggleProjectModeEvent);
            break;
        }
    }

    // Where a person presses: half of the time on something the pane draws (a bar's middle, its
    // ends where the resize zones lie, its top where the handles lie, a flag, a label), else on the
    // headers now and then, else anywhere.
    POINT PressPoint(IPlanView& pane)
    {
        POINT point{};
        std::string kind;
        if (random_() % 2 && AimAtDrawn(pane, random_, point, &kind)) {
            Trace("aimed at " + kind);
            return point;
        }
        if (random_() % 6 == 0) return AimAtHeaders(pane, random_);
        return AnyPoint(pane);
    }
    // Where a held press goes next: onto something drawn, some days on along its row, or anywhere.
    POINT NextPoint(IPlanView& pane, POINT from)
    {
        POINT point{};
        switch (random_() % 4) {
        case 0:
            if (AimAtDrawn(pane, random_, point)) return point;
            break;
        case 1:
            return ColumnsAway(pane, from, static_cast<int>(random_() % 7) - 3);
        default:
            break;
        }
        return AnyPoint(pane);
    }

    // A press, a few moves within the pane or over into the other one, interruptions between
    // them now and then, and the release.
    void Gesture(IPlanView& pane, IPlanView& other, bool acrossPanes)
    {
        shift_ = random_() % 4 == 0;
        control_ = random_() % 6 == 0;
        const bool tab = random_() % 3 == 0;
        RecordKeyState(VK_TAB, tab);
        RecordKeyState(VK_SHIFT, shift_);
        RecordKeyState(VK_CONTROL, control_);
        POINT at = PressPoint(pane);
        Simulate(pane, WM_MOUSEMOVE, at);
        Simulate(pane, WM_LBUTTONDOWN, at);
        const int moves = 1 + static_cast<int>(random_() % 5);
        for (int i = 0; i < moves; ++i) {
            const POINT next =
                acrossPanes && i + 1 == moves ? Across(pane, other, PressPoint(other)) : NextPoint(pane, at);
            // Small steps first, so that the gestures that wait for a distance start.
            Simulate(pane, WM_MOUSEMOVE, POINT{at.x + 3, at.y + 1});
            Simulate(pane, WM_MOUSEMOVE, next);
            at = next;
            if (random_() % 6 == 0) QueueInterruption(pane);
        }
        Simulate(pane, WM_LBUTTONUP, at);
        RunPendingMessages();
        shift_ = control_ = false;
        ResetKeyStates();
    }
    void Gesture(bool acrossPanes)
    {
        IPlanView& pane = AnyPane();
        Gesture(pane, OtherPane(pane), acrossPanes);
    }
    IPlanView& OtherPane(IPlanView& pane)
    {
        if (&pane == static_cast<IPlanView*>(Activities())) return *Duties();
        return *Activities();
    }
    // A click (now and then a double click, or Delete after it) or a right click, on what is drawn
    // mostly: the context menus are answered with one of their entries.
    void Click(IPlanView& pane, bool right)
    {
        // A right click mostly goes to something drawn, which has a menu.
        POINT at{};
        if (!right || random_() % 8 == 0 || !AimAtDrawn(pane, random_, at)) at = PressPoint(pane);
        Simulate(pane, WM_MOUSEMOVE, at);
        if (right) {
            Simulate(pane, WM_RBUTTONDOWN, at);
            Simulate(pane, WM_RBUTTONUP, at);
            return;
        }
        Simulate(pane, WM_LBUTTONDOWN, at);
        Simulate(pane, WM_LBUTTONUP, at);
        const unsigned then = random_() % 4;
        if (then == 0) {
            Simulate(pane, WM_LBUTTONDBLCLK, at);
            Simulate(pane, WM_LBUTTONUP, at);
        } else if (then == 1) {
            SimulateKey(WindowOf(pane), VK_DELETE, true);
            SimulateKey(WindowOf(pane), VK_DELETE, false);
        }
    }
    // The scroll bars, the keys and the scroll buttons of the tool bar.
    void Scroll(IPlanView& pane)
    {
        const HWND window = WindowOf(pane);
        const unsigned kind = random_() % 4;
        Trace("scroll " + std::to_string(kind));
        if (kind == 0) {
            static const UINT codes[] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_TOP, SB_BOTTOM};
            const UINT message = random_() % 2 ? WM_HSCROLL : WM_VSCROLL;
            ::PostMessage(window, message, codes[random_() % 6], 0);
        } else if (kind == 1) {
            static const int keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
            const int key = keys[random_() % 8];
            SimulateKey(window, key, true);
            SimulateKey(window, key, false);
        } else {
            // The tool bar's scroll buttons; its roll buttons move the plan's period, which the run keeps.
            Command(random_() % 2 ? ID_SCROLL_BACK : ID_SCROLL_FORWARD);
        }
    }
    // The main menu's commands a planner reaches for between gestures.
    void MainMenuCommand()
    {
        static const UINT commands[] = {
            ID_AUTOMATIC_ALLOCATION,   ID_AUTOMATIC_ALLOCATION, ID_DELETE_AUTO_ASSIGNMENTS,
            ID_DELETE_ALL_ASSIGNMENTS, ID_GENERATE_DUTIES,      ID_REGISTER_VACANCIES,
            ID_PROJECT_LIST,           ID_WORKSHEET_EDITING,    ID_CUSTOMIZE};
        const UINT command = commands[random_() % 9];
        Command(command);
        RunPendingMessages();
        // A clearing of the assignments is mostly undone at once, so that the run keeps its links.
        if ((command == ID_DELETE_ALL_ASSIGNMENTS || command == ID_DELETE_AUTO_ASSIGNMENTS) && random_() % 2)
            Command(ID_EDIT_UNDO);
    }

    void Step()
    {
        IPlanView& pane = AnyPane();
        const unsigned kind = random_() % 50;
        Trace("step kind " + std::to_string(kind) +
              (&pane == static_cast<IPlanView*>(Activities()) ? " activities" : " duties"));
        if (kind < 12) {
            Gesture(pane, OtherPane(pane), false);
        } else if (kind < 15) {
            Gesture(pane, OtherPane(pane), true);
        } else if (kind < 19) {
            Click(pane, false);
        } else if (kind < 23) {
            Click(pane, true);
        } else if (kind < 25) {
            Command(random_() % 3 ? ID_EDIT_UNDO : ID_EDIT_REDO);
        } else if (kind < 27) {
            Scroll(pane);
        } else if (kind < 29) {
            QueueInterruption(pane);
        } else if (kind == 29) {
            Printout(pane);
        } else if (kind == 30) {
            if (random_() % 2)
                OpenRequirements();
            else
                ActOnPreview();
        } else if (kind < 33) {
            catalogues_->Act(*Activities(), *Duties());
        } else if (kind < 36) {
            templates_->Act(*Activities(), [this](IPlanView& view) {
                if (random_() % 2 == 0 && linked_->Act(view)) return;
                Gesture(view, *Activities(), random_() % 3 == 0);
            });
        } else if (kind < 38) {
            MainMenuCommand();
        } else if (kind < 40) {
            static const ServiceWriter::Kind kinds[] = {
                ServiceWriter::Kind::AddProject, ServiceWriter::Kind::AddProject,
                ServiceWriter::Kind::ChangeProject, ServiceWriter::Kind::List};
            service_->Request(kinds[random_() % 4]);
        } else if (kind < 46) {
            // Where the chains are: a project or an activity dragged by a linked bar or Abe onto its
            // neighbour's days; a pane without a linked pair in view gets a gesture of its own.
            if (!linked_->Act(*Activities())) Gesture(*Activities(), *Duties(), false);
        } else if (kind < 49) {
            catalogues_->DragEntry(*Activities(), *Duties());
        } else if (random_() % 40 == 0) {
            // Now and then, and mostly undone at once: a plan left empty would leave the rest of the
            // run little to do.
            ++clears_;
            Command(ID_CLEAR_PLAN);
            RunPendingMessages();
            if (random_() % 4) Command(ID_EDIT_UNDO);
        } else {
            Gesture(pane, OtherPane(pane), false);
        }
        RunPendingMessages();
    }

    // Print, print without the dialog or preview from a pane, or from the frame's menu, with one of
    // the four printouts set in the options.
    void Printout(IPlanView& pane)
    {
        ActualPlan* plan = GetActualPlan();
        if (!plan || IsPlanBusy(*plan)) return;
        GetPrintOptions().SetPrintKind(static_cast<int>(random_() % 4));
        static const UINT paneCommands[] = {PlanPanePrintCommand, PlanPanePrintDirectCommand,
                                            PlanPanePreviewCommand, PlanPanePreviewCommand};
        if (random_() % 4)
            pane.GetWindow()->SendMessage(WM_COMMAND, paneCommands[random_() % 4], 0);
        else
            Command(random_() % 2 ? ID_FILE_PRINT_PREVIEW : ID_FILE_PRINT);
    }
    // The competence requirements dialog of a random activity, as its bar's menu opens it.
    void OpenRequirements()
    {
        ActualPlan* plan = GetActualPlan();
        if (!plan || IsPlanBusy(*plan)) return;
        std::vector<ProjectActivity<Time>*> all;
        for (Project<Time>* project : plan->GetProjectList())
            for (ProjectActivity<Time>* activity : project->GetActivities())
                all.push_back(activity);
        if (all.empty()) return;
        ProjectActivity<Time>* activity = all[random_() % all.size()];
        OpenRequirementsDialog(activity, std::make_unique<ProjectActivityCompetenceListBoxDropTarget>());
        RunPendingMessages();
        // Every other time the planner clicks a row and removes it, which OK later applies.
        ProjectActivetyRequirementsDialog* dialog = ProjectActivetyRequirementsDialog::FindOpen(activity);
        if (!dialog || random_() % 2) return;
        const HWND list = dialog->GetList().GetSafeHwnd();
        const int rows = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        if (rows <= 0) return;
        const int row = static_cast<int>(random_() % static_cast<unsigned>(rows));
        RECT cell{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        DialogScript::ClickAt(list, POINT{cell.left + 5, (cell.top + cell.bottom) / 2});
        RunPendingMessages();
        DialogScript::Click(dialog->GetSafeHwnd(), ProjectActivetyRequirementsDialog::RemoveId);
        RunPendingMessages();
        Trace("requirement row " + std::to_string(row) + " of " + std::to_string(rows) + " removed");
    }
    // A button of an open print preview: a page on or back, a zoom, print, or close.
    void ActOnPreview()
    {
        CPrintPreview* preview = Activities()->GetPrintPreview();
        if (!preview) return;
        static const UINT buttons[] = {CPrintPreview::idNext,   CPrintPreview::idPrevious,
                                       CPrintPreview::idZoomIn, CPrintPreview::idZoomOut,
                                       CPrintPreview::idPrint,  CPrintPreview::idClose};
        preview->SendMessage(WM_COMMAND, buttons[random_() % 6], 0);
    }
    // A preview stays open for one to eight steps, while the plan changes under it, and is then
    // closed with its Close button.
    void ClosePreviewWhenDue()
    {
        CPrintPreview* preview = Activities()->GetPrintPreview();
        if (!preview) {
            previewSteps_ = 0;
            return;
        }
        if (previewSteps_ == 0) {
            previewSteps_ = 1 + static_cast<int>(random_() % 8);
            ++previews_;
            return;
        }
        if (--previewSteps_ == 0) preview->SendMessage(WM_COMMAND, CPrintPreview::idClose, 0);
    }
    // A plan whose activities all went, by deletes and clears that left the undo history, gets two
    // new projects drawn, so that the rest of the run has bars to act on.
    void RefillEmptyPlan()
    {
        ActualPlan* plan = GetActualPlan();
        if (!plan || IsPlanBusy(*plan)) return;
        for (Project<Time>* project : plan->GetProjectList())
            if (project->GetActivities().Count() > 0) return;
        ++refills_;
        ShowFirstDays();
        Trace("refill on " + std::to_string(TaskRows().size()) + " task rows");
        DrawProjects();
        DrawChains();
    }

    // What holds after every step: the model's invariants, no gesture, capture or pending command
    // left, the mode manager's project one of the plan's, the peek's counting off.
    ::testing::AssertionResult Invariants()
    {
        ActualPlan* plan = GetActualPlan();
        if (!plan) return ::testing::AssertionFailure() << "the plan went";
        if (auto result = PlanInvariants(*plan); !result) return result;
        for (TemplatePlan* open : templates_->OpenPlans())
            if (auto result = PlanInvariants(*open); !result) return result << " (in a template window)";
        for (IPlanView* pane : Panes())
            if (auto result = ShownItemsLieOnThePlan(*pane); !result) return result;
        for (IPlanView* view : templates_->OpenViews())
            if (auto result = ShownItemsLieOnThePlan(*view); !result)
                return result << " (in a template window)";
        if (IsPlanBusy(*plan)) return ::testing::AssertionFailure() << "a command is still pending";
        // A save stores every activity on its task row and refuses one without.
        for (Project<Time>* project : plan->GetProjectList())
            for (ProjectActivity<Time>* activity : project->GetActivities())
                if (!activity->GetRow())
                    return ::testing::AssertionFailure()
                           << "an activity lies on no task row: '" << activity->Title() << "' of project '"
                           << project->Title().Chars() << "', id " << activity->GetId() << ", "
                           << activity->PlanItemsRef().size() << " items, "
                           << (dynamic_cast<ProjectActivityAbe<Time>*>(activity) ? "an Abe" : "no Abe");
        for (Project<Time>* project : plan->GetProjectList())
            if (auto result = LinksHold(*project); !result) return result;
        for (TemplatePlan* open : templates_->OpenPlans())
            if (Project<TimeSpan>* project = open->GetProject())
                if (auto result = LinksHold(*project); !result) return result << " (in a template window)";
        for (IPlanView* pane : Panes()) {
            Scenario* held = pane == static_cast<IPlanView*>(Activities())
                                 ? Activities()->GetScenarioHandler().GetScenario()
                                 : Duties()->GetScenarioHandler().GetScenario();
            if (held)
                return ::testing::AssertionFailure()
                       << "a gesture outlived its release: " << typeid(*held).name();
        }
        if (GetCapture()) return ::testing::AssertionFailure() << "the mouse is still captured";
        if (Project<Time>* current = GetPlanProjectModeManager().PertModeProject();
            current && !plan->GetProjectList().Contains(current))
            return ::testing::AssertionFailure() << "the mode manager holds a project the plan has not";
        if (GetPeekInfo().peekOn) return ::testing::AssertionFailure() << "the peek counts outside a drag";
        if ((Activities()->GetPrintPreview() != nullptr) != (Activities()->GetPrintJob() != nullptr))
            return ::testing::AssertionFailure() << "a printout's job and its preview parted";
        return ::testing::AssertionSuccess();
    }

    // Every constraint of the project is listed once, links two different activities of the
    // project, and is the lhs's outgoing and the rhs's incoming one exactly once; the activities
    // list no other.
    template <class TimeT> static ::testing::AssertionResult LinksHold(Project<TimeT>& project)
    {
        const auto& links = project.GetRelativeConstraints();
        const auto fault = [&](const RelativeConstraint<TimeT>* link, const char* what) {
            return ::testing::AssertionFailure() << "constraint " << link->GetId() << " of project '"
                                                 << project.Title().Chars() << "' " << what;
        };
        const auto count = [](const auto& list, const RelativeConstraint<TimeT>* link) {
            return std::count(list.begin(), list.end(), link);
        };
        std::size_t listed = 0;
        for (const RelativeConstraint<TimeT>* link : links) {
            if (count(links, link) != 1) return fault(link, "is listed more than once");
            if (link->GetLhs() == link->GetRhs()) return fault(link, "links an activity with itself");
            if (!project.GetActivities().Contains(link->GetLhs()) ||
                !project.GetActivities().Contains(link->GetRhs()))
                return fault(link, "links an activity the project does not hold");
            if (count(link->GetLhs()->OutgoingRef(), link) != 1 ||
                count(link->GetRhs()->IncomingRef(), link) != 1)
                return fault(link, "is not listed once by each of its activities");
        }
        for (ProjectActivity<TimeT>* activity : project.GetActivities())
            listed += activity->IncomingRef().size() + activity->OutgoingRef().size();
        if (listed != 2 * links.Count())
            return ::testing::AssertionFailure()
                   << "the activities of project '" << project.Title().Chars() << "' list " << listed
                   << " ends of its " << links.Count() << " constraints";
        return ::testing::AssertionSuccess();
    }

    // Saved, closed and opened again, the plan is what it was.
    void SaveReopenAndCompare()
    {
        // Activities the service wrote wait in the database until the plan is opened again, and
        // meet there what the planner saved meanwhile: a first opening reads them, the compare then
        // runs on what it read.
        if (service_->unread) {
            ASSERT_TRUE(SaveOpenPlan());
            ClosePlan();
            RunPendingMessages();
            OpenTestPlan();
            document->Projects().Close();
            RunPendingMessages();
            service_->unread = false;
            ++absorbed_;
            ASSERT_TRUE(Invariants()) << "after the service's projects were read";
        }
        ActualPlan* plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(SaveOpenPlan());
        std::vector<std::string> saved = Unflagged(saved_state::Dump(*plan, &plan->GetProjectList()));
        const std::vector<std::string> stored = stored_plan::Dump(*plan);
        saved.insert(saved.end(), stored.begin(), stored.end());
        ClosePlan();
        RunPendingMessages();
        OpenTestPlan();
        document->Projects().Close();
        RunPendingMessages();
        plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        std::vector<std::string> reopened = Unflagged(saved_state::Dump(*plan, &plan->GetProjectList()));
        const std::vector<std::string> loaded = stored_plan::Dump(*plan);
        reopened.insert(reopened.end(), loaded.begin(), loaded.end());
        if (reopened == saved) return;
        // The lines only one side has, in the order of that side: what the save or the load lost.
        const std::multiset<std::string> savedSet(saved.begin(), saved.end());
        const std::multiset<std::string> reopenedSet(reopened.begin(), reopened.end());
        std::string report;
        for (const auto& [side, lines, other] : {std::tuple{"saved only", &saved, &reopenedSet},
                                                 std::tuple{"reopened only", &reopened, &savedSet}})
            for (const std::string& line : *lines)
                if (!other->count(line)) report += std::string("\n  ") + side + ": '" + line + "'";
        ADD_FAILURE() << "the reopened plan differs from the saved one (" << saved.size() << " lines saved, "
                      << reopened.size() << " reopened)" << report;
    }

    std::mt19937 random_;
    ActionQueue actions;
    std::unique_ptr<TemplateActions> templates_;
    std::unique_ptr<CatalogueActions> catalogues_;
    std::unique_ptr<ServiceWriter> service_;
    std::unique_ptr<LinkedDrags> linked_;
    bool shift_ = false;
    bool control_ = false;
    int previewSteps_ = 0;
    int previews_ = 0;
    int refills_ = 0;
    int clears_ = 0;
    int absorbed_ = 0;

private:
    Resolution* previous_ = nullptr;
    std::vector<int> widths_;
    std::vector<std::pair<int, int>> heights_;
    std::vector<int> headerWidths_;
    int threshold_ = 0;
    int printKind_ = 0;
};

TEST_F(RandomGesturesTest, ThousandsOfRandomActionsKeepThePlanWhole)
{
    // CI runs two seeds that are known to pass, named by its entries, so that a red run is a new
    // fault; other seeds and longer runs are asked for through the environment.
    const auto seed = static_cast<unsigned>(EnvironmentNumber("ORIBAST_RANDOM_SEED", 9));
    const unsigned long steps = EnvironmentNumber("ORIBAST_RANDOM_STEPS", 1000);
    // Saving, reopening and comparing every so many steps; 0 leaves it out.
    const unsigned long compareEvery = EnvironmentNumber("ORIBAST_RANDOM_COMPARE", 0);
    random_.seed(seed);
    std::printf("random gestures: seed %u, %lu steps\n", seed, steps);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&random_run::PrintWhere);
#endif
    StandIn person(random_);
    random_run::Watchdog watchdog(seed);
    const random_run::AbortReport abortReport;
    ASSERT_TRUE(Invariants());
    for (unsigned long step = 1; step <= steps; ++step) {
        watchdog.Step(step);
        random_run::BeginStep("seed " + std::to_string(seed) + ", step " + std::to_string(step));
        SCOPED_TRACE(Where());
        std::set<HWND> before;
        for (HWND window : WindowTable::Instance().All())
            before.insert(window);
        Step();
        person.KeepModelessDialogs(before);
        person.CloseDueDialogs();
        ClosePreviewWhenDue();
        RunPendingMessages();
        ASSERT_TRUE(Invariants());
        RefillEmptyPlan();
        ASSERT_TRUE(Invariants());
        if (compareEvery && step % compareEvery == 0) {
            ASSERT_NO_FATAL_FAILURE(SaveReopenAndCompare());
        }
    }
    person.CloseDueDialogs(true);
    if (CPrintPreview* preview = Activities()->GetPrintPreview())
        preview->SendMessage(WM_COMMAND, CPrintPreview::idClose, 0);
    RunPendingMessages();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
    std::size_t activities = 0;
    for (Project<Time>* project : GetActualPlan()->GetProjectList())
        activities += project->GetActivities().Count();
    std::printf(
        "random gestures: %lu steps without a fault, %zu menu entries chosen, %d modeless dialogs, %d modal "
        "dialogs confirmed and %d cancelled, %d previews, %d plans emptied and drawn again, %d catalogue "
        "windows opened and %d entries dragged from them, %d template windows opened and %d templates "
        "dropped, %d projects written by the service and %d activities changed by it (read on %d openings), "
        "%d drags by linked activities (%d by Abes), %d clears of the plan, %zu projects with %zu activities "
        "at "
        "the end\n",
        steps, person.chosen.size(), person.dialogs, person.confirmed, person.cancelled, previews_, refills_,
        catalogues_->opened, catalogues_->dragged, templates_->opened, templates_->dropped, service_->written,
        service_->changed, absorbed_, linked_->dragged, linked_->byAbe, clears_,
        GetActualPlan()->GetProjectList().Count(), activities);
}
} // namespace
