#include "../../PlanDatabase.h"

#include "app/OpenPlanReplacing.h"
#include "app/ProjectSelectedEvent.h"
#include "app/RegisteredMessages.h"
#include "app/settings/Options.h"
#include "app/shell/App.h"
#include "app/shell/HelpPages.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SingleInstance.h"
#include "app/shell/Splash.h"
#include "catalogues/duties/DutyPlanEditModeEvent.h"
#include "core/events/DBObjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProgressManager.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/DatabaseLock.h"
#include "graphics/gestures/DutyModeManager.h"
#include "platform/broker/Connection.h"
#include "platform/broker/DataFolder.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/ShellExecute.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"
#include "service/ChangeQueues.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A top-level window that counts the presses and splash ends that reach it: a broadcast goes to every
// top-level window.
class CountingWindow
{
public:
    CountingWindow()
    {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = &CountingWindow::Proc;
        windowClass.lpszClassName = className;
        RegisterClass(&windowClass);
        handle = CreateWindowEx(0, className, "", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40, nullptr, nullptr,
                                nullptr, nullptr);
        current = this;
    }
    CountingWindow(const CountingWindow&) = delete;
    CountingWindow& operator=(const CountingWindow&) = delete;
    ~CountingWindow()
    {
        current = nullptr;
        DestroyWindow(handle);
    }
    void Click()
    {
        SimulateMouse(handle, WM_LBUTTONDOWN, {5, 5});
        SimulateMouse(handle, WM_LBUTTONUP, {5, 5});
        RunPendingMessages();
    }

    HWND handle = nullptr;
    int presses = 0;
    int splashEnds = 0;

private:
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (current && window == current->handle) {
            if (message == WM_LBUTTONDOWN) ++current->presses;
            if (message == WM_KVD_ORIBAST_ONSPLASHDEACTIVATED) ++current->splashEnds;
        }
        return DefWindowProc(window, message, wParam, lParam);
    }
    static constexpr const char* className = "AppTestCountingWindow";
    static inline CountingWindow* current = nullptr;
};

// Whether the window's image shows the splash picture (a few points of it).
bool ShowsSplashPicture(HWND window)
{
    const QImage picture(":/oribast/bitmap/254.png");
    if (picture.isNull()) return false;
    HDC dc = GetDC(window);
    bool same = true;
    for (const POINT p : {POINT{5, 5}, POINT{60, 150}, POINT{170, 50}, POINT{330, 260}}) {
        const QColor expected = picture.pixelColor(static_cast<int>(p.x), static_cast<int>(p.y));
        same = same && GetPixel(dc, static_cast<int>(p.x), static_cast<int>(p.y)) ==
                           RGB(expected.red(), expected.green(), expected.blue());
    }
    ReleaseDC(window, dc);
    return same;
}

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
        // The welcome dialog after the splash has tests of its own; here it would wait for a person.
        GetOptions().SetShowWelcomeDialog(0);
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

    // A folder where the example database would be: it is there, so it is not written, and it
    // cannot be opened.
    static void BlockExampleDatabase()
    {
        std::filesystem::create_directories(EmbeddedDataSourceFile("OribastDemo") + "/kept");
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

// The check box of the options may switch the example off for the next start while it runs: the
// lock row is still given back where start-up took it.
TEST_F(AppTest, PresentExampleDatabaseIsWorkedOnWhileTheLockStaysInTheWorkingOne)
{
    namespace fs = std::filesystem;
    const fs::path folder = DataFolderPath();
    fs::copy_file(folder / "Oribast.db", folder / "OribastDemo.db");
    for (const bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "switched off while running" : "kept on");
        GetOptions().SetRunningDemo(1);
        App app;
        std::string location;
        bool exampleLocked = true;
        EXPECT_TRUE(StartAndStop(app, [&] {
            location = GetODBCConnection()->Location();
            exampleLocked = IsDatabaseInUse() != 0;
            if (switchedOff) GetOptions().SetRunningDemo(0);
        }));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(GetOptions().GetRunningDemo(), switchedOff ? 0 : 1);
        EXPECT_NE(location.find("OribastDemo"), std::string::npos);
        EXPECT_FALSE(exampleLocked);
        // Shutdown went back to the working database to give its lock row back.
        GetODBCConnection()->Open("", "", WorkingDataSourceName);
        EXPECT_FALSE(IsDatabaseInUse());
    }
    GetOptions().SetRunningDemo(0);
}

