#include "PlanViewDriver.h"

#include "app/ResolutionManager.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MainFrame.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>

namespace
{
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

template <class Step> double BestMilliseconds(int rounds, Step&& step)
{
    double best = 1e9;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, step());
    return best;
}

// The bars of plan projects' activities in a row's picture.
class FindProjectBars : public Visitor
{
public:
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override
    {
        if (bar->GetItem() && bar->GetItem()->GetProjectActivity()) found.push_back(bar);
        return 0;
    }
    std::vector<PlanActivityGraphic*> found;
};

// Marks a mouse event on its way to a window.
class MouseSeen : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) seen = true;
        return false;
    }
    bool seen = false;
};

// Posts the moves of a drag one at a time from inside the modal loop that runs it, and times each
// from its posting until the loop waits for input again with nothing left to do; then posts the
// release, which ends the loop.
class DragSteps
{
public:
    DragSteps(HWND window, std::vector<POINT> moves, POINT release)
        : window_(window), moves_(std::move(moves)), release_(release)
    {
        QCoreApplication::instance()->installEventFilter(&mouse_);
        waiting_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                    &QAbstractEventDispatcher::aboutToBlock, [this] { Idle(); });
    }
    ~DragSteps()
    {
        QObject::disconnect(waiting_);
        QCoreApplication::instance()->removeEventFilter(&mouse_);
    }

    std::vector<double> steps;
    Clock::time_point released;
    bool done = false;

private:
    // Only a modal loop waits: the outer loop of the bench never does.
    void Idle()
    {
        if (done || scheduled_) return;
        if (timing_) {
            if (!mouse_.seen || !MessageQueue::Instance().Empty()) return;
            steps.push_back(Milliseconds(start_));
            timing_ = false;
        }
        scheduled_ = true;
        QTimer::singleShot(0, [this] { Next(); });
    }

    void Next()
    {
        scheduled_ = false;
        mouse_.seen = false;
        if (next_ < moves_.size()) {
            timing_ = true;
            start_ = Clock::now();
            SimulateMouse(window_, WM_MOUSEMOVE, moves_[next_++]);
            return;
        }
        done = true;
        released = Clock::now();
        SimulateMouse(window_, WM_LBUTTONUP, release_);
    }

    HWND window_;
    std::vector<POINT> moves_;
    POINT release_;
    std::size_t next_ = 0;
    MouseSeen mouse_;
    QMetaObject::Connection waiting_;
    Clock::time_point start_;
    bool timing_ = false;
    bool scheduled_ = false;
};

std::size_t DoneCount()
{
    const CommandStack* stack = GetUndoRegistry().Lookup(GetActualPlan());
    return stack ? stack->DoneCount() : 0;
}
} // namespace

ActivityPlanView* PlanViewDriver::Activities() const
{
    return dynamic_cast<ActivityPlanView*>(frame_.m_wndSplitter.GetPane(0, 0));
}

DutyPlanView* PlanViewDriver::Duties() const
{
    return dynamic_cast<DutyPlanView*>(frame_.m_wndSplitter.GetPane(1, 0));
}

std::vector<HWND> PlanViewDriver::Panes() const
{
    return {Activities()->m_hWnd, Duties()->m_hWnd};
}

