#include "BarFinder.h"
#include "DesktopDrags.h"
#include "WindowManager.h"
#include "XServer.h"

#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/ActivityPlanView.h"
#include "views/templates/ProjectTemplateFrameWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace
{

std::string Named(const QRect& rect)
{
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
           std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}
// Windows of the program moved and sized through the X server by their title bars and borders: the
// window manager's where one runs (ORIBAST_DESKTOP_WM=openbox), the program's own on a bare server.
class WindowFrames : public DesktopDrags
{
protected:
    void SetUp() override
    {
        DesktopDrags::SetUp();
        if (IsSkipped()) return;
        manager = std::make_unique<WindowManager>();
        ASSERT_TRUE(manager->Started()) << "openbox did not start";
    }

    void TearDown() override
    {
        DesktopDrags::TearDown();
        manager.reset();
    }

    // Steps that wait until the window's frame is on the screen around its client area, with a title
    // bar above it; the holder then holds where the client area lies.
    void AwaitFrame(const std::string& what, std::shared_ptr<HWND> window, std::shared_ptr<QRect> client)
    {
        steps.Await(what + ": its frame around it", [window, client] {
            const QRect frame = FrameOnScreen(*window), inside = ClientOnScreen(*window);
            if (!IsWindowVisible(*window) || frame.top() >= inside.top() - 4 || !frame.contains(inside))
                return false;
            // At rest: where it was the round before.
            const bool resting = *client == inside;
            *client = inside;
            return resting;
        });
    }

    // Steps of a drag from a point of the window's frame by the offset, then a wait until the window's
    // client area is the expected one; the holder then holds it.
    void DragFrame(const std::string& what, std::shared_ptr<HWND> window, std::function<QPoint()> from,
                   QPoint offset, std::function<QRect()> expected, std::shared_ptr<QRect> client)
    {
        steps.Do(what, [from, offset] { xserver::DragFromTo(from(), from() + offset); });
        steps.Await(what + ": the window follows", [window, expected, client] {
            *client = ClientOnScreen(*window);
            return *client == expected();
        });
    }

    // Steps that rest the pointer on a bar of the activity pane until its tooltip is on the screen;
    // the holder then holds where.
    void RestOnABar(std::shared_ptr<QPoint> bar)
    {
        steps.Await("the pointer on a bar", [this, bar] {
            ActivityPlanView* view = Activities();
            if (!view || !view->GetPicture()) return false;
            BarFinder finder;
            view->GetPicture()->AcceptAll(&finder);
            QWidget* pane = WidgetOf(view->GetSafeHwnd());
            for (const RECT& found : finder.bars) {
                const QPoint at =
                    pane->mapToGlobal(QPoint((found.left + found.right) / 2, (found.top + found.bottom) / 2));
                if (!pane->rect().contains(pane->mapFromGlobal(at))) continue;
                *bar = at;
                xserver::MoveTo(at - QPoint(3, 0));
                xserver::MoveTo(at);
                return true;
            }
            return false;
        });
        steps.Await(
            "the bar's tooltip", [] { return MappedToolTips() > 0; }, 10);
    }

    // Steps that wait for the dialog coming up and for the tooltips to go while it is up (at the
    // next tick of the tooltip's timer), see that none comes back, and close the dialog.
    void NoToolTipOver(const std::string& what)
    {
        auto dialog = std::make_shared<HWND>(nullptr);
        steps.Await(what, [this, dialog] { return (*dialog = Newcomer({MainWindow()})) != nullptr; });
        steps.Await(
            what + ": no tooltip over it", [] { return MappedToolTips() == 0; }, 2);
        auto rounds = std::make_shared<int>(0);
        steps.Await(what + ": none comes back", [rounds, dialog] {
            EXPECT_EQ(MappedToolTips(), 0);
            EXPECT_TRUE(IsWindowVisible(*dialog));
            return ++*rounds > 20;
        });
        steps.Do("close " + what, [] { xserver::Key("Escape"); });
        steps.Await(what + " closed", [dialog] { return !IsWindow(*dialog) || !IsWindowVisible(*dialog); });
    }

    // The tooltip windows of the program that the X server shows: the tooltips beside the cursor and
    // the tooltip controls'.
    static int MappedToolTips()
    {
        int mapped = 0;
        for (HWND window : WindowTable::Instance().All()) {
            char name[64] = {};
            GetClassName(window, name, sizeof name);
            if (std::strcmp(name, "TOOLTIPWINDOW") != 0 && std::strcmp(name, TOOLTIPS_CLASS) != 0) continue;
            if (QWidget* widget = WidgetOf(window); widget && xserver::Mapped(widget)) ++mapped;
        }
        return mapped;
    }

    std::unique_ptr<WindowManager> manager;
};

} // namespace

