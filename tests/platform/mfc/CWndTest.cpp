/*
 * Tests how window objects attach to windows, route messages through their maps, and end together
 * with their windows; a last test covers centring. The probe classes and the window class
 * procedure write to one shared trail, so a test can compare the exact order in which map handlers
 * and class procedure ran. Return values show the same path: the class procedure adds 10 to wParam
 * and the probe handler adds 100 to that. The fixture clears the trail and registers the class
 * before each of its tests.
 */
#include "platform/mfc/CWnd.h"
#include "platform/mfc/CCtrlView.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr UINT probeMessage = WM_USER + 1;
constexpr UINT derivedMessage = WM_USER + 2;
constexpr UINT nestedMessage = WM_USER + 3;
constexpr UINT overriddenMessage = WM_USER + 4;

// Global because the class procedure is a plain function with no object to write to. Tests clear
// it again before the part they want to compare.
std::vector<std::string> trail;

// The procedure of the window class the objects subclass.
LRESULT ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) trail.push_back("class create");
    if (message == WM_DESTROY) trail.push_back("class destroy");
    // For example, probeMessage with wParam 3 leaves "class 1:3" and answers 13.
    if (message >= WM_USER) {
        trail.push_back("class " + std::to_string(message - WM_USER) + ":" + std::to_string(wParam));
        return 10 + static_cast<LRESULT>(wParam);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The result of RegisterClass is ignored, so a repeated call for a name that is already registered
// does not stop a test.
void RegisterProbeClass()
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = ClassProc;
    windowClass.lpszClassName = "MFCPROBE";
    RegisterClass(&windowClass);
}

class Probe : public CWnd
{
public:
    HWND atPreSubclass = nullptr;
    int endings = 0;
    DWORD createdStyle = 0;

    // Keeps the handle as it was at this call, so a test can tell that the object was attached by
    // then.
    void PreSubclassWindow() override { atPreSubclass = m_hWnd; }
    // Only counts. Probes are local objects in these tests, so nothing may delete them here.
    void PostNcDestroy() override { ++endings; }

    LRESULT OnCreateMessage(WPARAM, LPARAM lParam)
    {
        // For WM_CREATE, lParam points to the creation record, which shows the style after
        // PreCreateWindow has changed it.
        createdStyle = static_cast<DWORD>(reinterpret_cast<const CREATESTRUCT*>(lParam)->style);
        trail.push_back("map create");
        // Default passes the message on to the class procedure, so "map create" comes before
        // "class create" in the trail.
        return Default();
    }
    LRESULT OnProbe(WPARAM wParam, LPARAM)
    {
        trail.push_back("map " + std::to_string(wParam));
        // With wParam 3 the class procedure answers 13, which makes 113 here.
        return Default() + 100;
    }
    // Sends itself another message before passing its own one on.
    LRESULT OnNested(WPARAM, LPARAM)
    {
        // The inner message runs to its end while the outer one is still being handled. Default
        // must afterwards pass on the outer message with its own wParam, not the inner one with 7.
        SendMessage(probeMessage, 7);
        return Default();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Probe, CWnd)
ON_MESSAGE(WM_CREATE, OnCreateMessage)
ON_MESSAGE(probeMessage, OnProbe)
ON_MESSAGE(nestedMessage, OnNested)
ON_MESSAGE(overriddenMessage, OnProbe)
END_MESSAGE_MAP()

class DerivedProbe : public Probe
{
public:
    LRESULT OnDerived(WPARAM, LPARAM) { return 5; }
    // Comes before the base's entry for the same message.
    LRESULT OnProbeFirst(WPARAM, LPARAM) { return 1; }
    // The record is taken by reference, so the added style reaches the window. Returning FALSE
    // stops the creation.
    BOOL PreCreateWindow(CREATESTRUCT& create) override
    {
        create.style |= WS_CLIPCHILDREN;
        return refuse ? FALSE : Probe::PreCreateWindow(create);
    }
    bool refuse = false;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedProbe, Probe)
ON_MESSAGE(derivedMessage, OnDerived)
ON_MESSAGE(overriddenMessage, OnProbeFirst)
END_MESSAGE_MAP()

class CWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        trail.clear();
        RegisterProbeClass();
    }
    // Handles messages still queued, so they do not run during the next test.
    void TearDown() override { RunPendingMessages(); }
};

