#include "../../PlanDatabase.h"

#include "app/shell/App.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SingleInstance.h"
#include "app/settings/Options.h"
#include "core/DBObjectChangedEvent.h"
#include "core/EventSubscriber.h"
#include "core/TypedOnEventEntry.h"
#include "db/DatabaseLock.h"
#include "platform/broker/Connection.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/MessageBox.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinStyles.h"
#include "service/ChangeQueues.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
class ChangedLog : public EventSubscriber
{
public:
    ChangedLog() { AddEntry(new TypedOnEventEntry<ChangedLog, DBObjectChangedEvent>(this, &ChangedLog::On)); }
    void On(DBObjectChangedEvent* event) { ids.push_back(event->GetId()); }
    std::vector<int> ids;
};

// The program's start-up and shutdown on a fresh working database; the take-over question is answered
// as the test says.
class AppTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        runtime_ = folders.Root() + "/runtime";
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        MainFrame::ForgetPlacementRestored();
        SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return answer;
        });
    }
    void TearDown() override
    {
        SetMessageBoxAnswerer(nullptr);
        unsetenv("XDG_RUNTIME_DIR");
        // The fixture's own database stays open for its checks.
        GetODBCConnection()->Open("", "", WorkingDataSourceName);
        PlanDatabaseTest::TearDown();
    }
    // Start-up, and when it succeeded, the end of the main window; then shutdown.
    bool StartAndStop(App& app, const std::function<void()>& whileRunning = {})
    {
        const bool started = app.InitInstance();
        if (started && whileRunning) whileRunning();
        if (CWnd* main = app.m_pMainWnd) {
            app.m_pMainWnd = nullptr;
            main->DestroyWindow();
            RunPendingMessages();
        }
        app.ExitInstance();
        return started;
    }

    std::string runtime_;
    int answer = IDYES;
};
} // namespace

TEST_F(AppTest, LockRowIsTakenAskedForAndGivenBack)
{
    struct Case {
        const char* name;
        bool rowPresent;
        int answer;
        bool starts;
        bool rowAfter;
    };
    const Case cases[] = {
        {"absent", false, IDYES, true, false},
        {"present, Yes", true, IDYES, true, false},
        {"present, No", true, IDNO, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetODBCConnection()->Open("", "", WorkingDataSourceName);
        ReleaseDatabaseLock();
        if (c.rowPresent) TakeDatabaseLock();
        messages.clear();
        answer = c.answer;
        App app;
        bool lockedWhileRunning = false;
        EXPECT_EQ(StartAndStop(app, [&] { lockedWhileRunning = IsDatabaseInUse() != 0; }), c.starts);
        EXPECT_EQ(lockedWhileRunning, c.starts);
        EXPECT_EQ(messages.size(), c.rowPresent ? 1u : 0u);
        if (c.rowPresent) {
            EXPECT_EQ(messages[0].rfind("The system is occupied by another user", 0), 0u);
        }
        GetODBCConnection()->Open("", "", WorkingDataSourceName);
        EXPECT_EQ(IsDatabaseInUse() != 0, c.rowAfter);
    }
}

TEST_F(AppTest, MissingExampleDatabaseFallsBackToTheWorkingOneForGood)
{
    GetOptions().SetRunningDemo(1);
    App app;
    std::string location;
    EXPECT_TRUE(StartAndStop(app, [&] { location = GetODBCConnection()->Location(); }));
    EXPECT_EQ(messages, std::vector<std::string>{"Can not open example database.\nOpens working database."});
    EXPECT_EQ(GetOptions().GetRunningDemo(), 0);
    EXPECT_NE(location.find("Oribast"), std::string::npos);
    EXPECT_EQ(location.find("OribastDemo"), std::string::npos);
}

TEST_F(AppTest, SecondStartTellsTheRunningOneWhichComesToTheFront)
{
    App app;
    StartAndStop(app, [&] {
        auto* frame = static_cast<MainFrame*>(app.m_pMainWnd);
        frame->ShowWindow(SW_SHOWMINIMIZED);
        RunPendingMessages();
        ASSERT_TRUE(frame->IsIconic());
        SingleInstance second("TessivaneOribast");
        EXPECT_FALSE(second.Acquire());
        const QDeadlineTimer deadline(5000);
        while (frame->IsIconic() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(frame->IsIconic());
    });
}

TEST_F(AppTest, QueuedChangesArePublishedOnePerIdleCallInOrder)
{
    App app;
    StartAndStop(app, [&] {
        ChangedLog log;
        std::thread service([] {
            for (int id : {11, 12, 13})
                PushChange(ChangedObjectQueue(), id);
        });
        service.join();
        app.OnIdle(0);
        app.OnIdle(1);
        EXPECT_EQ(log.ids, (std::vector<int>{11, 12}));
        app.OnIdle(0);
        EXPECT_EQ(log.ids, (std::vector<int>{11, 12, 13}));
    });
}
