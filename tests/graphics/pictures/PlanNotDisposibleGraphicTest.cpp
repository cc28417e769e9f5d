/*
 * Checks the periods in which a task is not available: how a new mark merges with existing ones,
 * how the row's picture shows them as grey stretches, and how a stretch's menu removes one. The
 * fixture writes periods straight into the task's list and reads them back as day numbers or as
 * addresses. Pictures do not follow that list by themselves; RebuildNotDisposibleGraphics has to
 * be called after a change.
 */
#include "../../core/ModelFixture.h"
#include "../TestGraphics.h"
#include "MenuClick.h"

#include "commands/structure/MarkIndisposibleTaskCommand.h"
#include "controls/PopupMenuRegistry.h"
#include "core/plan/PlanPeriode.h"
#include "graphics/menus/RunDefaultPopupMenuCommand.h"
#include "graphics/menus/ShowGraphicPopupMenu.h"
#include "graphics/pictures/MarkIndisposible.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanNotDisposibleGraphic.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using test_graphics::Bar;
using test_graphics::Canvas;

namespace
{
using Spans = std::vector<std::pair<int, int>>;

class NotDisposibleTest : public ::testing::Test
{
protected:
    // Counts from 1 January 2024, which is day 0; Day(11, 10) is ten minutes into day 11.
    Time Day(int day, int minute = 0) const
    {
        return model_fixture::Date(2024, 1, 1).Plus(TimeSpan(day, 0, minute, 0));
    }
    // Goes around the command, so nothing is merged and there is nothing to undo. The period is
    // filed under its start.
    PlanPeriode* Mark(int from, int to)
    {
        auto* period = new PlanPeriode(model.task, Tasks(), Day(from), Day(to));
        static_cast<void>(model.task->GetPlanPeriods().Insert(period->From(), period).release());
        return period;
    }
    // Turns the bounds back into the numbers given to Mark: ten days are 14400 minutes, and 14400
    // / 1440 = 10. Parts of a day are cut off.
    Spans Marks() const
    {
        Spans out;
        for (const auto& entry : model.task->GetPlanPeriods())
            out.emplace_back(static_cast<int>((entry.second->From().ToMinutes() - Day(0).ToMinutes()) / 1440),
                             static_cast<int>((entry.second->To().ToMinutes() - Day(0).ToMinutes()) / 1440));
        return out;
    }
    // The addresses in list order, to tell the same period from a new one with equal bounds.
    std::vector<PlanPeriode*> Objects() const
    {
        std::vector<PlanPeriode*> out;
        for (const auto& entry : model.task->GetPlanPeriods())
            out.push_back(&*entry.second);
        return out;
    }
    Structure<Task>& Tasks() { return model.plan.GetActivitySchema().GetStructure(); }

    model_fixture::YearPlan model;
};
} // namespace

TEST_F(NotDisposibleTest, MarkingMergesOverlappingPeriodsAndUndoBringsBackTheSameObjects)
{
    struct Case {
        int from, to;
        Spans merged;
    };
    // A mark from 15 to 35 overlaps both 10-20 and 30-40, so the result runs from the smallest
    // start, 10, to the largest end, 40.
    const Case cases[] = {
        {15, 35, {{10, 40}}},
        {20, 30, {{10, 20}, {20, 30}, {30, 40}}}, // touching boundaries do not overlap
        {5, 45, {{5, 45}}},
        {12, 18, {{10, 20}, {30, 40}}}, // inside one: replaced by a new one of the same bounds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
        // Each case starts from the same two periods, whatever the one before left.
        model.task->GetPlanPeriods().DeleteAll();
        // The ids show that undo returns the periods with their data and not just with their
        // bounds.
        Mark(10, 20)->SetId(41);
        Mark(30, 40)->SetId(42);
        const std::vector<PlanPeriode*> before = Objects();
        MarkIndisposibleTaskCommand command(&model.plan, model.task, Tasks(),
                                            Range<Time>(Day(c.from), Day(c.to)));
        EXPECT_EQ(command.Do(), 1);
        EXPECT_EQ(Marks(), c.merged);
        command.Undo();
        EXPECT_EQ(Objects(), before);
        EXPECT_EQ(Objects()[0]->GetId(), 41);
        EXPECT_EQ(Objects()[1]->GetId(), 42);
        command.Redo();
        EXPECT_EQ(Marks(), c.merged);
        // Puts the original periods back into the list before the command goes out of scope.
        command.Undo();
    }
}

TEST_F(NotDisposibleTest, TheRowShowsOneGreyStretchPerPeriodUnderItsBarsRebuiltOnEachChange)
{
    PlanActivityPicture picture(model.taskRow, nullptr);
    // Added before there is any stretch, so its place at the end further down is the work of the
    // rebuild.
    auto* bar = new Bar(RECT{0, 40, 1, 75});
    picture.AddChild(bar);
    const auto stretches = [&picture] {
        std::vector<Graphic*> out;
        for (Graphic* child : picture.GetChildren())
            if (dynamic_cast<PlanNotDisposibleGraphic*>(child)) out.push_back(child);
        return out;
    };

    Mark(10, 20);
    Mark(30, 40);
    EXPECT_EQ(RebuildNotDisposibleGraphics(&picture, &model.plan, model.task), 0);
    // Two stretches and the bar.
    ASSERT_EQ(picture.GetChildren().size(), 3u);
    EXPECT_EQ(picture.GetChildren().back(), bar); // painted last, over the grey
    const auto* first = static_cast<PlanNotDisposibleGraphic*>(picture.GetChildren()[0]);
    EXPECT_EQ(first->GetPeriod()->From(), Day(10));

    // The mark from 15 to 35 joins both periods into one, so a single stretch and the bar must
    // remain. The old stretches are not to be used after the rebuild.
    MarkIndisposibleTaskCommand command(&model.plan, model.task, Tasks(), Range<Time>(Day(15), Day(35)));
    command.Do();
    RebuildNotDisposibleGraphics(&picture, &model.plan, model.task);
    ASSERT_EQ(stretches().size(), 1u);
    EXPECT_EQ(picture.GetChildren().size(), 2u);

    model_fixture::YearPlan other;
    // The picture shows a task of the first plan, so the call answers -1 for another plan's task
    // and leaves the children as they are.
    EXPECT_EQ(RebuildNotDisposibleGraphics(&picture, &other.plan, other.task), -1);
    EXPECT_EQ(stretches().size(), 1u);
}