TEST_F(AppTest, ExampleDatabaseThatCannotBeOpenedFallsBackToTheWorkingOneForGood)
{
    BlockExampleDatabase();
    GetOptions().SetRunningDemo(1);
    App app;
    std::string location;
    EXPECT_TRUE(StartAndStop(app, [&] { location = GetODBCConnection()->Location(); }));
    EXPECT_EQ(messages, std::vector<std::string>{"Can not open example database.\nOpens working database."});
    EXPECT_EQ(GetOptions().GetRunningDemo(), 0);
    EXPECT_NE(location.find("Oribast"), std::string::npos);
    EXPECT_EQ(location.find("OribastDemo"), std::string::npos);
}

// A first start on the example writes it, opens it in place of the working database, and the
// example's plan opens in the main window as Plan > Open opens it.
TEST_F(AppTest, MissingExampleDatabaseIsWrittenAndItsPlanOpensInTheMainWindow)
{
    namespace fs = std::filesystem;
    const std::string example = EmbeddedDataSourceFile("OribastDemo");
    ASSERT_FALSE(fs::exists(example));
    GetOptions().SetRunningDemo(1);
    App app;
    std::string location, title;
    int taskRows = 0, employeeRows = 0, bars = 0;
    bool modified = true;
    EXPECT_TRUE(StartAndStop(app, [&] {
        location = GetODBCConnection()->Location();
        ASSERT_EQ(GetPlanIDMap().size(), 1u);
        ASSERT_TRUE(ReplaceOpenPlan(*GetPlanIDMap().begin()->second));
        RunPendingMessages();
        modified = IsPlanModified();
        auto* frame = static_cast<MainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        char text[256] = {};
        GetWindowText(frame->m_hWnd, text, sizeof text);
        title = text;
        auto* activities = dynamic_cast<ActivityPlanView*>(frame->m_wndSplitter.GetPane(0, 0));
        auto* duties = dynamic_cast<DutyPlanView*>(frame->m_wndSplitter.GetPane(1, 0));
        ASSERT_TRUE(activities && duties);
        EXPECT_TRUE(IsWindowVisible(activities->m_hWnd));
        taskRows = activities->GetRowLineCount();
        employeeRows = duties->GetRowLineCount();
        for (const auto* row : GetActualPlan()->GetActivitySchema())
            bars += static_cast<int>(row->Count());
        // A picture of the main window with the example plan, where one is asked for.
        if (const char* picture = std::getenv("ORIBAST_EXAMPLE_SCREENSHOT")) {
            ActivityPlanView::SyncGridRefreshGroup();
            app.OnIdle(0);
            for (CWnd* pane : {static_cast<CWnd*>(activities), static_cast<CWnd*>(duties)}) {
                pane->InvalidateRect(nullptr, TRUE);
                pane->UpdateWindow();
            }
            RunPendingMessages();
            EXPECT_TRUE(WindowTable::Instance().Find(frame->m_hWnd)->widget->grab().toImage().save(picture));
        }
        ClosePlan();
    }));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(fs::exists(example));
    EXPECT_EQ(location, example);
    EXPECT_NE(title.find(" - Work plan ("), std::string::npos) << title;
    EXPECT_FALSE(modified);
    EXPECT_GE(taskRows, 12);
    EXPECT_GE(employeeRows, 25);
    EXPECT_GT(bars, 100);
    EXPECT_EQ(GetOptions().GetRunningDemo(), 1);
    // The lock row went back in the working database; the example never had one.
    EXPECT_FALSE(IsDatabaseInUse());
    ASSERT_EQ(GetODBCConnection()->Open("", "", "OribastDemo"), 1);
    EXPECT_FALSE(IsDatabaseInUse());
    GetOptions().SetRunningDemo(0);
}

TEST_F(AppTest, AnExampleThatCannotBeWrittenIsToldAndTheWorkingDatabaseIsUsed)
{
    namespace fs = std::filesystem;
    // Where the example is written first there lies a folder with something in it.
    const std::string example = EmbeddedDataSourceFile("OribastDemo");
    fs::create_directories(example + ".new/kept");
    GetOptions().SetRunningDemo(1);
    App app;
    std::string location;
    EXPECT_TRUE(StartAndStop(app, [&] { location = GetODBCConnection()->Location(); }));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind("The example database could not be written.\n", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1], "Can not open example database.\nOpens working database.");
    EXPECT_EQ(GetOptions().GetRunningDemo(), 0);
    EXPECT_EQ(location.find("OribastDemo"), std::string::npos);
    EXPECT_FALSE(fs::exists(example));
    EXPECT_TRUE(fs::exists(example + ".new/kept"));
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

