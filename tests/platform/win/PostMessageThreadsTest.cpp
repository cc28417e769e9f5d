/*
 * Has eight threads post 200 messages each to one window while the thread that made the window
 * handles simulated mouse moves and runs messages. A poster puts its own index in wParam and a
 * running number in lParam, and the window procedure files the numbers by poster. That lets the
 * test check the order within a thread while leaving open how the threads interleave.
 */
#include "platform/win/Messages.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace
{
constexpr UINT threadMessage = WM_USER + 40;
constexpr int threads = 8;
constexpr int perThread = 200;

// Filled by the window procedure and sized before the posters start, because the procedure uses
// wParam as an index without checking it.
std::vector<std::vector<int>> received;

LRESULT CollectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == threadMessage) {
        received[wParam].push_back(static_cast<int>(lParam));
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
} // namespace

// Threads post while the user-interface thread takes input and messages: every message arrives, in the
// order of its thread.
TEST(PostMessageThreadsTest, MessagesFromManyThreadsArriveInOrderPerThread)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = CollectProc;
    windowClass.lpszClassName = "POSTCOLLECTOR";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("POSTCOLLECTOR", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    received.assign(threads, {});

    // The extra count is for the test's own thread, so that posting and input begin together.
    std::latch start(threads + 1);
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&start, window, t] {
            start.arrive_and_wait();
            for (int i = 0; i < perThread; ++i)
                PostMessage(window, threadMessage, static_cast<WPARAM>(t), i);
        });
    start.arrive_and_wait();
    // Input taken meanwhile moves the queue's message time that the posts read.
    for (int i = 0; i < 50; ++i) {
        SimulateMouse(window, WM_MOUSEMOVE, POINT{i % 40, 5});
        RunPendingMessages(5);
    }
    for (std::thread& poster : posters)
        poster.join();
    // No thread can post any more after the joins, so this run takes what is still queued before
    // the counting.
    RunPendingMessages();

    for (int t = 0; t < threads; ++t) {
        SCOPED_TRACE(t);
        // Stops the test on a wrong count, which keeps the indexing below within range.
        ASSERT_EQ(received[static_cast<size_t>(t)].size(), static_cast<size_t>(perThread));
        for (int i = 0; i < perThread; ++i)
            EXPECT_EQ(received[static_cast<size_t>(t)][static_cast<size_t>(i)], i);
    }
    DestroyWindow(window);
}
