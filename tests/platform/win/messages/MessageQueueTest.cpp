/*
 * Feeds posted messages, simulated mouse input, timers and cursor moves through the message queue
 * and checks what a window procedure hears and in which order. One procedure serves the test
 * windows and finds the running test's recorder through a global pointer. A test installs a
 * handler there, queues its input and then runs the pending messages, or lets the handler run a
 * modal loop of its own. The handlers refer to local variables of the test, so they must be gone
 * before the window is torn down.
 */
#include "platform/win/base/KeyState.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Timer.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{

// A window whose procedure the test writes case by case.
struct Recorder {
    // Holds only messages from WM_USER up, registered ones included, so that what the system sends
    // to a window does not disturb the comparisons.
    std::vector<UINT> messages;
    // Called for every message, before the default handling; it cannot replace the result.
    std::function<void(HWND, UINT, WPARAM, LPARAM)> onMessage;
};
// A window procedure is a plain function and carries no state, so it reaches the fixture through
// this pointer. It is null between tests.
Recorder* current = nullptr;

LRESULT CALLBACK_Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (current && message >= WM_USER) current->messages.push_back(message);
    if (current && current->onMessage) current->onMessage(window, message, wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
}

class MessageQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS wc{};
        wc.style = 0x0008; // CS_DBLCLKS
        wc.lpfnWndProc = CALLBACK_Recorder;
        wc.lpszClassName = "TESTRECORDER";
        RegisterClass(&wc);
        // Set before the window is made, as its creation already calls the procedure.
        current = &recorder;
        window = CreateWindowEx(0, "TESTRECORDER", "", WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
        ASSERT_TRUE(IsWindow(window));
        // Delivers what creating the window has queued, before a test installs its handler.
        RunPendingMessages();
    }
    void TearDown() override
    {
        // The handler captured locals of a test body that has returned by now, and destroying the
        // window still sends messages. Cleared later, it would be called with dangling references.
        recorder.onMessage = nullptr;
        DestroyWindow(window);
        RunPendingMessages();
        current = nullptr;
        // Key states are not part of the window, so a button left down by one test would be seen
        // by the next.
        ResetKeyStates();
    }
    Recorder recorder;
    HWND window = nullptr;
};

TEST_F(MessageQueueTest, PostedMessagesArriveInTheOrderPosted)
{
    for (UINT i = 0; i < 5; ++i)
        PostMessage(window, WM_USER + 10 + i, 0, 0);
    RunPendingMessages();
    EXPECT_EQ(recorder.messages,
              (std::vector<UINT>{WM_USER + 10, WM_USER + 11, WM_USER + 12, WM_USER + 13, WM_USER + 14}));
}

int disposed = 0;
// Takes over the int that travelled in lParam. The count is global because the disposer is a plain
// function too.
void DisposeCounter(UINT, WPARAM, LPARAM lParam)
{
    delete reinterpret_cast<int*>(lParam);
    ++disposed;
}

TEST_F(MessageQueueTest, MessageForADestroyedWindowIsDroppedAndItsPayloadFreed)
{
    // Names of registered messages are compared without regard to case, so both spellings give one
    // number, in the range from 0xC000 up.
    const UINT carrying = RegisterWindowMessage("test::carrying");
    EXPECT_EQ(carrying, RegisterWindowMessage("TEST::Carrying"));
    EXPECT_GE(carrying, 0xC000u);
    SetPostedMessageDisposer(carrying, DisposeCounter);
    disposed = 0;
    HWND other = CreateWindowEx(0, "TESTRECORDER", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // From here on the queued message owns the int. The window goes before the queue is run, so no
    // procedure can free it and the disposer has to.
    ASSERT_TRUE(PostMessage(other, carrying, 0, reinterpret_cast<LPARAM>(new int(7))));
    DestroyWindow(other);
    // Posting to a window that is gone fails and queues nothing, so the count below stays at 1.
    EXPECT_FALSE(PostMessage(other, carrying, 0, 0));
    RunPendingMessages();
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(recorder.messages.empty());
    SetPostedMessageDisposer(carrying, nullptr);
}

// The second message is dispatched by the first one's loop, so the inner loop runs inside the
// outer handler's call. Message 3 ends the inner loop, which then posts message 4 to end the outer
// one.
TEST_F(MessageQueueTest, NestedModalLoopsUnwindInOrder)
{
    std::vector<std::string> trace;
    bool innerDone = false;
    bool outerDone = false;
    recorder.onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) {
        MSG msg;
        if (message == WM_USER + 1) {
            trace.push_back("outer begins");
            PostMessage(hwnd, WM_USER + 2, 0, 0);
            // The flag is tested before GetMessage, which would otherwise wait on an empty queue
            // once message 4 has set it.
            while (!outerDone && GetMessage(&msg, nullptr, 0, 0))
                DispatchMessage(&msg);
            trace.push_back("outer ends");
        } else if (message == WM_USER + 2) {
            trace.push_back("inner begins");
            PostMessage(hwnd, WM_USER + 3, 0, 0);
            while (!innerDone) {
                // PeekMessage returns at once when nothing is queued, so this loop polls where the
                // outer one waits.
                if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
            }
            trace.push_back("inner ends");
            PostMessage(hwnd, WM_USER + 4, 0, 0);
        } else if (message == WM_USER + 3) {
            innerDone = true;
        } else if (message == WM_USER + 4) {
            outerDone = true;
        }
    };
    PostMessage(window, WM_USER + 1, 0, 0);
    RunPendingMessages();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begins", "inner begins", "inner ends", "outer ends"}));
}