void PlanViewDriver::UpdatePanes()
{
    for (HWND pane : Panes())
        RedrawWindow(pane, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RunPendingMessages();
}

void PlanViewDriver::PaintNow(CWinApp& app)
{
    RunPendingMessages();
    for (LONG count = 0; count < 10 && app.OnIdle(count); ++count) {
    }
    RedrawWindow(frame_.m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RunPendingMessages();
}

double PlanViewDriver::Repaint()
{
    const auto start = Clock::now();
    for (HWND pane : Panes())
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RunPendingMessages();
    return Milliseconds(start);
}

double PlanViewDriver::Scroll()
{
    ActivityPlanView& pane = *Activities();
    const int week = std::max(1, 7 / CurrentResolutionDays());
    const auto start = Clock::now();
    pane.SendMessage(WM_HSCROLL,
                     MAKEWPARAM(SB_THUMBTRACK, static_cast<ULONG_PTR>(pane.GetFirstColumn() + week)), 0);
    UpdatePanes();
    return Milliseconds(start);
}

std::vector<POINT> PlanViewDriver::ProjectBarsInSight()
{
    ActivityPlanView& pane = *Activities();
    RECT cells{};
    pane.GetCellAreaRect(cells);
    const LONG room = (cells.right - cells.left) / 2;
    std::vector<POINT> points;
    for (int row = 1; row <= pane.GetRowLineCount(); ++row) {
        auto* rep = reinterpret_cast<PlanItemRep*>(pane.GetRowData(row));
        if (!rep || !rep->GetPicture()) continue;
        FindProjectBars bars;
        rep->GetPicture()->AcceptAll(&bars);
        for (PlanActivityGraphic* bar : bars.found) {
            const RECT rect = bar->GetRect();
            POINT point{rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2};
            {
                MappedWindowDC dc(pane.CreateItemDCSetup(row), pane.GetWindow());
                dc.GetDC().LPtoDP(&point);
            }
            if (!pane.RowToClient(row, point)) continue;
            if (point.x > cells.left && point.x < cells.left + room && point.y > cells.top &&
                point.y < cells.bottom)
                points.push_back(point);
        }
    }
    return points;
}

PlanViewDriver::DragEnd PlanViewDriver::Drag(POINT from, std::vector<double>& steps, double& dropUndo)
{
    ActivityPlanView& pane = *Activities();
    RECT cells{};
    pane.GetCellAreaRect(cells);
    const LONG room = (cells.right - cells.left) / 2;
    // Over half the pane in steps of half a column, after the moves that start the drag.
    const LONG step = std::max(2, pane.GetColumnWidth() / 2);
    std::vector<POINT> moves{{from.x + 12, from.y}};
    for (LONG x = from.x + 12 + step; x < from.x + room; x += step)
        moves.push_back({x, from.y});
    const std::size_t before = DoneCount();
    // Beyond the distance at which a press becomes a drag, so that the drag loop runs.
    SimulateMouse(pane.m_hWnd, WM_LBUTTONDOWN, from);
    SimulateMouse(pane.m_hWnd, WM_MOUSEMOVE, {from.x + 3, from.y});
    SimulateMouse(pane.m_hWnd, WM_MOUSEMOVE, {from.x + 10, from.y});
    DragSteps drag(pane.m_hWnd, moves, moves.back());
    RunPendingMessages();
    UpdatePanes();
    if (!drag.done) {
        // Lets the press go, wherever it went.
        SimulateMouse(pane.m_hWnd, WM_LBUTTONUP, moves.back());
        RunPendingMessages();
        return DragEnd::NoDrag;
    }
    // The first move starts the drag itself.
    steps.insert(steps.end(), drag.steps.begin() + std::min<std::size_t>(1, drag.steps.size()),
                 drag.steps.end());
    if (DoneCount() == before) return DragEnd::Refused;
    frame_.SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    RunPendingMessages();
    UpdatePanes();
    dropUndo = Milliseconds(drag.released);
    return DoneCount() == before ? DragEnd::MovedAndUndone : DragEnd::NotUndone;
}

bool PlanViewDriver::Measure(PlanViewFigures& figures)
{
    if (!Activities() || !Duties()) return Fail("the main window has no plan panes");
    figures.repaint = BestMilliseconds(10, [this] { return Repaint(); });
    figures.scroll = BestMilliseconds(10, [this] { return Scroll(); });
    Activities()->SetFirstColumn(0);
    UpdatePanes();
    std::vector<double> steps;
    double best = 1e9;
    int drops = 0;
    int refused = 0;
    int tried = 0;
    // A drop onto days the rows hold already is refused; the next bar is tried then.
    for (const POINT from : ProjectBarsInSight()) {
        if (drops == 3 || tried == 20) break;
        ++tried;
        double dropUndo = 0;
        const DragEnd end = Drag(from, steps, dropUndo);
        if (end == DragEnd::NotUndone) return Fail("Undo did not take the move back");
        if (end == DragEnd::Refused) ++refused;
        if (end != DragEnd::MovedAndUndone) continue;
        ++drops;
        best = std::min(best, dropUndo);
    }
    std::fprintf(stderr, "project drags: %d tried, %d dropped and undone, %d refused\n", tried, drops,
                 refused);
    if (drops == 0) return Fail("no project drag was dropped");
    if (steps.empty()) return Fail("no drag step was timed");
    figures.dragStep = std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
    figures.dropUndo = best;
    std::fprintf(stderr, "drag steps: %zu, slowest %.2f ms\n", steps.size(),
                 *std::max_element(steps.begin(), steps.end()));
    return true;
}

bool PlanViewDriver::Fail(const std::string& what)
{
    failure_ = what;
    return false;
}