// "Office fit-out" opens where its window is made, over the first rows of the activity plan. Taken by
// its title bar it goes elsewhere, and by its lower left corner it changes its size; the template's bar then
// drags the project onto the rows it covered before, and the database holds it after Save.
TEST_F(WindowFrames, TheTemplateWindowMovedByItsTitleBarAndSizedByItsCornerFreesTheRowsItCovered)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    OpenExamplePlan();
    auto office = std::make_shared<ProjectTemplateFrameWindow*>(nullptr);
    OpenTemplate(0, "Office fit-out", office);
    auto window = std::make_shared<HWND>(nullptr);
    auto opened = std::make_shared<QRect>(), now = std::make_shared<QRect>();
    steps.Do("the template window", [office, window] { *window = (*office)->GetSafeHwnd(); });
    AwaitFrame("Office fit-out", window, opened);
    // The window is as wide as its weeks: its right border may lie beyond the screen's edge, its left
    // one is in reach.
    const QPoint moveBy(-60, 420), sizeBy(40, 40);
    steps.Do("where it opened", [window, opened, moveBy, sizeBy] {
        EXPECT_EQ(opened->topLeft(), QPoint(100, 100)) << Named(*opened);
        const QRect frame = FrameOnScreen(*window).translated(moveBy).adjusted(sizeBy.x(), 0, 0, sizeBy.y());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_TRUE(frame.left() >= 30 && frame.top() >= 30 && frame.bottom() < screen.bottom() - 30)
            << Named(frame);
    });
    DragFrame(
        "take the title bar", window, [window] { return TitleBar(*window); }, moveBy,
        [opened, moveBy] { return opened->translated(moveBy); }, now);
    // Narrower by the offset and higher by it.
    DragFrame(
        "take the lower left corner", window,
        [window] { return FrameOnScreen(*window).bottomLeft() + QPoint(2, -2); }, sizeBy,
        [opened, moveBy, sizeBy] {
            return opened->translated(moveBy).adjusted(sizeBy.x(), 0, 0, sizeBy.y());
        },
        now);

    // The second task row of the activity plan or the first one below, inside the rectangle the
    // template window covered: where the project goes now.
    auto target = std::make_shared<QPoint>();
    const DesktopDrags::Spot planRow = [this, opened, target] {
        ActivityPlanView* view = Activities();
        RECT cells{};
        view->GetCellAreaRect(cells);
        for (int row = 1; row < 20; ++row) {
            const QPoint at =
                OnScreen(view->GetSafeHwnd(), POINT{cells.left + 80, cells.top + view->GetRowHeight() * row +
                                                                         view->GetRowHeight() * 2 / 3});
            if (at.y() > opened->top() + 10)
                return *target = QPoint(std::max(at.x(), opened->left() + 40), at.y());
        }
        return *target = QPoint();
    };
    const DesktopDrags::Spot press = [office] { return TemplateDragZone(*office); };
    const auto overPlan = [this] { return IsWithin(CurrentTargetWindow(), Activities()->GetSafeHwnd()); };
    auto projectsBefore = std::make_shared<int>(0);
    steps.Do("the plan's projects", [projectsBefore] { *projectsBefore = ProjectsTitled("Office fit-out"); });
    DragBetweenWindows("onto the rows it covered", {press, planRow}, overPlan, true);
    steps.Await("the project made",
                [projectsBefore] { return ProjectsTitled("Office fit-out") == *projectsBefore + 1; });
    steps.Do("where it was dropped", [window, opened, target] {
        EXPECT_TRUE(opened->contains(*target)) << Named(*opened);
        EXPECT_FALSE(FrameOnScreen(*window).contains(*target)) << Named(FrameOnScreen(*window));
    });
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Save", [] { return ClickMenuItem("Save"); });
    steps.Await("saved", [] { return !GetActualPlan()->IsDirty(); });
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    ASSERT_TRUE(Run());
    EXPECT_EQ(CountIn(folders->DataFolder() + "/OribastDemo.db",
                      "SELECT COUNT(*) FROM PlanProject WHERE title = 'Office fit-out'"),
              *projectsBefore + 1);
}

// A catalogue and a modal dialog go where their title bars are dragged; the dialog, which has no
// sizing border, keeps its size when its corner is dragged.
TEST_F(WindowFrames, ACatalogueAndAModalDialogMoveByTheirTitleBars)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    AwaitMainWindow();
    auto window = std::make_shared<HWND>(nullptr);
    auto opened = std::make_shared<QRect>(), now = std::make_shared<QRect>();
    steps.Do("Catalogs", [this] { ClickMenu("Catalogs"); });
    steps.Await("Work Teams...", [] { return ClickMenuItem("Work Teams..."); });
    steps.Await("the work team catalogue",
                [this, window] { return (*window = Newcomer({MainWindow()})) != nullptr; });
    AwaitFrame("the work team catalogue", window, opened);
    DragFrame(
        "take the catalogue's title bar", window, [window] { return TitleBar(*window); }, QPoint(120, 90),
        [opened] { return opened->translated(120, 90); }, now);
    steps.Do("close the catalogue", [] { xserver::Key("Escape"); });
    steps.Await("the catalogue closed", [window] { return !IsWindow(*window) || !IsWindowVisible(*window); });

    steps.Await("the main window has the keys", [this] { return WidgetOf(MainWindow())->isActiveWindow(); });
    steps.Do("Ctrl+O", [] { xserver::Key("ctrl+o"); });
    steps.Await("the plans", [this, window] { return (*window = Newcomer({MainWindow()})) != nullptr; });
    AwaitFrame("the plans", window, opened);
    DragFrame(
        "take the dialog's title bar", window, [window] { return TitleBar(*window); }, QPoint(-80, 60),
        [opened] { return opened->translated(-80, 60); }, now);
    // A drag on its corner sizes nothing; the next move shows that it was seen.
    steps.Do("take the dialog's corner", [window] {
        const QPoint corner = FrameOnScreen(*window).bottomRight();
        xserver::DragFromTo(corner, corner + QPoint(50, 40));
    });
    DragFrame(
        "take the dialog's title bar again", window, [window] { return TitleBar(*window); }, QPoint(30, 20),
        [opened] { return opened->translated(-50, 80); }, now);
    steps.Do("close the plans", [] { xserver::Key("Escape"); });
    steps.Await("the plans closed", [window] { return !IsWindow(*window) || !IsWindowVisible(*window); });
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    ASSERT_TRUE(Run());
}

