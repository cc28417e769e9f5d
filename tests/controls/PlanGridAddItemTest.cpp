#include "HostFixture.h"

#include "controls/AddItemTargetRegistry.h"
#include "controls/PlanGridAddItemTarget.h"
#include "controls/PlanGridBase.h"
#include "controls/PlanGridMessages.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int kind = 1;
constexpr LPARAM payload = 7;
constexpr LPARAM newRow = payload + 1000; // the data the target's host gives the provisional row

// The fixture's grid is the source: a press in its cells starts the add-item drag of a new item. The
// target is a second grid below it with rows 1, 2, 3 (at 20, 40 and 60 in its client area).
class AddItemDrag : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        grid.AddTopRow(0);
        Place(target, 0, 210, 300, 150);
        target.acceptKind = kind;
        for (LPARAM data : {1, 2, 3})
            target.AddTopRow(data);
        target.hooks.clear();
        grid.intercept = [this](UINT message, WPARAM, LPARAM, LRESULT* answer) {
            if (message == WM_LBUTTONDOWN && !started) {
                started = true;
                result = grid.StartAddItem(kind, payload);
                *answer = 0;
                return true;
            }
            if (message == WM_MOUSEMOVE && started && onMove) onMove(++moves);
            return false;
        };
    }
    void TearDown() override
    {
        grid.intercept = nullptr;
        target.intercept = nullptr;
        HostFixture::TearDown();
    }
    // Presses in the source, moves through the given points of the given windows, releases at the last.
    void Drag(const std::vector<std::pair<HWND, POINT>>& path)
    {
        SimulateMouse(grid.m_hWnd, WM_LBUTTONDOWN, POINT{150, 30});
        for (const auto& [window, point] : path)
            SimulateMouse(window, WM_MOUSEMOVE, point);
        SimulateMouse(path.back().first, WM_LBUTTONUP, path.back().second);
        RunPendingMessages();
    }
    long Count(const std::string& prefix)
    {
        return std::count_if(target.hooks.begin(), target.hooks.end(),
                             [&](const std::string& h) { return h.rfind(prefix, 0) == 0; });
    }

    GridHost target;
    bool started = false;
    int result = -1;
    int moves = 0;
    std::function<void(int)> onMove;
};

TEST_F(AddItemDrag, DropPlacesTheProvisionalRowWhereTheGhostIs)
{
    // The ghost is 70 × 20, its top-left corner 3 pixels left of and above the cursor.
    struct Case {
        const char* name;
        POINT point;
        int result;
        std::vector<LPARAM> rows;
        int levels;
    } cases[] = {
        {"over row 1: its child", {35, 28}, 2, {1, newRow, 2, 3}, 2},
        {"across rows 2 and 3: after 2", {35, 53}, 3, {1, 2, newRow, 3}, 1},
        {"below the rows: last top-level", {35, 130}, 1, {1, 2, 3, newRow}, 1},
        {"at the left edge: refused", {1, 130}, 0, {1, 2, 3}, 1},
    };
    // Where the item would be refused the cursor says no, as the ghost does.
    HCURSOR shown = nullptr;
    onMove = [&](int) { shown = GetCursor(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridHost fresh;
        Place(fresh, 0, 210, 300, 150);
        fresh.acceptKind = kind;
        for (LPARAM data : {1, 2, 3})
            fresh.AddTopRow(data);
        target.DestroyWindow();
        started = false;
        Drag({{fresh.m_hWnd, POINT{c.point.x + 5, c.point.y}}, {fresh.m_hWnd, c.point}});
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(shown, LoadCursor(nullptr, c.result ? IDC_ARROW : IDC_NO));
        EXPECT_EQ(fresh.Rows(), c.rows);
        EXPECT_EQ(fresh.GetRowLevelCount(), c.levels);
        const std::vector<std::string> ends{"drag query 1", "drag query 2"};
        std::vector<std::string> queries;
        for (const std::string& h : fresh.hooks)
            if (h.rfind("drag query", 0) == 0) queries.push_back(h);
        EXPECT_EQ(queries, ends);
    }
}

TEST_F(AddItemDrag, LeavingGivesTheRowBackAndReenteringMakesANewOne)
{
    Drag({{target.m_hWnd, POINT{40, 130}},
          {frame.m_hWnd, POINT{450, 100}},
          {target.m_hWnd, POINT{40, 130}},
          {target.m_hWnd, POINT{35, 130}}});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Count("get data"), 2);
    EXPECT_EQ(Count("release " + std::to_string(newRow)), 1);
    EXPECT_EQ(target.Rows(), (std::vector<LPARAM>{1, 2, 3, newRow}));

    started = false;
    target.hooks.clear();
    Drag({{target.m_hWnd, POINT{40, 130}}, {frame.m_hWnd, POINT{450, 100}}});
    EXPECT_EQ(result, 0) << "released where no grid takes the item";
    EXPECT_EQ(Count("release"), 1);
    EXPECT_EQ(target.Rows(), (std::vector<LPARAM>{1, 2, 3, newRow}));
    EXPECT_EQ(grid.Rows(), (std::vector<LPARAM>{0})) << "the source does not take kind 1";
}

