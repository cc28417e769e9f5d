/*
 * Builds the mouse drags and menu commands that tests play against the running program. The step
 * methods only queue Do and Await steps, which act later, so a value found by one step reaches the
 * next through a shared_ptr that both lambdas hold. Input goes through the X server, while the
 * checks read the program's own windows, status text, drop registry and plan. The static helpers
 * answer for the moment they are called, which is why the steps call them inside their lambdas.
 */
#include "DesktopDrags.h"

#include "XServer.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/ZQDropTarget.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "platform/mfc/CSplitterWnd.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/StatusBarFeedBack.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"

#include <QWidget>

#include <sqlite3.h>

namespace
{
// The bar of the template activity that starts on the template's first day.
class FirstDayBar : public Visitor
{
public:
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override
    {
        Take(bar->GetBarRect(), *bar->GetActivity());
        return 0;
    }
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override
    {
        Take(bar->GetBarRect(), *bar->GetAbe());
        return 0;
    }
    bool found = false;
    RECT bar{};

private:
    void Take(const RECT& rect, const ProjectActivity<TimeSpan>& activity)
    {
        // The first bar visited whose start has a day count of 0 is kept; once found is set, later
        // bars change nothing.
        if (found || activity.GetDayRange().From().AsTimeSpan().Days() != 0) return;
        found = true;
        bar = rect;
    }
};

std::string TextOf(HWND window)
{
    // Text beyond 255 characters is cut, so a longer window title never equals the one searched
    // for.
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}
} // namespace

void DesktopDrags::AwaitMainWindow()
{
    steps.Await(
        "the main window",
        [this] {
            // Visible is not enough: OpenExamplePlan sends Ctrl+O next, and a key goes to the
            // window that has the focus.
            QWidget* main = WidgetOf(MainWindow());
            return main && main->isVisible() && main->isActiveWindow();
        },
        120);
}

void DesktopDrags::OpenExamplePlan()
{
    AwaitMainWindow();
    auto plans = std::make_shared<HWND>(nullptr);
    steps.Do("Ctrl+O", [] { xserver::Key("ctrl+o"); });
    // The holder stays null until the poll that finds the dialog at rest; the steps after this one
    // rely on it being set.
    steps.Await("the plans", [this, plans] { return (*plans = Newcomer({MainWindow()})) != nullptr; });
    steps.Do("choose the example's plan", [plans] { xserver::Click(ListRow(GetDlgItem(*plans, 1017), 0)); });
    // LB_GETCURSEL answers -1 while no row is selected, so 0 means that row 0 is selected before
    // Open is clicked.
    steps.Await("the plan chosen", [plans] {
        return SendMessage(GetDlgItem(*plans, 1017), 0x0188 /* LB_GETCURSEL */, 0, 0) == 0;
    });
    steps.Do("Open", [plans] { ClickControl(*plans, "Open"); });
    // The plan opens with its project list, which a person closes to see the panes.
    auto projects = std::make_shared<HWND>(nullptr);
    steps.Await("the project list", [this, plans, projects] {
        // The plan dialog must be gone first. Only the main window is excluded below, so Newcomer
        // could otherwise return that dialog as the project list.
        if (IsWindow(*plans) && IsWindowVisible(*plans)) return false;
        return (*projects = Newcomer({MainWindow()})) != nullptr;
    });
    steps.Do("Close", [projects] { ClickControl(*projects, "Close"); });
    steps.Await("the project list closed",
                [projects] { return !IsWindow(*projects) || !IsWindowVisible(*projects); });
}

void DesktopDrags::OpenTemplate(int row, const std::string& title,
                                std::shared_ptr<ProjectTemplateFrameWindow*> holder)
{
    auto list = std::make_shared<HWND>(nullptr);
    auto before = std::make_shared<std::set<HWND>>();
    steps.Do("Plan", [this, before] {
        *before = Shown();
        ClickMenu("Plan");
    });
    // ClickMenuItem answers false until the popup shows the item, so this one step both waits for
    // the menu and clicks in it.
    steps.Await("Open Project Template...", [] { return ClickMenuItem("Open Project Template..."); });
    steps.Await("the template list", [list, before] { return (*list = Newcomer(*before)) != nullptr; });
    steps.Do("choose " + title, [list, row] {
        const HWND box = GetDlgItem(*list, 1017);
        RECT place{};
        SendMessage(box, 0x0198 /* LB_GETITEMRECT */, static_cast<WPARAM>(row),
                    reinterpret_cast<LPARAM>(&place));
        xserver::Click(OnScreen(box, POINT{place.left + 20, (place.top + place.bottom) / 2}));
    });
    steps.Await("the template chosen", [list, row] {
        return SendMessage(GetDlgItem(*list, 1017), 0x0188 /* LB_GETCURSEL */, 0, 0) == row;
    });
    steps.Do("Open", [list] { ClickControl(*list, "Open"); });
    steps.Await(title + " open", [title, holder] {
        *holder = FindTemplateWindow(title);
        // The view is checked too, because TemplateDragZone uses it without a test of its own.
        return *holder && (*holder)->GetView() && IsWindowVisible((*holder)->GetSafeHwnd());
    });
}

