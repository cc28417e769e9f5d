/*
 * Tests the application's idle loop, the reporting of exceptions that escape message handlers, and
 * a start that refuses to run. Small application classes record what the framework calls on them.
 * They are never passed to a window or to AfxWinMain: it is enough that an instance exists.
 * Message boxes are answered by a recorder for as long as it is in scope, so no test waits for a
 * person.
 */
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr UINT throwingMessage = WM_USER + 5;
constexpr UINT plainMessage = WM_USER + 6;

// Counts its idle calls and ends the loop in its second idle phase, after a message posted by another
// thread woke it.
class IdleApp : public CWinApp
{
public:
    std::vector<LONG> counts;
    std::latch firstPhaseOver{1};
    int phasesEnded = 0;

    // Asks for more idle time at counts 0 and 1 and stops at 2, so each phase adds 0, 1, 2 to the
    // list. The end of the first phase releases the posting thread, and the end of the second
    // posts the quit message with exit code 3.
    BOOL OnIdle(LONG count) override
    {
        counts.push_back(count);
        const BOOL more = count < 2;
        // phasesEnded grows only when a phase ends, and the latch is counted down just once, since
        // it must not go below zero.
        if (!more && ++phasesEnded == 1) firstPhaseOver.count_down();
        if (!more && phasesEnded == 2) PostQuitMessage(3);
        // The base's answer is dropped, so this class alone decides when idling stops.
        CWinApp::OnIdle(count);
        return more;
    }
};

class ReportingApp : public CWinApp
{
public:
    std::vector<std::string> reports;
    LRESULT ProcessWndProcException(const std::exception* e, const MSG* msg) override
    {
        reports.push_back(std::string("ProcessWndProcException ") + (e ? e->what() : "?") + " " +
                          std::to_string(msg->message));
        // The base still handles the exception after it has been noted, so the message box appears
        // as well.
        return CWinApp::ProcessWndProcException(e, msg);
    }
};

class Thrower : public CWnd
{
public:
    // Must be set before CreateEx, because the handler that reads it runs during creation.
    bool throwOnCreate = false;
    LRESULT OnThrow(WPARAM, LPARAM) { throw std::runtime_error("broken handler"); }
    LRESULT OnPlain(WPARAM, LPARAM) { return 42; }
    int OnCreate(CREATESTRUCT*)
    {
        if (throwOnCreate) throw std::logic_error("no window");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Thrower, CWnd)
ON_WM_CREATE()
ON_MESSAGE(throwingMessage, OnThrow)
ON_MESSAGE(plainMessage, OnPlain)
END_MESSAGE_MAP()

class BoxRecorder
{
public:
    BoxRecorder()
    {
        // The callback captures this object, so the destructor has to put the previous answerer
        // back before the object is gone.
        previous_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            texts.emplace_back(text ? text : "");
            return 1;
        });
    }
    ~BoxRecorder() { SetMessageBoxAnswerer(previous_); }
    std::vector<std::string> texts;

private:
    MessageBoxAnswerer previous_;
};
} // namespace

TEST(ApplicationTest, IdleCountGrowsWhileTheQueueIsEmptyAndStartsAgainAfterAPostedMessage)
{
    // Messages left by earlier tests would interrupt the idle phases and change the recorded
    // counts.
    RunPendingMessages();
    IdleApp app;
    std::thread poster([&app] {
        // Waiting for the first phase to end ensures that the message wakes an idle loop and does
        // not cut into the first count.
        app.firstPhaseOver.wait();
        PostMessage(nullptr, WM_USER + 9, 0, 0);
    });
    const int exitCode = app.Run();
    poster.join();
    EXPECT_EQ(exitCode, 3);
    EXPECT_EQ(app.counts, (std::vector<LONG>{0, 1, 2, 0, 1, 2}));
}

TEST(ApplicationTest, ExceptionEscapingAHandlerIsReportedAndTheProgramGoesOn)
{
    BoxRecorder boxes;
    ReportingApp app;
    Thrower window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "thrower", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // A handler that throws gives the sender 0 as its answer.
    EXPECT_EQ(window.SendMessage(throwingMessage), 0);
    ASSERT_EQ(app.reports.size(), 1u);
    EXPECT_EQ(app.reports[0], "ProcessWndProcException broken handler " + std::to_string(throwingMessage));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("broken handler"), std::string::npos);
    // The window and the program still work.
    EXPECT_EQ(window.SendMessage(plainMessage), 42);

    // A creation whose handler throws fails as WM_CREATE answering -1 does.
    Thrower failing;
    failing.throwOnCreate = true;
    EXPECT_FALSE(failing.CreateEx(0, nullptr, "failing", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(failing.GetSafeHwnd(), nullptr);
    // One report came from the throwing message and one from the failed creation.
    EXPECT_EQ(app.reports.size(), 2u);
}

TEST(ApplicationTest, WithoutAnApplicationTheExceptionIsStillReported)
{
    BoxRecorder boxes;
    Thrower window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "thrower", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(window.SendMessage(throwingMessage), 0);
    // No application object exists in this test, so the box is the only trace of the exception.
    EXPECT_EQ(boxes.texts.size(), 1u);
}

namespace
{
// Starts with a main window and then refuses to run.
class RefusingApp : public CWinApp
{
public:
    bool exited = false;
    CWnd* main = nullptr;
    // Leaves a main window behind and returns FALSE, so the start has a window to destroy before
    // ExitInstance supplies the exit code 7.
    BOOL InitInstance() override
    {
        main = new CWnd;
        main->CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr);
        m_pMainWnd = main;
        return FALSE;
    }
    int ExitInstance() override
    {
        exited = true;
        return 7;
    }
};
} // namespace

TEST(ApplicationTest, StartThatRefusesDestroysTheMainWindowAndExits)
{
    RefusingApp app;
    EXPECT_EQ(AfxWinMain(), 7);
    EXPECT_TRUE(app.exited);
    EXPECT_EQ(app.main->GetSafeHwnd(), nullptr);
    // Destroying the window left the object alive, so the test has to free it.
    delete app.main;
}