// The press, three moves and the release are all queued before any is handled. The button must
// still count as held while the press is handled, and as up once the loop has worked off the
// release, or the loop would not end.
TEST_F(MessageQueueTest, ModalLoopEndsOnAReleaseQueuedInAdvance)
{
    int moves = 0;
    int loops = 0;
    recorder.onMessage = [&](HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_MOUSEMOVE) ++moves;
        if (message != WM_LBUTTONDOWN) return;
        ++loops;
        MSG msg;
        // Messages dispatched here enter this same handler again, which is how the moves are
        // counted while the press is still being handled.
        while (GetAsyncKeyState(VK_LBUTTON) & 0x8000) {
            if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) continue;
            DispatchMessage(&msg);
        }
    };
    SimulateMouse(window, WM_LBUTTONDOWN, POINT{5, 5});
    for (int i = 1; i <= 3; ++i)
        SimulateMouse(window, WM_MOUSEMOVE, POINT{5 + i, 5});
    SimulateMouse(window, WM_LBUTTONUP, POINT{9, 5});
    RunPendingMessages();
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(moves, 3);
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    POINT cursor;
    GetCursorPos(&cursor);
    // The cursor must rest where the last event, the release at client (9, 5), took place; its
    // position is reported in screen coordinates.
    POINT expected{9, 5};
    ClientToScreen(window, &expected);
    EXPECT_EQ(cursor.x, expected.x);
    EXPECT_EQ(cursor.y, expected.y);
}

TEST_F(MessageQueueTest, SwappedButtonsRecordThePhysicalButton)
{
    SwapMouseButton(TRUE);
    bool sawLeftDown = false;
    bool rightHeld = false;
    recorder.onMessage = [&](HWND, UINT message, WPARAM, LPARAM) {
        if (message != WM_LBUTTONDOWN) return;
        sawLeftDown = true;
        // Asked while the press is handled, as the release follows in the queue. With the buttons
        // swapped the message says left while the key state names the right button.
        rightHeld = (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
    };
    SimulateMouse(window, WM_LBUTTONDOWN, POINT{5, 5});
    SimulateMouse(window, WM_LBUTTONUP, POINT{5, 5});
    RunPendingMessages();
    // The swap is not tied to the window, so it is taken back here for the tests that follow.
    SwapMouseButton(FALSE);
    EXPECT_TRUE(sawLeftDown);
    EXPECT_TRUE(rightHeld);
    EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 0);
}

TEST_F(MessageQueueTest, NonClientHitCodesTurnPressesIntoNonClientMessages)
{
    std::vector<std::pair<UINT, WPARAM>> seen;
    recorder.onMessage = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        (void)lParam;
        // wParam is the hit code in the non-client messages but holds key flags in WM_LBUTTONDOWN,
        // so for the latter only the message is compared below.
        if (message == WM_NCLBUTTONDOWN || message == WM_LBUTTONDOWN || message == WM_NCLBUTTONDBLCLK)
            seen.emplace_back(message, wParam);
    };
    // The top 20 pixels answer 128 as the grid's headers do.
    auto previous = recorder.onMessage;
    // Without captures the lambda converts to a plain procedure. It answers the hit test itself
    // and hands the rest on, so the recorder still hears the presses.
    WNDPROC proc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_NCHITTEST) {
            // The hit test carries screen coordinates, which have to be made client ones before
            // they are compared with the 20 pixel band.
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(hwnd, &p);
            return p.y < 20 ? 128 : HTCLIENT;
        }
        return CALLBACK_Recorder(hwnd, message, wParam, lParam);
    };
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    SimulateMouse(window, WM_LBUTTONDOWN, POINT{5, 5});
    SimulateMouse(window, WM_LBUTTONUP, POINT{5, 5});
    SimulateMouse(window, WM_LBUTTONDBLCLK, POINT{5, 5});
    SimulateMouse(window, WM_LBUTTONUP, POINT{5, 5});
    SimulateMouse(window, WM_LBUTTONDOWN, POINT{5, 50});
    SimulateMouse(window, WM_LBUTTONUP, POINT{5, 50});
    RunPendingMessages();
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CALLBACK_Recorder));
    // The press and the double click at y 5 hit the band and give code 128, while the press at y
    // 50 is in the client area. Releases are not recorded, which leaves three.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<UINT, WPARAM>{WM_NCLBUTTONDOWN, 128}));
    EXPECT_EQ(seen[1], (std::pair<UINT, WPARAM>{WM_NCLBUTTONDBLCLK, 128}));
    EXPECT_EQ(seen[2].first, WM_LBUTTONDOWN);
}