// Moves over no accepting grid reach no target, and the release there answers 0.
TEST_F(AddItemDrag, MovesOverNoAcceptingGridReachNoTarget)
{
    Drag({{frame.m_hWnd, POINT{450, 100}}, {frame.m_hWnd, POINT{460, 110}}, {grid.m_hWnd, POINT{100, 30}}});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(target.hooks.empty());
    AddItemRecord record;
    AddItemTargetRegistry::Instance().NotifyOver(&record);
    EXPECT_TRUE(target.hooks.empty());
}

TEST_F(AddItemDrag, CancelGivesTheRowBackWithoutADrop)
{
    struct Case {
        const char* name;
        std::function<void(int)> onMove;
    } cases[] = {
        {"capture taken by another window",
         [this](int n) {
             if (n == 2) SetCapture(frame.m_hWnd);
         }},
        {"Escape",
         [this](int n) {
             if (n == 2) SendMessage(grid.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started = false;
        moves = 0;
        target.hooks.clear();
        onMove = c.onMove;
        Drag({{target.m_hWnd, POINT{40, 130}},
              {target.m_hWnd, POINT{35, 130}},
              {target.m_hWnd, POINT{30, 130}}});
        EXPECT_EQ(result, 0);
        EXPECT_EQ(Count("release " + std::to_string(newRow)), 1);
        EXPECT_EQ(Count("drag query 2"), 0) << "no drop";
        EXPECT_EQ(target.Rows(), (std::vector<LPARAM>{1, 2, 3}));
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(AddItemDrag, AutoScrollStepNearTheRowHeaderEdges)
{
    for (int i = 0; i < 9; ++i)
        target.AddTopRow(10 + i);
    PlanGridAddItemTarget& step = *PlanGridBase::FromWindow(target.m_hWnd);
    // Row header 20..150 in the target's client area; 12 rows of 20 pixels.
    struct Case {
        POINT cursor;
        int firstRow;
        int interval;
        int scrolled; // -1 up, +1 down, 0 none
    } cases[] = {
        {{35, 10}, 2, 10, -1},  {{35, 22}, 2, 100, -1}, {{35, 22}, 0, 100, 0}, {{35, 148}, 0, 100, +1},
        {{35, 160}, 0, 10, +1}, {{35, 80}, 2, 100, 0},  {{100, 10}, 2, 0, 0},  {{-1, 10}, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cursor.x) + "," + std::to_string(c.cursor.y));
        target.SetFirstRow(c.firstRow);
        const POINT screen = ScreenPoint(target.m_hWnd, c.cursor.x, c.cursor.y);
        SetCursorPos(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_EQ(step.AutoScrollStep(), c.interval);
        RunPendingMessages();
        const int moved = target.GetFirstRow() - c.firstRow;
        EXPECT_EQ((moved > 0) - (moved < 0), c.scrolled);
    }
}

TEST_F(AddItemDrag, GhostHeldAtTheBottomEdgeScrollsTheTarget)
{
    for (int i = 0; i < 9; ++i)
        target.AddTopRow(10 + i);
    int ticks = 0;
    // The target's client area is 146 pixels high inside its sunken edge: the ghost is held in its last rows.
    const auto release = [this] { SimulateMouse(target.m_hWnd, WM_LBUTTONUP, POINT{35, 143}); };
    target.intercept = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == WM_VSCROLL) release();
        return false;
    };
    // Without a scroll the drag still ends after a few timer ticks, so the test cannot hang.
    auto sourceIntercept = grid.intercept;
    grid.intercept = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
        if (message == WM_TIMER && ++ticks == 5) release();
        return sourceIntercept(message, wParam, lParam, answer);
    };
    SimulateMouse(grid.m_hWnd, WM_LBUTTONDOWN, POINT{150, 30});
    SimulateMouse(target.m_hWnd, WM_MOUSEMOVE, POINT{40, 143});
    SimulateMouse(target.m_hWnd, WM_MOUSEMOVE, POINT{35, 143});
    RunPendingMessages();
    grid.intercept = nullptr; // its captures end here
    target.intercept = nullptr;
    EXPECT_LT(ticks, 5) << "the scroll came first";
    EXPECT_GE(target.GetFirstRow(), 1);
    EXPECT_EQ(Count("drag query 2"), 1) << "the drop ran after the scroll";
}

TEST_F(AddItemDrag, DestroyingTheSourceDuringTheDragEndsItCleanly)
{
    onMove = [this](int n) {
        if (n == 2) grid.DestroyWindow();
    };
    Drag({{target.m_hWnd, POINT{40, 130}}, {target.m_hWnd, POINT{35, 130}}, {target.m_hWnd, POINT{30, 130}}});
    EXPECT_FALSE(IsWindow(grid.m_hWnd));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Count("release " + std::to_string(newRow)), 1);
    EXPECT_EQ(target.Rows(), (std::vector<LPARAM>{1, 2, 3}));
}

// Straight from one accepting grid into the next: the first gives its provisional row back, the
// second makes one and takes the drop.
TEST_F(AddItemDrag, MovingStraightIntoAnotherGridLeavesTheFirstAndDropsOnTheSecond)
{
    GridHost other;
    Place(other, 300, 210, 300, 150);
    other.acceptKind = kind;
    for (LPARAM data : {4, 5})
        other.AddTopRow(data);
    other.hooks.clear();
    Drag({{target.m_hWnd, POINT{40, 130}}, {other.m_hWnd, POINT{40, 130}}, {other.m_hWnd, POINT{35, 130}}});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Count("get data"), 1);
    EXPECT_EQ(Count("release " + std::to_string(newRow)), 1);
    EXPECT_EQ(Count("drag query 2"), 0) << "the first grid got no drop";
    EXPECT_EQ(target.Rows(), (std::vector<LPARAM>{1, 2, 3}));
    EXPECT_EQ(other.Rows(), (std::vector<LPARAM>{4, 5, newRow}));
}

