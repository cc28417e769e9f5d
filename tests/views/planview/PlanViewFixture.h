#pragma once

#include "TempFolder.h"

#include "../TestRowBehaviour.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/Command.h"
#include "core/framework/UndoClient.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/gestures/ScrollCalculator.h"
#include "interaction/stamping/StamperScenario.h"
#include "platform/mfc/CWnd.h"
#include "views/behaviours/PlanViewBehaviour.h"
#include "views/planview/PlanView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TestPlan : public UndoClient
{
};

// What the view asks of its behaviour, answered from fields the test sets.
class TestViewBehaviour : public PlanViewBehaviour
{
public:
    TestViewBehaviour(IPlanView* view, PlanInstance* plan) : PlanViewBehaviour(view), plan_(plan) {}

    int originMinutes = 0;
    int originWeekday = 0;
    int canDragRows = 1;
    int canReparentRows = 1;
    std::vector<int>* pendingLog = nullptr;
    // The drop strategy the view offers a drag; none without.
    std::function<IPlanViewDropTargetImpl*(DragSession*, PlanViewDropTarget*)> makeDropImpl;

    COLORREF GetBackgroundColour() override { return RGB(255, 255, 255); }
    int GetOriginMinutes() override { return originMinutes; }
    int GetOriginWeekday() override { return originWeekday; }
    int CanDragRows() override { return canDragRows; }
    int CanReparentRows() override { return canReparentRows; }
    int ReservedCapability() override { return 0; }
    void SetCommandPending(int pending) override
    {
        if (pendingLog) pendingLog->push_back(pending);
    }
    PlanInstance* GetPlanInstance() override { return plan_; }
    PlanViewPictureBehaviour* CreatePictureBehaviour() override { return nullptr; }
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, PlanViewDropTarget* target) override
    {
        return makeDropImpl ? makeDropImpl(session, target) : nullptr;
    }

private:
    PlanInstance* plan_;
};

// A bar of the first two days of its row: counts its paints, shows the move cursor and starts the
// gesture the test gives it.
class TestBar : public RectangleGraphic
{
public:
    TestBar() { SetRect(RECT{0, 0, 2 * 1440, 100}); }
    int Accept(Visitor*) override { return 0; }
    int GetCursorId(POINT) override { return 211; }
    void DrawSelf(CDC&) override { ++paints; }
    Scenario* OnButtonDown(UINT, POINT, IPlanView* view, ScenarioActivated* press) override
    {
        return makeScenario ? makeScenario(view, press) : nullptr;
    }

    int paints = 0;
    std::function<Scenario*(IPlanView*, ScenarioActivated*)> makeScenario;
};

// A concrete view over the child-window host: its behaviour and rows are built from the fields.
class TestView : public PlanView<CPlanGridWnd>
{
public:
    TestPlan* plan = nullptr;
    int originMinutes = 0;
    int originWeekday = 0;
    int canDragRows = 1;
    // The add-item kind the view takes; -1 takes none.
    int acceptKind = -1;
    // Whether hover tooltips were suppressed after each row-drag question, by code.
    std::vector<std::pair<int, int>> dragQueries;
    // Rows to build, each flagged whether it stays outside the sequence; the first counted row gets
    // the bar.
    std::vector<int> rows;
    int columns = 0;
    int builds = 0;
    int attached = 0;
    std::vector<int> pendingLog;
    TestBar* bar = nullptr;
    std::vector<PlanItemRep*> reps;

    TestViewBehaviour* Behaviour() { return static_cast<TestViewBehaviour*>(GetViewBehaviour()); }
    int destroyed = 0;

    const char* GetDragHint() override { return "drag hint"; }
    const char* GetResizeHint() override { return "resize hint"; }
    const char* GetMoveHint() override { return "move hint"; }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override;
    void OnPlanAttached() override { ++attached; }
    void InitGrid() override {}
    LRESULT OnCanAddItem(int kind) override { return kind == acceptKind ? 1 : 0; }
    LRESULT OnRowDragQuery(int code, RowDragQuery* query) override;
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}
    LRESULT OnDestroyMessage(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};

// Records every event of one class that is published.
template <class E> class EventLog : public EventSubscriber
{
public:
    EventLog();
    std::vector<std::string> texts;
    int count = 0;

private:
    void On(E* event);
};

// A command that knows whether it ran and was undone; published events may be added to its Do. A
// recorded command lives in its plan's history until the fixture clears it, so only a command that
// is not recorded may report its deletion to the test.
class TestCommand : public Command
{
public:
    TestCommand(PlanInstance* plan, int* state, std::function<void()> onDo = {}, int* deleted = nullptr)
        : Command(PlanKeyOf(plan)), state_(state), onDo_(std::move(onDo)), deleted_(deleted)
    {
    }
    ~TestCommand() override
    {
        if (deleted_) ++*deleted_;
    }
    int Do() override
    {
        if (onDo_) onDo_();
        *state_ = 1;
        return 1;
    }
    void Undo() override { *state_ = 2; }
    void Redo() override { *state_ = 1; }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    int* state_;
    std::function<void()> onDo_;
    int* deleted_;
};

// A frame with one test view of 400 × 300 in it; settings in a temporary folder.
class PlanViewFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static void UseResolution(int days);

    void SetUp() override;
    void TearDown() override;
    // The client point inside the row of the given counted-row index, x pixels into the cells.
    POINT InRow(int repIndex, int x = 5, int y = 5);

    CWnd frame;
    TestPlan plan;
    TestView view;

private:
    static std::unique_ptr<ScopedUserFolders> folders_;
};
