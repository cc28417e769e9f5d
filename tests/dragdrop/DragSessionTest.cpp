#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/ZQDropTarget.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// The clicks each test window received.
std::map<HWND, std::vector<UINT>>& Clicks()
{
    static std::map<HWND, std::vector<UINT>> clicks;
    return clicks;
}

// The windows that let the capture go when the button is released, as a list box does.
std::set<HWND>& ReleasingOnUp()
{
    static std::set<HWND> windows;
    return windows;
}

// Posted with a heap target in lParam: the window procedure destroys it, as a window going away would.
constexpr UINT DeleteTargetMessage = WM_USER + 1;

LRESULT CALLBACK_ClickRecorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == DeleteTargetMessage) {
        delete reinterpret_cast<ZQDropTarget*>(lParam);
        return 0;
    }
    if (message >= WM_LBUTTONDOWN && message <= WM_RBUTTONDBLCLK) Clicks()[window].push_back(message);
    // As a list box does, a window marked so lets the capture go on the release of the button.
    if (message == WM_LBUTTONUP && ReleasingOnUp().count(window) && GetCapture() == window) ReleaseCapture();
    return DefWindowProc(window, message, wParam, lParam);
}

std::string At(const char* what, POINT p)
{
    return std::string(what) + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// A target that writes down every call of the loop, answers as told, and notes the cursor shown
// when the drag ends over it.
class RecordingTarget : public ZQDropTarget
{
public:
    void DragStarted(DragSession*) override { log.push_back("started"); }
    int DragEnter(CWnd* w, DragSession*, POINT p) override
    {
        log.push_back(At("enter", p));
        windows.push_back(w);
        return enterAnswer;
    }
    void DragLeave(CWnd*) override
    {
        log.push_back("leave");
        endCursor = GetCursor();
    }
    int DragOver(CWnd*, DragSession*, POINT p) override
    {
        log.push_back(At("over", p));
        return overAnswer;
    }
    int Drop(CWnd*, DragSession*, POINT p) override
    {
        log.push_back(At("drop", p));
        endCursor = GetCursor();
        return dropAnswer;
    }
    void DragEnded() override { log.push_back("ended"); }
    int ForceAccept() override { return force; }

    int enterAnswer = 1;
    int overAnswer = 1;
    int dropAnswer = 7;
    int force = 0;
    std::vector<std::string> log;
    std::vector<CWnd*> windows;
    HCURSOR endCursor = nullptr;
};

using Log = std::vector<std::string>;

// A source window at the left and two target windows A and B beside it, each 100 by 100; the
// press that starts the drag has been processed on the source.
class DragSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = CALLBACK_ClickRecorder;
        wc.lpszClassName = "DRAGTESTWINDOW";
        RegisterClass(&wc);
        Make(source, 100);
        Make(a, 300);
        Make(b, 500);
        RunPendingMessages();
        Clicks().clear();
    }
    void TearDown() override
    {
        first.Unregister();
        second.Unregister();
        source.DestroyWindow();
        a.DestroyWindow();
        b.DestroyWindow();
        RunPendingMessages();
        ResetKeyStates();
        SwapMouseButton(FALSE);
        Clicks().clear();
    }
    void Make(CWnd& window, int x)
    {
        HWND made = CreateWindowEx(0, "DRAGTESTWINDOW", "", WS_VISIBLE | WS_POPUP, x, 100, 100, 100, nullptr,
                                   nullptr, nullptr, nullptr);
        ASSERT_TRUE(IsWindow(made));
        window.Attach(made);
    }
    void Press()
    {
        SimulateMouse(source, WM_LBUTTONDOWN, POINT{50, 50});
        RunPendingMessages();
        Clicks().clear();
    }
    // Queues a move to a point in the client coordinates of the window.
    void MoveTo(CWnd& window, POINT client)
    {
        POINT screen = client;
        ClientToScreen(window, &screen);
        ScreenToClient(source, &screen);
        SimulateMouse(source, WM_MOUSEMOVE, screen);
    }
    void Release(CWnd& window, POINT client)
    {
        POINT screen = client;
        ClientToScreen(window, &screen);
        ScreenToClient(source, &screen);
        SimulateMouse(source, WM_LBUTTONUP, screen);
    }
    int Run()
    {
        DragSession session(5, &payload, &source);
        return session.RunDragLoop();
    }
    static HCURSOR Cursor(int id) { return LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(id)); }

    CWnd source, a, b;
    RecordingTarget first, second;
    int payload = 0;
};
} // namespace