TEST_F(NotDisposibleTest, AStretchIsFilledGreyInsideFiveMinutesAndAShortOneIsOnlyHit)
{
    PlanNotDisposibleGraphic hour(&model.plan, model.task, Mark(10, 20));
    // Stands outside the task's list and is declared before the graphic that refers to it, so it
    // lives longer.
    PlanPeriode shortPeriod(model.task, Tasks(), Day(11), Day(11, 10));
    PlanNotDisposibleGraphic tenMinutes(&model.plan, model.task, &shortPeriod);
    PlanPeriode longer(model.task, Tasks(), Day(12), Day(12, 60));
    PlanNotDisposibleGraphic stretch(&model.plan, model.task, &longer);

    Canvas canvas(80, 100);
    const int at12 = static_cast<int>(Day(12).ToMinutes());
    // One unit across is one minute, so moving the origin to the start of the period brings it to
    // the canvas's left edge.
    canvas.dc.SetWindowOrg(at12, 0);
    stretch.Draw(canvas.dc);
    const COLORREF grey = RGB(215, 215, 215), white = RGB(255, 255, 255);
    // Of the 60 minutes, five are left out at either end: grey runs from minute 5 up to and
    // including 54.
    EXPECT_EQ(canvas.At(at12 + 4, 50), white);
    EXPECT_EQ(canvas.At(at12 + 5, 50), grey);
    EXPECT_EQ(canvas.At(at12 + 54, 99), grey);
    EXPECT_EQ(canvas.At(at12 + 55, 50), white);

    Canvas other(80, 100);
    const int at11 = static_cast<int>(Day(11).ToMinutes());
    other.dc.SetWindowOrg(at11, 0);
    tenMinutes.Draw(other.dc);
    // Ten minutes less five at either end leave nothing to fill, so the canvas must stay white.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(other.At(at11 + x, 50), white) << x;
    // Minute 3 is unpainted but still belongs to the stretch, which keeps a short period within
    // reach of its menu.
    EXPECT_TRUE(tenMinutes.ContainsPoint(POINT{static_cast<LONG>(Day(11, 3).ToMinutes()), 50}));
}

namespace
{
// A window that passes menu commands on to its registry, as the chosen entry arrives as a
// WM_COMMAND message.
class Host : public CWnd
{
public:
    PopupMenuRegistry registry{this};

protected:
    LRESULT OnCommandMessage(WPARAM wParam, LPARAM)
    {
        const UINT id = LOWORD(wParam);
        // Commands outside 3000 to 3099 are not menu entries and are ignored.
        if (id >= 3000 && id <= 3099) registry.RunCommand(id);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Host, CWnd)
ON_MESSAGE(WM_COMMAND, OnCommandMessage)
END_MESSAGE_MAP()

struct Shown {
    std::string text;
    bool bold;
    bool operator==(const Shown&) const = default;
};
} // namespace

TEST_F(NotDisposibleTest, ItsMenuOffersRemoveInBoldAndCancelAndRunsTheChosenOneThroughTheWindow)
{
    Host host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
    PlanActivityPicture picture(model.taskRow, nullptr);
    Mark(10, 20);
    RebuildNotDisposibleGraphics(&picture, &model.plan, model.task);
    Graphic* stretch = picture.GetChildren().front();

    std::vector<Shown> shown;
    // Call this before the menu is opened: the timer fires once the menu's event loop runs, notes
    // the entries and clicks the one with the given text. Without a match it closes the menu, so
    // that the test does not hang.
    const auto answerWith = [&shown](const QString& text) {
        QTimer::singleShot(0, [&shown, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            shown.clear();
            for (QAction* action : menu->actions())
                shown.push_back({action->text().toStdString(), action->font().bold()});
            for (QAction* action : menu->actions())
                if (action->text() == text) return ClickMenuAction(menu, action);
            menu->close();
        });
    };

    // No menu on the row itself, and a double click on the stretch runs nothing.
    ShowGraphicPopupMenu(&picture, POINT{20, 20}, host.registry);
    EXPECT_EQ(host.registry.GetCount(), 0);
    // "Remove" is bold, yet a double click must not run it, so the period has to be there
    // afterwards.
    RunDefaultPopupMenuCommand(stretch);
    EXPECT_EQ(Marks(), (Spans{{10, 20}}));

    answerWith("Cancel");
    ShowGraphicPopupMenu(stretch, POINT{20, 20}, host.registry);
    // The choice comes as a message to the host, so the messages must be run before the marks are
    // compared.
    RunPendingMessages();
    EXPECT_EQ(shown, (std::vector<Shown>{{"Remove", true}, {"Cancel", false}}));
    EXPECT_EQ(Marks(), (Spans{{10, 20}}));

    answerWith("Remove");
    ShowGraphicPopupMenu(stretch, POINT{20, 20}, host.registry);
    RunPendingMessages();
    EXPECT_TRUE(Marks().empty());
    // The window is destroyed while the registry it owns still exists, and the messages left over
    // are run before both go.
    host.DestroyWindow();
    RunPendingMessages();
}
