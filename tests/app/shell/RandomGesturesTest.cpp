#include "../../core/plan/PlanInvariants.h"
#include "../SavedStateDump.h"
#include "MenuClick.h"
#include "PlanPanesFixture.h"
#include "TempFolder.h"

#include "app/ProjectSelectedEvent.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/settings/PrintOptions.h"
#include "app/settings/ProjectOptions.h"
#include "app/shell/CommandIds.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/ProjectActivityCompetenceListBoxDropTarget.h"
#include "graphics/gestures/DutyModeManager.h"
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
// Where a run is, for the report of a run the sanitizers end.
std::string& Where()
{
    static std::string where;
    return where;
}

[[maybe_unused]] void PrintWhere()
{
    std::fprintf(stderr, "random gestures stopped at %s\n", Where().c_str());
}

// Ends a run that stops moving, a dialog nobody closes or a loop that never ends, with its seed
// and step, instead of holding the machine until the run's time is up.
class Watchdog
{
public:
    explicit Watchdog(unsigned seed) : seed_(seed), thread_([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void Step(unsigned long step) { step_ = step; }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        unsigned long seen = step_;
        while (!wake_.wait_for(lock, std::chrono::seconds(120), [this] { return done_; })) {
            if (step_ == seen) {
                std::fprintf(stderr, "random gestures hang: seed %u, step %lu\n", seed_, seen);
                std::abort();
            }
            seen = step_;
        }
    }

    unsigned seed_;
    std::atomic<unsigned long> step_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// With ORIBAST_RANDOM_TRACE set, what each step does, to find the steps a fault needs.
void Trace(const std::string& what)
{
    static const bool on = std::getenv("ORIBAST_RANDOM_TRACE") != nullptr;
    if (on) std::fprintf(stderr, "%s: %s\n", Where().c_str(), what.c_str());
}

unsigned long EnvironmentNumber(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// Runs actions in the order of the input queue: each posted message runs the next action, so an
// action queued between two mouse messages runs between them, inside a drag loop too.
class ActionQueue : public CWnd
{
public:
    static constexpr UINT RunNext = WM_USER + 77;

    bool Create() { return CreateEx(0, nullptr, "actions", 0, 0, 0, 1, 1, nullptr, nullptr) != FALSE; }
    void Post(std::function<void()> action)
    {
        actions_.push_back(std::move(action));
        PostMessage(RunNext);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != RunNext) return CWnd::WindowProc(message, wParam, lParam);
        if (actions_.empty()) return 0;
        std::function<void()> action = std::move(actions_.front());
        actions_.pop_front();
        action();
        return 0;
    }

private:
    std::deque<std::function<void()>> actions_;
};

// Answers for the person the run stands in for: every menu is answered with a random entry or
// closed, every modal dialog cancelled once its loop runs (the print options now and then
// confirmed), every message box answered with its most cautious button, the print dialog mostly
// cancelled and otherwise printing to a file, the colour dialog cancelled. A modeless dialog stays
// open for a few steps, while the plan changes under it, and is then closed.
class StandIn : public QObject
{
public:
    explicit StandIn(std::mt19937& random) : random_(random), pdf_(folder_.Path() + "/printout.pdf")
    {
        qApp->installEventFilter(this);
        boxes_ = SetMessageBoxAnswerer([](HWND, LPCSTR, LPCSTR, UINT type) {
            switch (type & MB_TYPEMASK) {
            case MB_OKCANCEL:
            case MB_YESNOCANCEL:
            case MB_RETRYCANCEL:
                return IDCANCEL;
            case MB_YESNO:
                return IDNO;
            case MB_ABORTRETRYIGNORE:
                return IDABORT;
            default:
                return IDOK;
            }
        });
        print_ = SetPrintDialogAnswerer([this](PRINTDLG&, DEVMODE& mode) {
            if (random_() % 3) return FALSE;
            std::strncpy(mode.dmOutputFile, pdf_.c_str(), MAX_PATH - 1);
            return TRUE;
        });
        colour_ = SetColorDialogAnswerer([](CHOOSECOLOR&) { return FALSE; });
        sweep_.setInterval(10);
        connect(&sweep_, &QTimer::timeout, this, [this] { CancelModalDialogs(); });
        sweep_.start();
    }
    ~StandIn() override
    {
        qApp->removeEventFilter(this);
        SetMessageBoxAnswerer(boxes_);
        SetPrintDialogAnswerer(print_);
        SetColorDialogAnswerer(colour_);
    }

    // The modeless dialogs a step opened stay for one to six steps.
    void KeepModelessDialogs(const std::set<HWND>& before)
    {
        for (HWND window : WindowTable::Instance().All()) {
            DialogRecord* record = DialogTable::Instance().Find(window);
            if (!record || record->modal || before.count(window) || !IsWindowVisible(window)) continue;
            if (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_CHILD) continue;
            modeless_[window] = 1 + static_cast<int>(random_() % 6);
            ++dialogs;
        }
    }
    // Those whose time is up are closed as a person closes them: mostly cancelled, now and then
    // confirmed; one that stays after that is cancelled, and destroyed after three tries.
    void CloseDueDialogs(bool all = false)
    {
        for (auto it = modeless_.begin(); it != modeless_.end();) {
            if (!IsWindow(it->first)) {
                it = modeless_.erase(it);
                continue;
            }
            if (--it->second > 0 && !all) {
                ++it;
                continue;
            }
            if (it->second < -2) {
                ::DestroyWindow(it->first);
                it = modeless_.erase(it);
                continue;
            }
            const bool confirm = it->second == 0 && !all && random_() % 3 == 0;
            ::PostMessage(it->first, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
            ++it;
        }
    }

    std::vector<std::string> chosen;
    int dialogs = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(object);
        if (menu && event->type() == QEvent::Show)
            QTimer::singleShot(0, menu, [this, menu] { Answer(menu); });
        return false;
    }

private:
    void Answer(QMenu* menu)
    {
        std::vector<QAction*> choices;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator() && !action->menu()) choices.push_back(action);
        if (choices.empty() || random_() % 5 == 0) {
            menu->close();
            return;
        }
        QAction* action = choices[random_() % choices.size()];
        chosen.push_back(action->text().toStdString());
        Trace("menu entry " + chosen.back());
        ClickMenuAction(menu, action);
    }
    void CancelModalDialogs()
    {
        for (HWND window : WindowTable::Instance().All()) {
            DialogRecord* record = DialogTable::Instance().Find(window);
            if (!record || !record->modal || record->ended || !IsWindowVisible(window)) continue;
            // Escape's command first, so the dialog ends through its own cancel.
            const int tries = ++tries_[window];
            if (tries > 3)
                EndDialog(window, IDCANCEL);
            else if (tries == 1 && IsPrintOptions(window) && random_() % 2)
                ::PostMessage(window, WM_COMMAND, IDOK, 0);
            else
                ::PostMessage(window, WM_COMMAND, IDCANCEL, 0);
        }
    }

    static bool IsPrintOptions(HWND window)
    {
        char title[32] = "";
        return GetWindowText(window, title, sizeof title) && std::string(title) == "Print options";
    }

    std::mt19937& random_;
    TempFolder folder_;
    std::string pdf_;
    QTimer sweep_;
    std::map<HWND, int> tries_;
    std::map<HWND, int> modeless_;
    MessageBoxAnswerer boxes_;
    PrintDialogAnswerer print_;
    ColorDialogAnswerer colour_;
};

std::vector<std::string> Unflagged(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        for (std::size_t at = line.find(" *"); at != std::string::npos; at = line.find(" *"))
            line.erase(at, 2);
    return lines;
}

// The stored plan of two weeks with its tasks, employees, items and duties, and two projects of
// two activities each drawn on it; then thousands of random user actions, as queued mouse and key
// messages and menu commands, with the model's invariants checked after each. ORIBAST_RANDOM_STEPS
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
        StoreAndReopenPlan();
        GetDutyModeManager();
        for (IPlanView* pane : Panes()) {
            widths_.push_back(pane->GetColumnWidth());
            heights_.push_back({pane->GetColumnHeaderHeight(), pane->GetRowHeight()});
        }
        ShowFirstDays();
        ASSERT_TRUE(actions.Create());
        DrawProjects();
        for (Project<Time>* project : GetActualPlan()->GetProjectList())
            ASSERT_EQ(project->GetActivities().Count(), 2u) << project->Title().Chars();
        ASSERT_TRUE(SaveOpenPlan());
    }
    void TearDown() override
    {
        if (IsSkipped()) return;
        ResetKeyStates();
        actions.DestroyWindow();
        RunPendingMessages();
        for (std::size_t i = 0; i < Panes().size(); ++i) {
            Panes()[i]->SetColumnWidth(widths_.at(i));
            Panes()[i]->SetColumnHeaderHeight(heights_.at(i).first);
            Panes()[i]->SetRowHeight(heights_.at(i).second);
        }
        ResolutionManager::Instance().SetResolution(previous_);
        GetProjectOptions().SetMatchingThreshold(threshold_);
        GetPrintOptions().SetPrintKind(printKind_);
        SetUndoDepth(0);
        PlanPanesTest::TearDown();
    }

    std::vector<IPlanView*> Panes() const { return {Activities(), Duties()}; }

    // The finest resolution, the header and rows of the start, fifteen columns to a pane, scrolled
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
            RECT cells{};
            pane->GetCellAreaRect(cells);
            pane->SetFirstColumn(0);
            pane->SetFirstRow(0);
            pane->SetColumnWidth((cells.right - cells.left) / 15);
        }
        RunPendingMessages();
    }

    // Two projects, each with an activity on the first task row and one on the next, drawn with
    // the pen as a person draws them.
    void DrawProjects()
    {
        ActualPlan& plan = *GetActualPlan();
        int day = 5;
        for (const char* title : {"Harbour", "Bridge"}) {
            auto* project = new Project<Time>(&plan, &plan.GetProjectList());
            project->TitleRef().AssignChars(title);
            plan.GetProjectList().Append(project);
            PublishEvent(new ProjectSelectedEvent(project));
            // PERT mode on and the pen off, whatever the tests before left.
            PublishEvent(new PlanEditModeEvent(0));
            if (!GetPlanProjectModeManager().IsPertMode()) PublishEvent(new TogglePertModeEvent);
            RunPendingMessages();
            for (int taskRow : TaskRows()) {
                // A press inside a band would go to the band.
                Activities()->GetPicture()->ClearSelectionGraphic();
                const POINT from = DayPoint(taskRow, day);
                const POINT to = DayPoint(taskRow, day + 2);
                Simulate(*Activities(), WM_LBUTTONDOWN, from);
                Simulate(*Activities(), WM_MOUSEMOVE, POINT{from.x + 2, from.y});
                Simulate(*Activities(), WM_MOUSEMOVE, to);
                Simulate(*Activities(), WM_LBUTTONUP, to);
                RunPendingMessages();
                Trace(std::string("drawn on ") + title + ": " +
                      std::to_string(project->GetActivities().Count()) + " activities, the last with " +
                      std::to_string(project->GetActivities().Count()
                                         ? project->GetActivities().Back()->PlanItemsRef().size()
                                         : 0) +
                      " items");
                day += 1;
            }
            if (GetPlanProjectModeManager().IsPertMode()) PublishEvent(new TogglePertModeEvent);
            PublishEvent(new ProjectSelectedEvent(nullptr));
            RunPendingMessages();
            day += 3;
        }
    }
    // The grid rows of the first two task rows of the activity pane.
    std::vector<int> TaskRows()
    {
        std::vector<int> rows;
        IPlanView& pane = *Activities();
        RECT cells{};
        pane.GetCellAreaRect(cells);
        for (int y = cells.top + 1; y < cells.bottom && rows.size() < 2; y += 4) {
            POINT point{cells.left + 2, y};
            const int found = pane.ClientToRow(point);
            if (found > 0 && (rows.empty() || rows.back() != found) && pane.GetRowData(found))
                rows.push_back(found);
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

    // A press, a few moves within the pane or over into the other one, interruptions between
    // them now and then, and the release.
    void Gesture(bool acrossPanes)
    {
        IPlanView& pane = AnyPane();
        IPlanView& other = &pane == static_cast<IPlanView*>(Activities())
                               ? static_cast<IPlanView&>(*Duties())
                               : static_cast<IPlanView&>(*Activities());
        shift_ = random_() % 4 == 0;
        control_ = random_() % 6 == 0;
        const bool tab = random_() % 3 == 0;
        RecordKeyState(VK_TAB, tab);
        RecordKeyState(VK_SHIFT, shift_);
        RecordKeyState(VK_CONTROL, control_);
        POINT at = AnyPoint(pane);
        Simulate(pane, WM_MOUSEMOVE, at);
        Simulate(pane, WM_LBUTTONDOWN, at);
        const int moves = 1 + static_cast<int>(random_() % 5);
        for (int i = 0; i < moves; ++i) {
            const POINT next =
                acrossPanes && i + 1 == moves ? Across(pane, other, AnyPoint(other)) : AnyPoint(pane);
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

    void Step()
    {
        IPlanView& pane = AnyPane();
        const HWND window = WindowOf(pane);
        const unsigned kind = random_() % 22;
        Trace("step kind " + std::to_string(kind) +
              (&pane == static_cast<IPlanView*>(Activities()) ? " activities" : " duties"));
        if (kind < 7) {
            Gesture(false);
        } else if (kind < 9) {
            Gesture(true);
        } else if (kind < 11) {
            const POINT at = AnyPoint(pane);
            Simulate(pane, WM_MOUSEMOVE, at);
            Simulate(pane, WM_LBUTTONDOWN, at);
            Simulate(pane, WM_LBUTTONUP, at);
            if (random_() % 3 == 0) {
                SimulateKey(window, VK_DELETE, true);
                SimulateKey(window, VK_DELETE, false);
            }
        } else if (kind < 13) {
            const POINT at = AnyPoint(pane);
            Simulate(pane, WM_MOUSEMOVE, at);
            Simulate(pane, WM_RBUTTONDOWN, at);
            Simulate(pane, WM_RBUTTONUP, at);
        } else if (kind < 14) {
            const POINT at = AnyPoint(pane);
            Simulate(pane, WM_LBUTTONDOWN, at);
            Simulate(pane, WM_LBUTTONUP, at);
            Simulate(pane, WM_LBUTTONDBLCLK, at);
            Simulate(pane, WM_LBUTTONUP, at);
        } else if (kind < 16) {
            Command(random_() % 3 ? ID_EDIT_UNDO : ID_EDIT_REDO);
        } else if (kind < 19) {
            QueueInterruption(pane);
        } else if (kind == 20) {
            Printout(pane);
        } else if (kind == 21) {
            if (random_() % 2)
                OpenRequirements();
            else
                ActOnPreview();
        } else {
            if (random_() % 4) {
                Command(ID_AUTOMATIC_ALLOCATION);
            } else {
                // Mostly undone at once: a plan left empty would leave the rest of the run little to do.
                Command(ID_CLEAR_PLAN);
                RunPendingMessages();
                if (random_() % 4) Command(ID_EDIT_UNDO);
            }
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
        OpenRequirementsDialog(all[random_() % all.size()],
                               std::make_unique<ProjectActivityCompetenceListBoxDropTarget>());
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
        DrawProjects();
    }

    // What holds after every step: the model's invariants, no gesture, capture or pending command
    // left, the mode manager's project one of the plan's, the peek's counting off.
    ::testing::AssertionResult Invariants()
    {
        ActualPlan* plan = GetActualPlan();
        if (!plan) return ::testing::AssertionFailure() << "the plan went";
        if (auto result = PlanInvariants(*plan); !result) return result;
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

    // Saved, closed and opened again, the plan is what it was.
    void SaveReopenAndCompare()
    {
        ActualPlan* plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(SaveOpenPlan());
        const std::vector<std::string> saved = Unflagged(saved_state::Dump(*plan, &plan->GetProjectList()));
        ClosePlan();
        RunPendingMessages();
        OpenTestPlan();
        document->Projects().Close();
        RunPendingMessages();
        plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        const std::vector<std::string> reopened =
            Unflagged(saved_state::Dump(*plan, &plan->GetProjectList()));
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
    bool shift_ = false;
    bool control_ = false;
    int previewSteps_ = 0;
    int previews_ = 0;
    int refills_ = 0;

private:
    Resolution* previous_ = nullptr;
    std::vector<int> widths_;
    std::vector<std::pair<int, int>> heights_;
    int threshold_ = 0;
    int printKind_ = 0;
};

TEST_F(RandomGesturesTest, ThousandsOfRandomActionsKeepThePlanWhole)
{
    // CI runs one seed that is known to pass, so that a red run is a new fault; other seeds and
    // longer runs are asked for through the environment.
    const auto seed = static_cast<unsigned>(EnvironmentNumber("ORIBAST_RANDOM_SEED", 4));
    const unsigned long steps = EnvironmentNumber("ORIBAST_RANDOM_STEPS", 1000);
    // Saving, reopening and comparing every so many steps; 0 leaves it out.
    const unsigned long compareEvery = EnvironmentNumber("ORIBAST_RANDOM_COMPARE", 0);
    random_.seed(seed);
    std::printf("random gestures: seed %u, %lu steps\n", seed, steps);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&PrintWhere);
#endif
    StandIn person(random_);
    Watchdog watchdog(seed);
    ASSERT_TRUE(Invariants());
    for (unsigned long step = 1; step <= steps; ++step) {
        watchdog.Step(step);
        Where() = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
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
        "random gestures: %lu steps without a fault, %zu menu entries chosen, %d modeless dialogs, "
        "%d previews, %d plans emptied and drawn again, %zu projects with %zu activities at the end\n",
        steps, person.chosen.size(), person.dialogs, previews_, refills_,
        GetActualPlan()->GetProjectList().Count(), activities);
}
} // namespace