TEST_F(CWndTest, CreatedWindowRoutesItsMessagesThroughTheMapsFromTheFirstOne)
{
    DerivedProbe probe;
    ASSERT_TRUE(probe.CreateEx(0, "MFCPROBE", "", WS_VISIBLE, 10, 10, 100, 80, nullptr, nullptr));
    EXPECT_EQ(probe.atPreSubclass, probe.m_hWnd) << "attached before the window's first message";
    EXPECT_EQ(trail, (std::vector<std::string>{"map create", "class create"}));
    EXPECT_EQ(probe.createdStyle & WS_CLIPCHILDREN, WS_CLIPCHILDREN) << "PreCreateWindow changed the record";
    EXPECT_EQ(CWnd::FromHandlePermanent(probe.m_hWnd), &probe);

    // Drops the creation entries, so the trail compared below holds just the four messages sent
    // here.
    trail.clear();
    EXPECT_EQ(SendMessage(probe.m_hWnd, probeMessage, 3, 0), 113) << "the base map's handler, then Default";
    EXPECT_EQ(SendMessage(probe.m_hWnd, derivedMessage, 3, 0), 5);
    EXPECT_EQ(SendMessage(probe.m_hWnd, overriddenMessage, 3, 0), 1) << "the derived map is searched first";
    EXPECT_EQ(SendMessage(probe.m_hWnd, WM_USER + 9, 4, 0), 14) << "unmapped messages reach the class";
    // The derived message and the overridden one leave no entry, because their handlers neither
    // write to the trail nor call Default.
    EXPECT_EQ(trail, (std::vector<std::string>{"map 3", "class 1:3", "class 9:4"}));

    trail.clear();
    EXPECT_EQ(SendMessage(probe.m_hWnd, nestedMessage, 2, 0), 12)
        << "Default passes the handler's own message";
    // The inner message leaves the first two entries. The outer one then reaches the class
    // procedure as "class 3:2", which answers 10 + 2 = 12.
    EXPECT_EQ(trail, (std::vector<std::string>{"map 7", "class 1:7", "class 3:2"}));

    // Kept in a local because DestroyWindow resets the object's handle to null.
    const HWND window = probe.m_hWnd;
    EXPECT_TRUE(probe.DestroyWindow());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(probe.m_hWnd, nullptr);
    EXPECT_EQ(probe.endings, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
}

TEST_F(CWndTest, RefusedOrFailedCreationEndsTheObject)
{
    DerivedProbe refused;
    refused.refuse = true;
    EXPECT_FALSE(refused.CreateEx(0, "MFCPROBE", "", 0, 0, 0, 10, 10, nullptr, nullptr));
    // PostNcDestroy runs once even though no window ever existed. The two failures below keep the
    // same rule, so cleanup placed there also runs after a failed creation.
    EXPECT_EQ(refused.endings, 1);
    EXPECT_EQ(refused.m_hWnd, nullptr);

    Probe unknown;
    EXPECT_FALSE(unknown.CreateEx(0, "NOSUCHCLASS", "", 0, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(unknown.endings, 1);

    Probe orphan;
    EXPECT_FALSE(orphan.Create("MFCPROBE", "", 0, RECT{0, 0, 10, 10}, nullptr, 1))
        << "a child needs its parent";
    EXPECT_EQ(orphan.endings, 1);
}

TEST_F(CWndTest, SubclassedWindowKeepsItsProcedureBehindTheObject)
{
    // Made without an object, so its messages go straight to the class procedure until a probe is
    // attached.
    const HWND window =
        CreateWindowEx(0, "MFCPROBE", "", 0, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    {
        Probe probe;
        ASSERT_TRUE(probe.SubclassWindow(window));
        EXPECT_EQ(probe.atPreSubclass, window);
        Probe second;
        EXPECT_FALSE(second.SubclassWindow(window)) << "one object per window";
        trail.clear();
        // Passes the map first and then the class procedure: 10 + 1 + 100 = 111. After
        // unsubclassing, only 10 + 1 = 11 is left.
        EXPECT_EQ(SendMessage(window, probeMessage, 1, 0), 111);
        EXPECT_EQ(probe.UnsubclassWindow(), window);
        EXPECT_EQ(SendMessage(window, probeMessage, 1, 0), 11) << "the class procedure alone again";
        EXPECT_EQ(trail, (std::vector<std::string>{"map 1", "class 1:1", "class 1:1"}));
        EXPECT_TRUE(IsWindow(window)) << "an unsubclassed window outlives the object";
        // Attached again so that the end of the scope destroys the window along with the object.
        ASSERT_TRUE(probe.SubclassWindow(window));
    }
    EXPECT_FALSE(IsWindow(window)) << "destroying the object destroys its window";
}

TEST_F(CWndTest, WindowWithoutClassNameGetsTheFrameworkDefault)
{
    Probe probe;
    ASSERT_TRUE(probe.CreateEx(0, nullptr, "", 0, 0, 0, 20, 20, nullptr, nullptr));
    char name[32];
    GetClassName(probe.m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "AfxWnd");
    // The default window class does not have ClassProc behind it, so only the handler's own 100
    // remains.
    EXPECT_EQ(SendMessage(probe.m_hWnd, probeMessage, 1, 0), 100) << "DefWindowProc answers 0";
}

class CountedView : public CCtrlView
{
public:
    // The class name and style given to the base are what let the test pass null and 0 to Create.
    // The counter lives outside the view because it is read after the view has been deleted.
    explicit CountedView(int* deleted) : CCtrlView("MFCPROBE", WS_CHILD | WS_VISIBLE), deleted_(deleted) {}
    ~CountedView() override { ++*deleted_; }
    int updates = 0;

protected:
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override
    {
        ++updates;
        CCtrlView::OnUpdate(sender, hint, hintObject);
    }

private:
    int* deleted_;
};

TEST_F(CWndTest, ControlViewIsItsControlAndBelongsToItsWindow)
{
    Probe frame;
    ASSERT_TRUE(frame.CreateEx(0, "MFCPROBE", "", WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    int deleted = 0;
    auto* view = new CountedView(&deleted); // its window deletes it
    ASSERT_TRUE(view->Create(nullptr, "", 0, RECT{0, 0, 200, 100}, &frame, 1));
    char name[32];
    GetClassName(view->m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "MFCPROBE");
    EXPECT_TRUE(IsWindowVisible(view->m_hWnd)) << "the control view's default style";
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_FALSE(frame.IsKindOf(RUNTIME_CLASS(CView)));
    view->OnInitialUpdate();
    EXPECT_EQ(view->updates, 1);

    // The handle is saved first, since the view is deleted together with its window and must not
    // be touched after the next line.
    const HWND child = view->m_hWnd;
    frame.DestroyWindow();
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(deleted, 1);

    auto* orphan = new CountedView(&deleted);
    // The failed Create has already deleted the object, so the pointer must not be used or deleted
    // afterwards.
    EXPECT_FALSE(orphan->Create(nullptr, "", 0, RECT{0, 0, 1, 1}, nullptr, 1));
    EXPECT_EQ(deleted, 2) << "a view whose window cannot be made is deleted as well";
}

} // namespace

// The framework's centring: a 100 x 60 window goes to the middle of its owner while the owner is
// shown, else to the middle of the screen's work area, and never off the screen.
TEST(CenterWindowTest, OverTheOwnerShownElseTheWorkAreaAndOnTheScreen)
{
    // The work area depends on the machine, so the expected positions are computed from it where
    // they rely on the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "CENTREDPOPUP";
    RegisterClass(&windowClass);
    const auto popup = [](HWND owner, QRect r, DWORD visible) {
        return CreateWindowEx(0, "CENTREDPOPUP", "", WS_POPUP | visible, r.x(), r.y(), r.width(), r.height(),
                              owner, nullptr, nullptr, nullptr);
    };
    struct Case {
        const char* name;
        bool owned;
        DWORD ownerShown;
        QRect owner;
        QPoint topLeft;
    };
    // The integer centre of a 100 x 60 rectangle lies 49 and 29 pixels from its top-left corner,
    // so this is the corner of a centred window.
    const QPoint middle = area.center() - QPoint(49, 29);
    // Over the shown owner, x is 200 + (400 - 100) / 2 = 350 and y is 100 + (300 - 60) / 2 = 220.
    // For the owner off the screen the same sum gives -250 and -180, which is moved to the corner
    // of the work area.
    const Case cases[] = {
        {"over its owner", true, WS_VISIBLE, QRect(200, 100, 400, 300), QPoint(350, 220)},
        {"owner off the top-left", true, WS_VISIBLE, QRect(-300, -200, 200, 100), area.topLeft()},
        {"owner hidden", true, 0, QRect(200, 100, 400, 300), middle},
        {"no owner", false, 0, QRect(), middle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND owner = c.owned ? popup(nullptr, c.owner, c.ownerShown) : nullptr;
        const HWND window = popup(owner, QRect(10, 10, 100, 60), 0);
        ASSERT_TRUE(window);
        // The window was created without an object, so FromHandle supplies one to call the method
        // on.
        CWnd::FromHandle(window)->CenterWindow();
        RECT placed{};
        GetWindowRect(window, &placed);
        // Allows one pixel of difference in total over both axes, for rounding.
        EXPECT_LE((QPoint(placed.left, placed.top) - c.topLeft).manhattanLength(), 1)
            << placed.left << "," << placed.top;
        EXPECT_EQ(placed.right - placed.left, 100);
        EXPECT_EQ(placed.bottom - placed.top, 60);
        // The owned window goes first, because destroying an owner also destroys the windows it
        // owns.
        DestroyWindow(window);
        if (owner) DestroyWindow(owner);
    }
}