// The close button of a title bar closes a catalogue, and a modal dialog as its Cancel does; where a
// window manager frames the main window too, its close button ends the program. None of them only
// hides its window while the window, the dialog's loop or the program goes on.
TEST_F(WindowFrames, TheCloseButtonOfATitleBarClosesTheWindow)
{
    // Where a person presses the close button, which the window's frame draws near the right end of
    // its title bar, halfway down the bar.
    const auto CloseButton = [](HWND window) {
        const QRect frame = FrameOnScreen(window);
        return QPoint(frame.right() - 9, frame.top() + 9);
    };
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    AwaitMainWindow();
    auto window = std::make_shared<HWND>(nullptr);
    auto opened = std::make_shared<QRect>();
    steps.Do("Catalogs", [this] { ClickMenu("Catalogs"); });
    steps.Await("Work Teams...", [] { return ClickMenuItem("Work Teams..."); });
    steps.Await("the work team catalogue",
                [this, window] { return (*window = Newcomer({MainWindow()})) != nullptr; });
    AwaitFrame("the work team catalogue", window, opened);
    steps.Do("the catalogue's close button", [window, CloseButton] { xserver::Click(CloseButton(*window)); });
    steps.Await("the catalogue closed, the main window there",
                [this, window] { return !IsWindow(*window) && IsWindowVisible(MainWindow()); });

    steps.Await("the main window has the keys", [this] { return WidgetOf(MainWindow())->isActiveWindow(); });
    steps.Do("Ctrl+O", [] { xserver::Key("ctrl+o"); });
    steps.Await("the plans", [this, window] { return (*window = Newcomer({MainWindow()})) != nullptr; });
    AwaitFrame("the plans", window, opened);
    steps.Do("the dialog's close button", [window, CloseButton] { xserver::Click(CloseButton(*window)); });
    steps.Await("the plans closed and the main window enabled again",
                [this, window] { return !IsWindow(*window) && IsWindowEnabled(MainWindow()); });
    steps.Await("the main window has the keys again",
                [this] { return WidgetOf(MainWindow())->isActiveWindow(); });
    if (WindowManagerRuns()) {
        // The program ends with the step, or the runner tells that it did not.
        steps.Do("the main window's close button", [this, CloseButton] { xserver::Click(CloseButton(MainWindow())); });
    } else {
        steps.Do("Plan", [this] { ClickMenu("Plan"); });
        steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    }
    ASSERT_TRUE(Run());
}

// A bar's tooltip comes up where the pointer rests on it; a right-click there opens the bar's menu and
// its "Competence requirements..." the modal dialog: while the dialog is up no tooltip is on the screen.
TEST_F(WindowFrames, NoTooltipStaysOverADialogOpenedFromTheBarMenu)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    OpenExamplePlan();
    auto bar = std::make_shared<QPoint>();
    RestOnABar(bar);
    auto clicked = std::make_shared<QElapsedTimer>();
    steps.Await("Competence requirements... of the bar's menu", [bar, clicked] {
        // On Xvfb the menu of a quick right-click now and then closes again at once: the person
        // clicks again.
        if (ClickMenuItem("Competence requirements...")) return true;
        if (!QApplication::activePopupWidget() && (!clicked->isValid() || clicked->elapsed() > 2000)) {
            xserver::Click(*bar, 3);
            clicked->start();
        }
        return false;
    });
    NoToolTipOver("the competence requirements");
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    ASSERT_TRUE(Run());
}

// The same tooltip, and Ctrl+O: the plans come up elsewhere on the screen, and the tooltip goes.
TEST_F(WindowFrames, NoTooltipStaysOverADialogOpenedByItsKeys)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    OpenExamplePlan();
    auto bar = std::make_shared<QPoint>();
    RestOnABar(bar);
    steps.Do("Ctrl+O", [] { xserver::Key("ctrl+o"); });
    NoToolTipOver("the plans");
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    ASSERT_TRUE(Run());
}