// The main road: the cursor crosses A into B and is released there; B's drop answer is the result and
// every target hears the end, each call with the point in the client coordinates of its window.
TEST_F(DragSessionTest, CrossingTargetsEntersLeavesAndDropsWhereReleased)
{
    first.Register(&a);
    second.Register(&b);
    Press();
    MoveTo(a, POINT{10, 10});
    MoveTo(a, POINT{20, 10});
    MoveTo(b, POINT{30, 40});
    Release(b, POINT{30, 40});
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(first.log, (Log{"started", "enter(10,10)", "over(20,10)", "leave", "ended"}));
    EXPECT_EQ(second.log, (Log{"started", "enter(30,40)", "drop(30,40)", "ended"}));
    EXPECT_EQ(first.windows, (std::vector<CWnd*>{&a}));
    EXPECT_EQ(second.endCursor, Cursor(212));
    EXPECT_EQ(GetCapture(), nullptr);
}

// The accept state on release: the last answer of the target, or its ForceAccept; a refused release
// leaves the target and drops nothing. The cursor tells the user which it is.
TEST_F(DragSessionTest, ReleaseDropsOnlyWhereTheAnswerOrForceAcceptSaysYes)
{
    struct Case {
        int enter, over, force;
        bool move;
        int result;
        Log log;
        int cursor;
    };
    const Case cases[] = {
        {1, 0, 0, false, 7, {"started", "enter(10,10)", "drop(10,10)", "ended"}, 212},
        {0, 0, 0, false, 0, {"started", "enter(10,10)", "leave", "ended"}, 262},
        {0, 0, 1, false, 7, {"started", "enter(10,10)", "drop(10,10)", "ended"}, 212},
        {1, 0, 0, true, 0, {"started", "enter(10,10)", "over(20,20)", "leave", "ended"}, 262},
        {1, 0, 1, true, 7, {"started", "enter(10,10)", "over(20,20)", "drop(20,20)", "ended"}, 212},
    };
    first.Register(&a);
    for (const Case& c : cases) {
        first.log.clear();
        first.enterAnswer = c.enter;
        first.overAnswer = c.over;
        first.force = c.force;
        Press();
        MoveTo(a, POINT{10, 10});
        if (c.move) MoveTo(a, POINT{20, 20});
        Release(a, c.move ? POINT{20, 20} : POINT{10, 10});
        EXPECT_EQ(Run(), c.result) << c.enter << c.over << c.force << c.move;
        EXPECT_EQ(first.log, c.log) << c.enter << c.over << c.force << c.move;
        EXPECT_EQ(first.endCursor, Cursor(c.cursor)) << c.enter << c.over << c.force << c.move;
    }
}

// CTRL held while the button is let go forces the drop, even when it is let go just after and both
// wait in the queue when the loop looks (a busy program).
TEST_F(DragSessionTest, TheKeysHeldAtTheReleaseDecideNotThoseLetGoAfter)
{
    struct Forced : RecordingTarget {
        int ForceAccept() override { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) ? 1 : 0; }
    } forced;
    forced.enterAnswer = forced.overAnswer = 0;
    forced.Register(&a);
    Press();
    MoveTo(a, POINT{10, 10});
    SimulateKey(source, VK_CONTROL, true);
    POINT up{10, 10};
    ClientToScreen(a, &up);
    ScreenToClient(source, &up);
    SimulateMouse(source, WM_LBUTTONUP, up, false, true);
    SimulateKey(source, VK_CONTROL, false);
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(forced.log, (Log{"started", "enter(10,10)", "drop(10,10)", "ended"}));
    forced.Unregister();
}

