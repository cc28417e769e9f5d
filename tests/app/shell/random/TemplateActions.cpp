/*
 * Plays random steps on the project template windows during a test run. Act chooses a window and a
 * kind of step, then opens another window, runs the caller's gesture, sends a menu command or
 * drags a bar onto the activity plan. No list of windows is kept: each call asks the system's
 * window table again, so a window closed meanwhile simply no longer appears. The choices draw from
 * the caller's generator, so an added or removed draw changes the steps that follow.
 */
#include "TemplateActions.h"

#include "../TwoActivityTemplate.h"

#include "ChainTemplate.h"

#include "PaneTargets.h"
#include "RunReport.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "controls/CPlanGridWnd.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"
#include "views/CommandIds.h"
#include "views/planview/IPlanView.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"
#include "views/templates/TemplateFrameWindowClasses.h"

#include <algorithm>
#include <string>

using random_run::Trace;

namespace
{
// The windows open now, found by their class among the top-level windows.
std::vector<ProjectTemplateFrameWindow*> OpenWindows()
{
    std::vector<ProjectTemplateFrameWindow*> open;
    // A handle without a permanent wrapper gives null, which dynamic_cast passes on as null, so
    // foreign windows drop out here. Hidden frames do not count as open.
    for (HWND window : WindowTable::Instance().All())
        if (auto* frame = dynamic_cast<ProjectTemplateFrameWindow*>(CWnd::FromHandlePermanent(window)))
            if (IsWindowVisible(window)) open.push_back(frame);
    return open;
}
} // namespace

// The generator is held by reference and must outlive this object. The window classes are
// registered before Open can need them.
TemplateActions::TemplateActions(std::mt19937& random, TaskType* team) : random_(random)
{
    // As the program's start-up registers them.
    RegisterProjectTemplateWindowClass();
    RegisterProjectTemplateFrameWindowClass(GetModuleHandle(nullptr));
    stored_.push_back(StoreTwoActivityTemplate("Quay", team, false));
    stored_.push_back(StoreTwoActivityTemplate("Jetty", team, true));
    // An id of 0 marks a chain that was not stored; Open then chooses between two templates
    // instead of three.
    if (const ProjectTemplateID chain = StoreChainTemplate("Wharf", team); chain.id != 0)
        stored_.push_back(chain);
}

TemplateActions::~TemplateActions()
{
    CloseAll();
}

std::vector<TemplatePlan*> TemplateActions::OpenPlans()
{
    std::vector<TemplatePlan*> plans;
    for (ProjectTemplateFrameWindow* window : OpenWindows())
        plans.push_back(&window->GetPlan());
    return plans;
}

std::vector<IPlanView*> TemplateActions::OpenViews()
{
    std::vector<IPlanView*> views;
    // A frame without a view is skipped, so positions here need not match those in OpenPlans.
    for (ProjectTemplateFrameWindow* window : OpenWindows())
        if (ProjectTemplateWindow* view = window->GetView()) views.push_back(view);
    return views;
}

void TemplateActions::CloseAll()
{
    // OpenWindows returns a finished copy, so destroying windows does not disturb the loop.
    // DestroyWindow sends no WM_CLOSE.
    for (ProjectTemplateFrameWindow* window : OpenWindows())
        window->DestroyWindow();
    RunPendingMessages();
}

ProjectTemplateFrameWindow* TemplateActions::AnyOpen()
{
    const std::vector<ProjectTemplateFrameWindow*> open = OpenWindows();
    // With no window open nothing is drawn from the generator.
    return open.empty() ? nullptr : open[random_() % open.size()];
}

void TemplateActions::Act(IPlanView& activities, const std::function<void(IPlanView&)>& gesture)
{
    ProjectTemplateFrameWindow* window = AnyOpen();
    // Of the eight kinds, 0 opens a window, 1 to 3 run the gesture, 4 and 5 drop a bar, 6 and 7
    // send a command. Without a window each kind opens one.
    const unsigned kind = random_() % 8;
    if (!window || kind == 0) {
        Open(activities);
        return;
    }
    Trace("template window act " + std::to_string(kind));
    if (kind < 4)
        gesture(*window->GetView());
    else if (kind < 6)
        DropOntoPlan(*window, activities);
    else
        Command(*window);
}

// Opened from the register beside the panes, as the template dialog opens it.
void TemplateActions::Open(IPlanView& activities)
{
    // At most two windows stand open at once; with two, the step does nothing.
    if (stored_.empty() || OpenWindows().size() >= 2) return;
    const ProjectTemplateID& header = stored_[random_() % stored_.size()];
    Trace(std::string("template window opened: ") + header.title.Chars());
    ProjectTemplateFrameWindow* window = OpenProjectTemplateWindow(header);
    if (!window) return;
    ++opened;
    // A pane whose corner is at 200, 100 puts the window at 240, 140.
    RECT pane{};
    ::GetWindowRect(activities.GetWindow()->m_hWnd, &pane);
    ::SetWindowPos(window->m_hWnd, nullptr, pane.left + 40, pane.top + 40, 600, 420, SWP_NOZORDER);
    RunPendingMessages();
}

// A command of its menu: save, undo, redo, PERT, the pen, clear, or close (answered as the
// question of unsaved changes is answered).
void TemplateActions::Command(ProjectTemplateFrameWindow& window)
{
    // Save stands twice, so it comes up in two of eight draws, the others in one.
    static const UINT commands[] = {ID_TEMPLATE_SAVE, ID_TEMPLATE_UNDO,  ID_TEMPLATE_REDO,  ID_TEMPLATE_PERT,
                                    ID_TEMPLATE_PEN,  ID_TEMPLATE_CLEAR, ID_TEMPLATE_CLOSE, ID_TEMPLATE_SAVE};
    const UINT command = commands[random_() % 8];
    Trace("template window command " + std::to_string(command));
    // The command may close the window, so it is not touched after this call.
    window.SendMessage(WM_COMMAND, command, 0);
    RunPendingMessages();
}

// A press on one of the template's bars, carried over the activity plan and let go on a drawn
// thing or anywhere in the pane.
void TemplateActions::DropOntoPlan(ProjectTemplateFrameWindow& window, IPlanView& activities)
{
    ProjectTemplateWindow* view = window.GetView();
    POINT press{};
    if (!view || !AimAtDrawn(*view, random_, press)) return;
    POINT at{};
    if (random_() % 2 || !AimAtDrawn(activities, random_, at)) {
        RECT cells{};
        activities.GetCellAreaRect(cells);
        // The lower bound of 1 keeps the remainder from dividing by zero when the cell area is
        // empty. Edges of 10 and 110 give 10 to 109.
        at = POINT{cells.left + static_cast<LONG>(random_() % std::max<LONG>(1, cells.right - cells.left)),
                   cells.top + static_cast<LONG>(random_() % std::max<LONG>(1, cells.bottom - cells.top))};
    }
    Trace("template bar dropped onto the plan");
    // Counts the drops tried, whether or not a project comes of them.
    ++dropped;
    const HWND pane = activities.GetWindow()->m_hWnd;
    SimulateMouse(view->m_hWnd, WM_LBUTTONDOWN, press);
    SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{press.x + 3, press.y});
    // From here the messages go to the plan's pane, because the drop point is in its coordinates
    // while the press was in the template view's.
    SimulateMouse(pane, WM_MOUSEMOVE, POINT{at.x - 1, at.y});
    SimulateMouse(pane, WM_MOUSEMOVE, at);
    SimulateMouse(pane, WM_LBUTTONUP, at);
    RunPendingMessages();
}