// A dialog's Help button asks the application for its topic: the program opens the topic's page of
// its own help in the browser, and the contents for a topic without a page.
TEST_F(AppTest, HelpOnATopicOpensItsPage)
{
    std::vector<std::string> opened;
    const ShellExecuteAnswerer previous = SetShellExecuteAnswerer([&](LPCSTR verb, LPCSTR file, int show) {
        opened.push_back(std::string(verb) + " " + file + " " + std::to_string(show));
        return 33;
    });
    App app;
    ASSERT_EQ(AfxGetApp(), &app);
    AfxGetApp()->WinHelp(156, 8);
    AfxGetApp()->WinHelp(0, 11);
    AfxGetApp()->WinHelp(5, 8);
    SetShellExecuteAnswerer(previous);
    const std::string help = HelpFolder(), normal = " " + std::to_string(SW_SHOWNORMAL);
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"open " + help + "/absolute-constraint.html" + normal,
                                                "open " + help + "/index.html" + normal,
                                                "open " + help + "/index.html" + normal}));
    EXPECT_TRUE(messages.empty());
}

// A desktop without a program to show the page: the user is told, not left waiting.
TEST_F(AppTest, HelpThatCannotBeShownSaysSo)
{
    const ShellExecuteAnswerer previous =
        SetShellExecuteAnswerer([](LPCSTR, LPCSTR, int) { return SE_ERR_NOASSOC; });
    App app;
    AfxGetApp()->WinHelp(149, 8);
    SetShellExecuteAnswerer(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "No web browser could be started to show the help.\n\nThe page is the file\n" +
                               HelpFolder() + "/open-plan.html");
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

TEST_F(AppTest, SplashIsDrawnBeforeTheSlowStepsAndTheFirstPressElsewhereEndsIt)
{
    // The example database that cannot be opened stops start-up at a box after the splash began.
    BlockExampleDatabase();
    GetOptions().SetRunningDemo(1);
    App app;
    bool drawnEarly = false;
    SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT) {
        messages.push_back(text);
        const HWND splash = SplashWindow();
        drawnEarly =
            splash && IsWindowVisible(splash) && app.DocTemplates().empty() && ShowsSplashPicture(splash);
        return IDOK;
    });
    StartAndStop(app, [&] {
        const HWND splash = SplashWindow();
        ASSERT_TRUE(IsWindow(splash));
        CountingWindow counter;

        // A drag on the picture moves it and closes nothing.
        RECT before{};
        GetWindowRect(splash, &before);
        SimulateMouse(splash, WM_LBUTTONDOWN, {20, 20});
        SimulateMouse(splash, WM_MOUSEMOVE, {70, 50});
        SimulateMouse(splash, WM_LBUTTONUP, {70, 50});
        RunPendingMessages();
        RECT after{};
        GetWindowRect(splash, &after);
        EXPECT_EQ(SplashWindow(), splash);
        EXPECT_EQ(after.left - before.left, 50);
        EXPECT_EQ(after.top - before.top, 30);
        // Nor does a close request of anyone else.
        SendMessage(splash, WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindow(splash));
        EXPECT_EQ(counter.splashEnds, 0);

        // The first press elsewhere closes it, is told once, and still reaches its window.
        counter.Click();
        EXPECT_FALSE(IsWindow(splash));
        EXPECT_EQ(SplashWindow(), nullptr);
        EXPECT_EQ(counter.splashEnds, 1);
        EXPECT_EQ(counter.presses, 1);

        // Later presses and keys tell nothing more.
        counter.Click();
        SimulateKey(counter.handle, VK_SPACE, true);
        SimulateKey(counter.handle, VK_SPACE, false);
        RunPendingMessages();
        EXPECT_EQ(counter.splashEnds, 1);
        EXPECT_EQ(counter.presses, 2);
    });
    EXPECT_TRUE(drawnEarly);
}

// Once allowed by the thread message, a press on the splash ends it and is told once; the plan
// grids' posted message of the same number allows nothing.
TEST_F(AppTest, OnceAllowedAPressOnTheSplashEndsIt)
{
    App app;
    StartAndStop(app, [&] {
        const HWND splash = SplashWindow();
        ASSERT_TRUE(IsWindow(splash));
        CountingWindow counter;
        const auto press = [&] {
            SimulateMouse(splash, WM_LBUTTONDOWN, {20, 20});
            SimulateMouse(splash, WM_LBUTTONUP, {20, 20});
            RunPendingMessages();
        };
        PostMessage(counter.handle, WM_USER + 81, 0, 0);
        RunPendingMessages();
        press();
        EXPECT_EQ(SplashWindow(), splash);

        PostMessage(nullptr, WM_USER + 81, 0, 0);
        RunPendingMessages();
        press();
        EXPECT_FALSE(IsWindow(splash));
        EXPECT_EQ(counter.splashEnds, 1);
        EXPECT_EQ(counter.presses, 0);
        // With none running there is nothing to allow or close.
        EnableSplashClose();
        EXPECT_FALSE(CloseSplash());
    });
}

