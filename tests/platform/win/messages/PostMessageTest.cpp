#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace
{
constexpr UINT threadMessage = WM_USER + 40;
constexpr int threads = 8;
constexpr int perThread = 100;

std::vector<std::vector<int>> received;
std::vector<HWND> broadcastSeen;
constexpr UINT broadcastMessage = WM_USER + 41;

LRESULT CollectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == threadMessage) {
        received[wParam].push_back(static_cast<int>(lParam));
        return 0;
    }
    if (message == broadcastMessage) {
        broadcastSeen.push_back(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
} // namespace

// Threads post while the user-interface thread takes input and messages: every message arrives, in the
// order of its thread.
TEST(PostMessageTest, MessagesFromManyThreadsArriveInOrderPerThread)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = CollectProc;
    windowClass.lpszClassName = "POSTCOLLECTOR";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("POSTCOLLECTOR", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    received.assign(threads, {});

    std::latch start(threads + 1);
    // Each thread posts once per round of input the user-interface thread takes. The round counter is
    // read without ordering, so the posts overlap the input as they may in the program.
    std::atomic<int> round{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < perThread; ++i) {
                while (round.load(std::memory_order_relaxed) < i)
                    std::this_thread::yield();
                PostMessage(window, threadMessage, static_cast<WPARAM>(t), i);
            }
        });
    start.arrive_and_wait();
    // Taking input moves the queue's message time, which every post reads.
    for (int i = 0; i < perThread; ++i) {
        SimulateMouse(window, WM_MOUSEMOVE, POINT{i % 40, 5});
        RunPendingMessages(5);
        round.fetch_add(1, std::memory_order_relaxed);
    }
    for (std::thread& poster : posters)
        poster.join();
    RunPendingMessages();

    for (int t = 0; t < threads; ++t) {
        SCOPED_TRACE(t);
        const std::vector<int>& got = received[static_cast<size_t>(t)];
        ASSERT_EQ(got.size(), static_cast<size_t>(perThread));
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], static_cast<int>(i));
    }
    DestroyWindow(window);
}

// A broadcast reaches the top-level windows, not their children, sent at once or posted.
TEST(PostMessageTest, BroadcastReachesEveryTopLevelWindow)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = CollectProc;
    windowClass.lpszClassName = "POSTCOLLECTOR";
    RegisterClass(&windowClass);
    HWND first =
        CreateWindow("POSTCOLLECTOR", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND second = CreateWindow("POSTCOLLECTOR", "", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
    HWND child = CreateWindow("POSTCOLLECTOR", "", WS_CHILD, 0, 0, 5, 5, second, nullptr, nullptr, nullptr);
    ASSERT_TRUE(first && second && child);
    const auto seen = [](HWND window) {
        return std::count(broadcastSeen.begin(), broadcastSeen.end(), window);
    };

    broadcastSeen.clear();
    SendMessage(HWND_BROADCAST, broadcastMessage, 0, 0);
    EXPECT_EQ(seen(first), 1);
    EXPECT_EQ(seen(second), 1);
    EXPECT_EQ(seen(child), 0);

    broadcastSeen.clear();
    EXPECT_TRUE(PostMessage(HWND_BROADCAST, broadcastMessage, 0, 0));
    EXPECT_TRUE(broadcastSeen.empty());
    RunPendingMessages();
    EXPECT_EQ(seen(first), 1);
    EXPECT_EQ(seen(second), 1);
    EXPECT_EQ(seen(child), 0);
    DestroyWindow(first);
    DestroyWindow(second);
}