void DesktopDrags::OpenTemplate(int row, const std::string& title, QPoint corner,
                                std::shared_ptr<ProjectTemplateFrameWindow*> holder)
{
    OpenTemplate(row, title, holder);
    // The test puts the windows apart, with their client areas' corners where it wants them.
    steps.Do("place " + title, [holder, corner] {
        SetWindowPos((*holder)->GetSafeHwnd(), nullptr, corner.x(), corner.y(), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    // Drag spots are computed from where the window is on the screen, so later steps must not run
    // before the move has taken effect.
    steps.Await(title + " in its place", [holder, corner] {
        POINT origin{0, 0};
        ClientToScreen((*holder)->GetSafeHwnd(), &origin);
        return QPoint(origin.x, origin.y) == corner;
    });
}

// Needs at least one spot: the first is the press point and the last the drop point. A spot is a
// function evaluated when its step runs, so it may depend on a window that an earlier step opens
// or moves.
void DesktopDrags::Drag(const std::string& what, std::vector<Spot> spots, Check started, Check over,
                        Check ended, bool control)
{
    auto from = std::make_shared<QPoint>();
    steps.Do(what + ": press", [spots, from] {
        *from = spots.front()();
        xserver::MoveTo(*from);
        xserver::Press();
    });
    // The pointer moves on a few pixels at a time until the drag has begun, as a hand starts one (a
    // list starts its drag when the pointer leaves the pressed row).
    auto step = std::make_shared<int>(0);
    steps.Await(what + ": the drag runs", [from, step, started = std::move(started)] {
        if (started()) return true;
        // Each poll that finds no drag yet nudges the pointer once, measured from the press point:
        // (2, 3), then (4, 6), up to (20, 30) at the tenth. After that the pointer stays put and
        // the step only waits.
        if (*step < 10) {
            ++*step;
            xserver::MoveTo(*from + QPoint(2 * *step, 3 * *step));
        }
        return false;
    });
    for (std::size_t i = 1; i < spots.size(); ++i) {
        const Spot spot = spots[i];
        steps.Do(what + ": move", [spot] { xserver::MoveTo(spot()); });
    }
    // A last small move, as a hand never rests exactly where it stopped.
    const Spot last = spots.back();
    steps.Do(what + ": settle", [last] { xserver::MoveTo(last() + QPoint(1, 0)); });
    steps.Await(what + ": over the target", std::move(over), 10);
    if (control) {
        // CTRL goes down only after the target check has passed. The extra move, from 1 to 2
        // pixels beside the spot, gives the drag a mouse move with the key held before the
        // release.
        steps.Do(what + ": CTRL", [] { xserver::KeyDown("ctrl"); });
        steps.Do(what + ": CTRL seen", [last] { xserver::MoveTo(last() + QPoint(2, 0)); });
    }
    steps.Do(what + ": release", [control] {
        xserver::Release();
        // The key comes up after the button, so the drop happens with CTRL down and no later step
        // inherits a pressed key.
        if (control) xserver::KeyUp("ctrl");
    });
    steps.Await(what + ": the drag ended", std::move(ended));
}

void DesktopDrags::DragBetweenWindows(const std::string& what, std::vector<Spot> spots, Check over,
                                      bool control)
{
    // The registry's running session marks both ends: the drag has begun when there is one and is
    // over when there is none.
    Drag(
        what, std::move(spots), [] { return DropTargetRegistry::Instance().GetRunningSession() != nullptr; },
        std::move(over), [] { return DropTargetRegistry::Instance().GetRunningSession() == nullptr; },
        control);
}

void DesktopDrags::DragWorkTeam(const std::string& what, std::vector<Spot> spots)
{
    // The status bar says where to drop while the drag runs.
    const auto running = [] {
        return StatusBarFeedBack::Shown().find("Drop the work team") != std::string::npos;
    };
    // One text serves as both the start check and the target check, so it must still be showing
    // when the pointer has settled on the last spot.
    Drag(what, std::move(spots), running, running, [running] { return !running(); });
}

void DesktopDrags::SaveAndExit()
{
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Save", [] { return ClickMenuItem("Save"); });
    // Exit is chosen only after the plan's dirty flag has cleared. A plan must be open here.
    steps.Await("saved", [] { return !GetActualPlan()->IsDirty(); });
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
}

ActivityPlanView* DesktopDrags::Activities() const
{
    auto* splitter =
        dynamic_cast<CSplitterWnd*>(CWnd::FromHandle(GetDlgItem(MainWindow(), AFX_IDW_PANE_FIRST)));
    // Null when the main window's first pane is no splitter, or when the splitter's top-left pane
    // holds another kind of view.
    return splitter ? dynamic_cast<ActivityPlanView*>(splitter->GetPane(0, 0)) : nullptr;
}

QPoint DesktopDrags::OnScreen(HWND view, POINT client)
{
    ClientToScreen(view, &client);
    return QPoint(client.x, client.y);
}

QPoint DesktopDrags::TemplateDragZone(ProjectTemplateFrameWindow* window, int fromLeft)
{
    ProjectTemplateWindow* view = window->GetView();
    FirstDayBar find;
    view->GetPicture()->AcceptAll(&find);
    if (!find.found) {
        // ADD_FAILURE marks the test as failed without stopping it, so the caller still gets a
        // point, (0, 0), and the steps go on.
        ADD_FAILURE() << "no bar on the template's first day";
        return QPoint();
    }
    const RECT& bar = find.bar;
    // A negative fromLeft, the default, picks the quarter point: a bar from 100 to 180 gives 120,
    // while fromLeft 5 gives 105.
    const LONG x = fromLeft >= 0 ? bar.left + fromLeft : bar.left + (bar.right - bar.left) / 4;
    return OnScreen(view->GetSafeHwnd(), POINT{x, bar.bottom - 3});
}

QPoint DesktopDrags::ListRow(HWND list, int row)
{
    RECT place{};
    SendMessage(list, 0x0198 /* LB_GETITEMRECT */, static_cast<WPARAM>(row),
                reinterpret_cast<LPARAM>(&place));
    // Halfway down the row but near its left end: a row with left 0, top 32 and bottom 48 gives
    // the client point (20, 40).
    return OnScreen(list, POINT{place.left + 20, (place.top + place.bottom) / 2});
}

ProjectTemplateFrameWindow* DesktopDrags::FindTemplateWindow(const std::string& title)
{
    // The whole title must match, and the cast passes over windows of other classes with the same
    // title. Null lets a polling step try again.
    for (HWND window : Shown())
        if (TextOf(window) == title)
            if (auto* frame = dynamic_cast<ProjectTemplateFrameWindow*>(CWnd::FromHandle(window)))
                return frame;
    return nullptr;
}

int DesktopDrags::ProjectsTitled(const std::string& title)
{
    int count = 0;
    if (ActualPlan* plan = GetActualPlan())
        for (const Project<Time>* project : plan->GetProjectList())
            if (std::string(project->Title().Chars()) == title) ++count;
    return count;
}

HWND DesktopDrags::CurrentTargetWindow()
{
    DragSession* session = DropTargetRegistry::Instance().GetRunningSession();
    ZQDropTarget* target = session ? session->GetCurrentTarget() : nullptr;
    CWnd* window = target ? target->GetWindow() : nullptr;
    return window ? window->GetSafeHwnd() : nullptr;
}

bool DesktopDrags::IsWithin(HWND window, HWND outer)
{
    // The climb starts at the window itself, so a window counts as within itself; a null window
    // gives false.
    for (; window; window = GetParent(window))
        if (window == outer) return true;
    return false;
}

long long DesktopDrags::CountIn(const std::string& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    // Stays -1 when the file does not open, the query does not compile or no row comes back, which
    // keeps failure apart from a count of 0.
    long long count = -1;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        // Also reached when preparing failed; finalizing a null statement does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}