TEST_F(MessageQueueTest, CaptureTakenByAnotherWindowCancelsTheMode)
{
    int cancels = 0;
    // Both windows share this procedure, so a cancel sent to either would be counted.
    recorder.onMessage = [&](HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_CANCELMODE) ++cancels;
    };
    HWND other = CreateWindowEx(0, "TESTRECORDER", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetCapture(window);
    // Taking the capture again for the window that has it must not cancel anything.
    SetCapture(window);
    EXPECT_EQ(cancels, 0);
    SetCapture(other);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(GetCapture(), other);
    ReleaseCapture();
    DestroyWindow(other);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MessageQueueTest, TimerMessagesComeUntilKilled)
{
    int ticks = 0;
    recorder.onMessage = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
        // The count rises only for timer 7, and its second tick kills the timer from within its
        // own message.
        if (message == WM_TIMER && wParam == 7 && ++ticks == 2) KillTimer(hwnd, 7);
    };
    ASSERT_EQ(SetTimer(window, 7, 1, nullptr), 7u);
    MSG msg;
    // GetMessage waits for the timer, and the limit of 1000 messages ends the loop if other
    // messages keep coming instead.
    for (int i = 0; i < 1000 && ticks < 2; ++i)
        if (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
    EXPECT_EQ(ticks, 2);
    // The handler has killed the timer already, so there is none left to kill.
    EXPECT_FALSE(KillTimer(window, 7));
}

} // namespace

// Setting the cursor makes the window under it hear a mouse move there, also when the cursor does
// not move, and the capture hears it wherever the cursor goes. (Where the window system reports the
// move of the pointer too, a moved cursor may be heard twice at the same point.)
TEST_F(MessageQueueTest, SettingTheCursorSendsAMouseMove)
{
    std::vector<POINT> moves;
    recorder.onMessage = [&](HWND, UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_MOUSEMOVE) moves.push_back(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    };
    POINT screen{30, 20};
    ClientToScreen(window, &screen);
    SetCursorPos(static_cast<int>(screen.x), static_cast<int>(screen.y));
    RunPendingMessages();
    const size_t afterMove = moves.size();
    ASSERT_GE(afterMove, 1u);
    // The same point again: the cursor stays put, yet exactly one more move is due.
    SetCursorPos(static_cast<int>(screen.x), static_cast<int>(screen.y));
    RunPendingMessages();
    ASSERT_EQ(moves.size(), afterMove + 1);
    EXPECT_EQ(moves.back().x, 30);
    EXPECT_EQ(moves.back().y, 20);
    SetCapture(window);
    // 500 pixels further right is outside the 200 pixel wide window, but the capture still hears
    // it, at client x 30 + 500 = 530.
    SetCursorPos(static_cast<int>(screen.x) + 500, static_cast<int>(screen.y));
    RunPendingMessages();
    ReleaseCapture();
    ASSERT_GT(moves.size(), afterMove + 1);
    EXPECT_EQ(moves.back().x, 530);
}

// The move that setting the cursor makes goes to the window under the cursor when it is taken: a
// child window there when the cursor was set, and closed before the move came in (a drag's drawing
// window as the drop ends), leaves the move and the cursor to the window below it.
TEST_F(MessageQueueTest, TheMoveOfASetCursorGoesToTheWindowUnderItWhenTaken)
{
    POINT screen{30, 20};
    ClientToScreen(window, &screen);
    // The pointer rests there first, so that only the move the program makes comes in below.
    SetCursorPos(static_cast<int>(screen.x), static_cast<int>(screen.y));
    RunPendingMessages();
    HWND child = CreateWindowEx(0, "TESTRECORDER", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, window, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    RunPendingMessages();
    // The child covers its parent's client area, so it is the window under the point when the
    // cursor is set.
    ASSERT_EQ(WindowFromPoint(screen), child);
    std::vector<std::pair<HWND, UINT>> heard;
    // Installed after the child's own messages have been delivered. The handle is kept as well,
    // since parent and child use the same procedure.
    recorder.onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) {
        if (message == WM_MOUSEMOVE || message == WM_SETCURSOR) heard.emplace_back(hwnd, message);
    };
    SetCursorPos(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // Destroyed after the move was asked for but before it is taken, so the parent must hear it,
    // with WM_SETCURSOR ahead of the move.
    DestroyWindow(child);
    RunPendingMessages();
    const std::vector<std::pair<HWND, UINT>> expected{{window, WM_SETCURSOR}, {window, WM_MOUSEMOVE}};
    EXPECT_EQ(heard, expected);
}