// A cursor that stays still over a target asks nothing more: the last answer stands.
TEST_F(DragSessionTest, NoDragOverWhileTheCursorStaysStill)
{
    first.Register(&a);
    first.overAnswer = 0;
    Press();
    MoveTo(a, POINT{10, 10});
    MoveTo(a, POINT{10, 10});
    MoveTo(a, POINT{10, 10});
    Release(a, POINT{10, 10});
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(first.log, (Log{"started", "enter(10,10)", "drop(10,10)", "ended"}));
}

// Released over the source or a window without a target: nobody is entered, nothing is dropped, and
// every target registered at the start still hears the end.
TEST_F(DragSessionTest, ReleaseWithoutATargetAnswersZero)
{
    first.Register(&a);
    Press();
    MoveTo(source, POINT{60, 50});
    Release(source, POINT{60, 50});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(first.log, (Log{"started", "ended"}));
}

// One target per window: the later registration wins and the earlier target takes no part.
TEST_F(DragSessionTest, TheLaterOfTwoRegistrationsWins)
{
    first.Register(&a);
    second.Register(&a);
    EXPECT_EQ(DropTargetRegistry::Instance().Find(a), &second);
    Press();
    MoveTo(a, POINT{10, 10});
    Release(a, POINT{10, 10});
    EXPECT_EQ(Run(), 7);
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.log, (Log{"started", "enter(10,10)", "drop(10,10)", "ended"}));
    // Unregistering takes the window's entry away; again, nothing changes.
    second.Unregister();
    second.Unregister();
    EXPECT_EQ(DropTargetRegistry::Instance().Find(a), nullptr);
}

// With swapped buttons the drag lasts while the right-hand button is held: the loop follows the
// moves to the release point in both settings.
TEST_F(DragSessionTest, TheDragLastsWhileThePrimaryButtonIsHeld)
{
    for (BOOL swapped : {FALSE, TRUE}) {
        SwapMouseButton(swapped);
        first.Register(&a);
        second.Register(&b);
        first.log.clear();
        second.log.clear();
        Press();
        EXPECT_NE(GetAsyncKeyState(swapped ? VK_RBUTTON : VK_LBUTTON) & 0x8000, 0);
        MoveTo(a, POINT{10, 10});
        MoveTo(b, POINT{30, 40});
        Release(b, POINT{30, 40});
        EXPECT_EQ(Run(), 7) << swapped;
        EXPECT_EQ(first.log, (Log{"started", "enter(10,10)", "leave", "ended"})) << swapped;
        EXPECT_EQ(second.log, (Log{"started", "enter(30,40)", "drop(30,40)", "ended"})) << swapped;
    }
}

