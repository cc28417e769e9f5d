#include "../PlanPaneFixture.h"

#include "graphics/gestures/DragDrawingWnd.h"
#include "graphics/gestures/ResizeDrawingWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace
{
using namespace plan_pane;

struct MouseRecord {
    UINT message;
    POINT point;
};

// A plan pane that notes the mouse messages it gets.
class RecordingPane : public PlanPane
{
public:
    using PlanPane::PlanPane;
    std::vector<MouseRecord> mouse;
    // The cancel modes and lost captures handed on, and what the gesture does when it hears one.
    int cancels = 0;
    std::function<void()> onCancel;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
            mouse.push_back({message, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
        if (message == WM_CANCELMODE || message == WM_CAPTURECHANGED) {
            ++cancels;
            if (onCancel) onCancel();
        }
        return PlanPane::WindowProc(message, wParam, lParam);
    }
};

class ResizeDrawingWndTest : public PlanPaneTest
{
protected:
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        pane = std::make_unique<RecordingPane>(model, false);
        ASSERT_TRUE(pane->CreateInParent(&frame));
        pane->MoveWindow(0, 0, 660, 300);
        pane->SetColumnWidth(DayWidth);
        pane->AttachPlan();
        pane->UpdateWindow();
    }
    RecordingPane& Recording() { return static_cast<RecordingPane&>(*pane); }
};

TEST_F(ResizeDrawingWndTest, CoversTheUsedCellsHoldsTheMouseAndHandsItOnInViewPoints)
{
    RECT used{};
    pane->GetUsedCellRect(used);
    // The cells start below and right of the headers, so a point of the window is not one of the view.
    ASSERT_TRUE(used.left > 0 || used.top > 0);
    {
        ResizeDrawingWnd capture(pane.get());
        ASSERT_TRUE(IsWindow(capture.m_hWnd));
        EXPECT_EQ(GetCapture(), capture.m_hWnd);
        RECT placed{};
        capture.GetWindowRect(&placed);
        pane->ScreenToClient(&placed);
        EXPECT_EQ(placed.left, used.left);
        EXPECT_EQ(placed.top, used.top);
        EXPECT_EQ(placed.right, used.right);
        EXPECT_EQ(placed.bottom, used.bottom);

        Recording().mouse.clear();
        SimulateMouse(capture.m_hWnd, WM_LBUTTONDOWN, POINT{10, 5});
        // Far outside the view: the moves still come, as the window holds the mouse.
        SimulateMouse(capture.m_hWnd, WM_MOUSEMOVE, POINT{-40, 900});
        SimulateMouse(capture.m_hWnd, WM_LBUTTONUP, POINT{-40, 900});
        RunPendingMessages();
        const auto& got = Recording().mouse;
        ASSERT_EQ(got.size(), 3u);
        const MouseRecord expected[] = {
            {WM_LBUTTONDOWN, POINT{used.left + 10, used.top + 5}},
            {WM_MOUSEMOVE, POINT{used.left - 40, used.top + 900}},
            {WM_LBUTTONUP, POINT{used.left - 40, used.top + 900}},
        };
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].message, expected[i].message);
            EXPECT_EQ(got[i].point.x, expected[i].point.x);
            EXPECT_EQ(got[i].point.y, expected[i].point.y);
        }

        // Nobody but the gesture closes it.
        ::SendMessage(capture.m_hWnd, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(capture.m_hWnd));
    }
    EXPECT_EQ(GetCapture(), nullptr);

    // The next click goes to the view as usual.
    Recording().mouse.clear();
    Mouse(WM_LBUTTONDOWN, At(0, 1));
    Mouse(WM_LBUTTONUP, At(0, 1));
    RunPendingMessages();
    ASSERT_FALSE(Recording().mouse.empty());
    EXPECT_EQ(Recording().mouse.front().message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(Recording().mouse.front().point.x, At(0, 1).x);
}
// A message box while the window holds the mouse reaches the view, whose gesture may delete the
// window there and then; giving the mouse back at the end tells the view nothing.
TEST_F(ResizeDrawingWndTest, AModalBoxReachesTheViewAndMayEndTheWindow)
{
    const MessageBoxAnswerer previous =
        SetMessageBoxAnswerer([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
    auto capture = std::make_unique<ResizeDrawingWnd>(pane.get());
    const HWND window = capture->m_hWnd;
    Recording().onCancel = [&capture] { capture.reset(); };
    MessageBox(frame.m_hWnd, "Something else", "Oribast", MB_OK);
    EXPECT_EQ(nullptr, capture);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(nullptr, GetCapture());

    Recording().onCancel = nullptr;
    Recording().cancels = 0;
    capture = std::make_unique<ResizeDrawingWnd>(pane.get());
    capture.reset();
    EXPECT_EQ(0, Recording().cancels);
    SetMessageBoxAnswerer(previous);
}

// The plain drawing window of a drag: see-through over the used cells, without the mouse, and
// closed only by its owner, at once.
TEST_F(ResizeDrawingWndTest, DragDrawingWindowIsSeeThroughAndClosedOnlyByItsOwner)
{
    RECT used{};
    pane->GetUsedCellRect(used);
    auto surface = std::make_unique<DragDrawingWnd>(pane.get());
    const HWND window = surface->m_hWnd;
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(0x24, GetWindowLong(window, GWL_EXSTYLE) & 0x24);
    EXPECT_EQ(static_cast<LONG>(WS_CHILD | WS_VISIBLE),
              GetWindowLong(window, GWL_STYLE) & static_cast<LONG>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(pane->m_hWnd, ::GetParent(window));
    EXPECT_EQ(nullptr, GetCapture());
    RECT placed{};
    surface->GetWindowRect(&placed);
    pane->ScreenToClient(&placed);
    EXPECT_EQ(used.left, placed.left);
    EXPECT_EQ(used.top, placed.top);
    EXPECT_EQ(used.right, placed.right);
    EXPECT_EQ(used.bottom, placed.bottom);

    ::SendMessage(window, WM_CLOSE, 0, 0);
    RunPendingMessages();
    EXPECT_TRUE(IsWindow(window));
    surface.reset();
    EXPECT_FALSE(IsWindow(window));
}
} // namespace