TEST_F(AppTest, SplashClosesOnceAndAtTheLatestWithTheApplicationObject)
{
    {
        App app;
        StartAndStop(app, [] {
            EXPECT_TRUE(CloseSplash());
            EXPECT_FALSE(CloseSplash());
        });
    }
    HWND splash = nullptr;
    {
        App app;
        StartAndStop(app, [&] { splash = SplashWindow(); });
        EXPECT_TRUE(IsWindow(splash));
    }
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_FALSE(CloseSplash());
}

TEST_F(AppTest, StartUpRegistersTheWindowClasses)
{
    const char* const names[] = {"QUELPTIME32",
                                 "PLANGRID",
                                 "TOOLTIPWINDOW",
                                 "PROJECTTEMPLATEWINDOW",
                                 "PROJECTTEMPLATEFRAMEWINDOW",
                                 "DUTYTEMPLATEFRAMEWINDOW"};
    for (const char* name : names)
        UnregisterClass(name, nullptr);
    App app;
    StartAndStop(app, [&] {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            WNDCLASS windowClass{};
            EXPECT_TRUE(GetClassInfo(GetModuleHandle(nullptr), name, &windowClass));
        }
    });
}

TEST_F(AppTest, DutyPenTakenUpBeforeAnyRowAsksIsKept)
{
    App app;
    int penMode = 0;
    StartAndStop(app, [&] {
        PublishEvent(new DutyPlanEditModeEvent(1, nullptr));
        penMode = GetDutyModeManager().GetPenMode();
        PublishEvent(new DutyPlanEditModeEvent(0, nullptr));
    });
    EXPECT_EQ(penMode, 1);
}

// The progress display follows the project list's selection from the start: a project selected
// while no bar exists yet restricts the bars drawn later.
TEST_F(AppTest, AProjectSelectedBeforeAnyBarExistsRestrictsTheProgressDisplay)
{
    App app;
    ProjectList<Time> projects(nullptr);
    Project<Time> project(nullptr, &projects);
    bool restricted = false;
    StartAndStop(app, [&] {
        ProgressManager& progress = GetProgressManager();
        progress.SetProjectRestriction(1, nullptr);
        progress.SetProgressDate(Date(2024, 3, 4));
        PublishEvent(new ProjectSelectedEvent(&project));
        restricted = progress.HasRestrictingProject();
        progress.OnPlanClosed();
    });
    EXPECT_TRUE(restricted);
}

TEST_F(AppTest, WorkingDatabaseLostAfterTheExampleOneFailedAbortsTheStart)
{
    BlockExampleDatabase();
    GetOptions().SetRunningDemo(1);
    // When the example database has failed, the working one can no longer be reached: its folder
    // lies under a plain file.
    const std::string blocked = folders.Root() + "/blocked";
    std::ofstream(blocked) << "not a folder";
    const char* const oldData = std::getenv("XDG_DATA_HOME");
    const std::string data = oldData ? oldData : "";
    SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT) {
        messages.push_back(text);
        setenv("XDG_DATA_HOME", blocked.c_str(), 1);
        return IDOK;
    });
    bool started = true;
    {
        App app;
        started = StartAndStop(app);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_TRUE(app.DocTemplates().empty());
    }
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    EXPECT_FALSE(started);
    EXPECT_EQ(messages, (std::vector<std::string>{"Can not open example database.\nOpens working database.",
                                                  "Can not open database.\nProgram aborted."}));
    EXPECT_EQ(SplashWindow(), nullptr);
    // The lock row it could not give back stays for the next start to ask about.
    GetODBCConnection()->Open("", "", WorkingDataSourceName);
    EXPECT_TRUE(IsDatabaseInUse());
}

// A working database file that another program or a restore cut short left, which is no SQLite
// database, is not taken for an empty one: the start is aborted with a message naming the file,
// and the file is left as it was.
TEST_F(AppTest, AWorkingDatabaseFileThatIsNoDatabaseAbortsTheStartAndIsLeftAsItIs)
{
    const std::string file = EmbeddedDataSourceFile(WorkingDataSourceName);
    GetODBCConnection()->Close();
    const std::string bytes = "Names, 2025\nAnna;Bo;Mia\n";
    std::filesystem::remove(file + "-wal");
    std::filesystem::remove(file + "-shm");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    bool started = true;
    {
        App app;
        started = StartAndStop(app);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
    }
    EXPECT_FALSE(started);
    EXPECT_EQ(messages, std::vector<std::string>{"Can not open database.\nThe file " + file +
                                                 " is not an SQLite database.\nProgram aborted."});
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    // The fixture's own database for its end.
    std::filesystem::remove(file);
}

TEST(ProgramTest, WithoutADisplayItSaysSoInOneLineAndEndsWithStatus1)
{
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + ORIBAST_PROGRAM + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("no display"), std::string::npos) << output;
}
