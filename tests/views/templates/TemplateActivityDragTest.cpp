/*
 * Drags a template activity's bar out of its window onto a second one and checks what the drag
 * carries. A visitor finds the bar in the view's picture, simulated mouse messages press it and
 * move to the other window, and a drop target registered there copies the payload for the checks
 * after the drop.
 */
#include "../TemplateWindowFixture.h"

#include "core/projects/ProjectActivity.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DragingProjectActivity.h"
#include "dragdrop/ZQDropTarget.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "views/planview/PlanView.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"

#include <gtest/gtest.h>

namespace
{
// The first template project bar of a picture.
class FindProjectBar : public Visitor
{
public:
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override
    {
        // Later bars may still be visited after the 0 below, so the test keeps the first from
        // being replaced.
        if (!found) found = bar;
        return 0;
    }
    TemplateProjectGraphic* found = nullptr;
};

// A window that takes every drag and keeps what the last one carried.
class RecordingTarget : public ZQDropTarget
{
public:
    void DragStarted(DragSession* session) override
    {
        kind = session->GetKind();
        // The cast holds for kind 13 only. The record is copied because the checks run after the
        // drag, when the session's payload need not exist any more.
        if (kind == 13) record = *static_cast<DragingProjectActivity<TimeSpan>*>(session->GetPayload());
    }
    int DragEnter(CWnd*, DragSession*, POINT) override { return 1; }
    int DragOver(CWnd*, DragSession*, POINT) override { return 1; }
    int Drop(CWnd*, DragSession*, POINT) override
    {
        dropped = 1;
        return 1;
    }

    int kind = 0;
    int dropped = 0;
    DragingProjectActivity<TimeSpan> record;
};

using TemplateActivityDragTest = TemplateWindowTest;

// Pressed on the second day of a template activity's bar and moved out, the bar carries its
// activity as a template project drag (kind 13) with the grab offset of the press.
TEST_F(TemplateActivityDragTest, ATemplateBarStartsATemplateProjectDrag)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    ProjectTemplateWindow* view = frame->GetView();
    RunPendingMessages();
    // Drawn at once, so that the bar's rectangle is up to date before it is read.
    view->UpdateWindow();
    FindProjectBar find;
    view->GetPicture()->AcceptAll(&find);
    ASSERT_NE(find.found, nullptr);
    const RECT bar = find.found->GetBarRect();
    // Wide enough for the gesture: at 21 pixels the press lies at 15, and the first move to 18 is
    // still inside the bar.
    ASSERT_GT(bar.right - bar.left, 20);
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_VISIBLE, 700, 500, 200, 100, nullptr, nullptr));
    RecordingTarget target;
    target.Register(&other);
    // Three quarters along a two-day bar is its second day: on a bar 100 wide the press is at 75
    // and the second day begins at 50. Counted from 0 that gives the grab offset 1 expected below.
    const POINT press{bar.left + (bar.right - bar.left) * 3 / 4, bar.bottom - 2};
    SimulateMouse(view->m_hWnd, WM_LBUTTONDOWN, press);
    SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{press.x + 3, press.y});
    SimulateMouse(other.m_hWnd, WM_MOUSEMOVE, POINT{50, 50});
    SimulateMouse(other.m_hWnd, WM_MOUSEMOVE, POINT{51, 50});
    SimulateMouse(other.m_hWnd, WM_LBUTTONUP, POINT{51, 50});
    // Pending messages are run while the target is still registered and its window exists; only
    // then are both taken down.
    RunPendingMessages();
    target.Unregister();
    other.DestroyWindow();

    EXPECT_EQ(target.kind, 13);
    EXPECT_EQ(target.dropped, 1);
    // Read from the bar found before the drag, so the view's picture must have kept that graphic.
    ProjectActivity<TimeSpan>* activity = find.found->GetActivity();
    EXPECT_EQ(target.record.activity, activity);
    EXPECT_EQ(target.record.range, activity->GetDayRange());
    EXPECT_EQ(target.record.grabOffset, 1);
}
} // namespace