// Escape over a target: it hears leave and end, nothing is dropped, and the release of the held
// button is taken from the queue so that no window under the cursor sees a click.
TEST_F(DragSessionTest, EscapeLeavesEverythingUnchanged)
{
    first.Register(&a);
    Press();
    MoveTo(a, POINT{10, 10});
    SimulateKey(source, VK_ESCAPE, true);
    Release(a, POINT{10, 10});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(first.log, (Log{"started", "enter(10,10)", "leave", "ended"}));
    RunPendingMessages();
    EXPECT_TRUE(Clicks()[a.m_hWnd].empty());
    EXPECT_TRUE(Clicks()[source.m_hWnd].empty());
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

// The source lets the capture go when it hears the release (a catalogue's list does): that is the
// release, and the drag drops where it ends. The capture taken from the source while the button is held
// (the window system, a message box) ends the drag as a cancel, and the release is no click.
TEST_F(DragSessionTest, TheCaptureLostOnTheReleaseDropsLostBeforeCancels)
{
    first.Register(&a);
    ReleasingOnUp().insert(source);
    Press();
    MoveTo(a, POINT{10, 10});
    Release(a, POINT{10, 10});
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(first.log, (Log{"started", "enter(10,10)", "drop(10,10)", "ended"}));

    // Entered, the target has the capture taken from the source, as the window system does when the
    // program loses the input.
    struct Robbed : RecordingTarget {
        int DragEnter(CWnd* w, DragSession* s, POINT p) override
        {
            PostMessage(s->GetSourceWindow()->GetSafeHwnd(), WM_CANCELMODE, 0, 0);
            return RecordingTarget::DragEnter(w, s, p);
        }
    } robbed;
    robbed.Register(&a);
    Press();
    MoveTo(a, POINT{10, 10});
    MoveTo(a, POINT{20, 10});
    Release(a, POINT{20, 10});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(robbed.log, (Log{"started", "enter(10,10)", "leave", "ended"}));
    robbed.Unregister();
    RunPendingMessages();
    EXPECT_TRUE(Clicks()[a.m_hWnd].empty());
    EXPECT_EQ(GetCapture(), nullptr);
    ReleasingOnUp().clear();
}

// Escape once the button is already up ends the drag at once instead of waiting for a release that
// will not come.
TEST_F(DragSessionTest, EscapeAfterTheReleaseReturnsAtOnce)
{
    first.Register(&a);
    MoveTo(a, POINT{10, 10});
    RunPendingMessages();
    SimulateKey(source, VK_ESCAPE, true);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(first.log, (Log{"started", "ended"}));
}

// A source without a window cannot take the capture: the targets hear only the start and the end.
TEST_F(DragSessionTest, RefusedCaptureEndsTheDragAtOnce)
{
    first.Register(&a);
    CWnd windowless;
    DragSession session(5, &payload, &windowless);
    EXPECT_EQ(session.RunDragLoop(), 0);
    EXPECT_EQ(first.log, (Log{"started", "ended"}));
}

// A target destroyed by a message dispatched during the loop, while the cursor is over it, is
// called no more: neither left nor told of the end. The others go on as before.
TEST_F(DragSessionTest, ATargetDestroyedDuringTheLoopIsNotCalledAgain)
{
    Log log;
    struct Doomed : RecordingTarget {
        Log* shared = nullptr;
        ~Doomed() override { shared->push_back("destroyed"); }
        // Entered, it has its own destruction posted, to come while the cursor is still over it.
        int DragEnter(CWnd*, DragSession* s, POINT) override
        {
            shared->push_back("enter");
            PostMessage(s->GetSourceWindow()->GetSafeHwnd(), DeleteTargetMessage, 0,
                        reinterpret_cast<LPARAM>(this));
            return 1;
        }
        void DragLeave(CWnd*) override { shared->push_back("leave"); }
        int DragOver(CWnd*, DragSession*, POINT) override
        {
            shared->push_back("over");
            return 1;
        }
        void DragEnded() override { shared->push_back("ended"); }
    };
    auto* doomed = new Doomed;
    doomed->shared = &log;
    doomed->Register(&a);
    second.Register(&b);
    Press();
    MoveTo(a, POINT{10, 10});
    MoveTo(a, POINT{20, 10});
    MoveTo(b, POINT{30, 40});
    Release(b, POINT{30, 40});
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(log, (Log{"enter", "destroyed"}));
    EXPECT_EQ(second.log, (Log{"started", "enter(30,40)", "drop(30,40)", "ended"}));
    EXPECT_EQ(DropTargetRegistry::Instance().Find(a), nullptr);
}

// Targets whose window has gone before the drag take no part; one that registers during the drag is
// found by the look-ups but hears no end.
TEST_F(DragSessionTest, OnlyTargetsWithAWindowAtTheStartHearTheDrag)
{
    CWnd gone;
    Make(gone, 700);
    first.Register(&gone);
    gone.DestroyWindow();
    RecordingTarget late;
    struct Registering : RecordingTarget {
        RecordingTarget* late = nullptr;
        CWnd* window = nullptr;
        void DragStarted(DragSession* s) override
        {
            RecordingTarget::DragStarted(s);
            late->Register(window);
        }
    } starter;
    starter.late = &late;
    starter.window = &b;
    starter.Register(&a);
    Press();
    MoveTo(b, POINT{30, 40});
    Release(b, POINT{30, 40});
    EXPECT_EQ(Run(), 7);
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(starter.log, (Log{"started", "ended"}));
    EXPECT_EQ(late.log, (Log{"enter(30,40)", "drop(30,40)"}));
    late.Unregister();
    starter.Unregister();
    first.Unregister();
}