// A target that records what the loop asks of it.
class RecordingTarget : public PlanGridAddItemTarget
{
public:
    RecordingTarget(const char* name, HWND window, int accepts, std::vector<std::string>& log)
        : name_(name), window_(window), accepts_(accepts), log_(log)
    {
    }
    HWND GetWindow() override { return window_; }
    int CanAccept(int k) override { return k == accepts_; }
    void Enter(AddItemRecord&) override { log_.push_back(name_ + " enter"); }
    void Move(AddItemRecord&) override {}
    void Leave(AddItemRecord&) override { log_.push_back(name_ + " leave"); }
    int Drop(AddItemRecord& record) override
    {
        log_.push_back(name_ + " drop " + std::to_string(record.payload));
        return 42;
    }
    int AutoScrollStep() override { return 0; }
    void Test(AddItemRecord&) override {}

private:
    std::string name_;
    HWND window_;
    int accepts_;
    std::vector<std::string>& log_;
};

// Of the targets registered for the window under the cursor, the first that accepts the kind gets
// the item, in registration order.
TEST_F(AddItemDrag, TheFirstRegisteredTargetThatAcceptsTheKindIsTaken)
{
    std::vector<std::string> log;
    RecordingTarget other("other kind", frame.m_hWnd, kind + 1, log);
    RecordingTarget first("first", frame.m_hWnd, kind, log);
    RecordingTarget second("second", frame.m_hWnd, kind, log);
    Drag({{frame.m_hWnd, POINT{450, 100}}, {frame.m_hWnd, POINT{460, 110}}});
    EXPECT_EQ(result, 42);
    EXPECT_EQ(log, (std::vector<std::string>{"first enter", "first drop " + std::to_string(payload)}));
}

} // namespace
