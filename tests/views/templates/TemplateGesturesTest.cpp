#include "../TemplateWindowFixture.h"

#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "core/plan/TemplatePlan.h"
#include "graphics/constraints/ConstraintDecorator.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/gestures/RequestSplitTemplateProjectActivityEvent.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/gestures/SplitTemplateProjectActivityGraphic.h"
#include "graphics/Visitor.h"
#include "platform/mfc/CDC.h"
#include "platform/win/messages/Input.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"
#include "views/CommandIds.h"

#include <gtest/gtest.h>

namespace
{
TimeSpan Days(int days)
{
    return TimeSpan(days, 0, 0, 0);
}

// The constraint lines and the bars with a handle of a picture.
class CountPert : public Visitor
{
public:
    int VisitTemplateConstraintGraphic(TemplateConstraintGraphic*) override { return ++lines, 0; }
    int VisitTemplateConstraintDecorator(TemplateConstraintDecorator*) override { return ++handles, 0; }
    int lines = 0;
    int handles = 0;
};

class FindTemplateMarker : public Visitor
{
public:
    int VisitSplitTemplateProjectActivityGraphic(SplitTemplateProjectActivityGraphic* marker) override
    {
        found = marker;
        return 1;
    }
    SplitTemplateProjectActivityGraphic* found = nullptr;
};

// The stored template "Bridge" in its window in PERT mode: its activities over days 2 and 3 and
// over days 5 and 6 of the template, on the child task's row.
class TemplateGesturesTest : public TemplateWindowTest
{
protected:
    void SetUp() override
    {
        TemplateWindowTest::SetUp();
        frame = OpenBridge();
        ASSERT_NE(frame, nullptr);
        frame->MoveWindow(0, 0, 1000, 420);
        Command(frame->m_hWnd, ID_TEMPLATE_PERT);
        view = frame->GetView();
        project = frame->GetPlan().GetProject();
        ASSERT_EQ(project->GetActivities().Count(), 2u);
        first = project->GetActivities().At(0);
        second = project->GetActivities().At(1);
        gridRow = FirstActivityRow();
        ASSERT_GT(gridRow, 0);
    }
    void TearDown() override
    {
        ResetKeyStates();
        TemplateWindowTest::TearDown();
    }

    // The grid row that shows the first activity, 0 when none does.
    int FirstActivityRow()
    {
        RECT cells{};
        view->GetCellAreaRect(cells);
        for (int y = cells.top + 1; y < cells.bottom; y += 4) {
            POINT point{cells.left + 2, y};
            const int row = view->ClientToRow(point);
            if (row > 0 && BarAt(row, 2) == first) return row;
        }
        return 0;
    }
    POINT ToClient(int row, POINT logical)
    {
        {
            MappedWindowDC dc(view->CreateItemDCSetup(row), view->GetWindow());
            dc->LPtoDP(&logical);
        }
        view->RowToClient(row, logical);
        return logical;
    }
    POINT Noon(int row, int day) { return ToClient(row, POINT{RowMinutes(Days(day)) + 720, 50}); }
    ConstraintDecorator<TimeSpan>* Handle(int row, int day)
    {
        return dynamic_cast<ConstraintDecorator<TimeSpan>*>(
            view->GetPicture()->FindGraphicAt(Noon(row, day)));
    }
    ProjectActivity<TimeSpan>* BarAt(int row, int day)
    {
        auto* bar = Handle(row, day);
        return bar ? bar->GetActivity() : nullptr;
    }
    void Drag(POINT from, POINT to)
    {
        SimulateMouse(view->m_hWnd, WM_LBUTTONDOWN, from);
        SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{from.x + 2, from.y});
        SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, to);
        SimulateMouse(view->m_hWnd, WM_LBUTTONUP, to);
        RunPendingMessages();
    }

    ProjectTemplateFrameWindow* frame = nullptr;
    ProjectTemplateWindow* view = nullptr;
    Project<TimeSpan>* project = nullptr;
    ProjectActivity<TimeSpan>* first = nullptr;
    ProjectActivity<TimeSpan>* second = nullptr;
    int gridRow = 0;
};

// The template's two gestures in its own window and history: a line from the first activity's
// connector to the second ties them, a split marker's drag cuts the first at its second day.
TEST_F(TemplateGesturesTest, AConstraintAndASplitAreDrawnOnTheTemplateAndUndone)
{
    auto* handle = Handle(gridRow, 3);
    ASSERT_NE(handle, nullptr);
    const RECT& square = handle->GetHandle();
    Drag(POINT{(square.left + square.right) / 2, (square.top + square.bottom) / 2}, Noon(gridRow, 5));
    ASSERT_EQ(first->OutgoingRef().size(), 1u);
    EXPECT_EQ(first->OutgoingRef()[0]->GetRhs(), second);
    EXPECT_EQ(first->OutgoingRef()[0]->GetEarliest(), first->OutgoingRef()[0]->GetLatest());
    Command(frame->m_hWnd, ID_TEMPLATE_UNDO);
    EXPECT_TRUE(project->GetRelativeConstraints().IsEmpty());

    PublishEvent(new RequestSplitTemplateProjectActivityEvent(first));
    FindTemplateMarker find;
    ASSERT_TRUE(RunMessagesUntil([&] {
        find.found = nullptr;
        view->GetPicture()->AcceptAll(&find);
        return find.found && find.found->GetPoints()[0].x != 0;
    }));
    const POINT apex = ToClient(gridRow, find.found->GetPoints()[0]);
    Drag(POINT{apex.x, apex.y - 2}, Noon(gridRow, 3));
    ASSERT_EQ(project->GetActivities().Count(), 3u);
    ASSERT_EQ(first->OutgoingRef().size(), 1u);
    EXPECT_EQ(first->OutgoingRef()[0]->GetRhs(), project->GetActivities().Back());
    Command(frame->m_hWnd, ID_TEMPLATE_UNDO);
    EXPECT_EQ(project->GetActivities().Count(), 2u);
    EXPECT_TRUE(project->GetRelativeConstraints().IsEmpty());
}

// A press on an empty part of a task row draws a new activity while the window's pen or its PERT
// mode is on; the row shows the pen only while the pen is on.
TEST_F(TemplateGesturesTest, TheRowDrawsANewActivityWithThePenOrInPertModeAndShowsThePenForThePen)
{
    const struct {
        bool pen, pert;
        bool draws;
        int cursor;
    } cases[] = {
        {false, false, false, 0}, {true, false, true, 299}, {false, true, true, 0}, {true, true, true, 299}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pen ? "pen" : "no pen") + (c.pert ? ", PERT" : ", no PERT"));
        if (frame->IsPenMode() != (c.pen ? 1 : 0)) Command(frame->m_hWnd, ID_TEMPLATE_PEN);
        if (frame->IsPertMode() != (c.pert ? 1 : 0)) Command(frame->m_hWnd, ID_TEMPLATE_PERT);
        RunPendingMessages();
        const POINT from = Noon(gridRow, 0);
        EXPECT_EQ(GraphicBubbleCursorId(view->GetPicture()->FindGraphicAt(from), from), c.cursor);
        Drag(from, Noon(gridRow, 1));
        ASSERT_EQ(project->GetActivities().Count(), c.draws ? 3u : 2u);
        if (!c.draws) continue;
        EXPECT_EQ(project->GetActivities().Back()->GetDayRange(),
                  Range<Day<TimeSpan>>(Day<TimeSpan>(Days(0)), Day<TimeSpan>(Days(2))));
        Command(frame->m_hWnd, ID_TEMPLATE_UNDO);
        EXPECT_EQ(project->GetActivities().Count(), 2u);
    }
}

// A rebuild of the window in PERT mode keeps the network: every bar has its handle again, the
// line is drawn again, and a bar added afterwards gets a handle at once.
TEST_F(TemplateGesturesTest, ARebuildInPertModeKeepsTheLinesAndTheHandles)
{
    project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, first, second, 1, 1));
    Command(frame->m_hWnd, ID_TEMPLATE_PERT);
    Command(frame->m_hWnd, ID_TEMPLATE_PERT);
    auto count = [&] {
        CountPert pert;
        view->GetPicture()->AcceptAll(&pert);
        return std::make_pair(pert.lines, pert.handles);
    };
    ASSERT_EQ(count(), std::make_pair(1, 2));
    view->Refresh();
    RunPendingMessages();
    EXPECT_EQ(count(), std::make_pair(1, 2));
    EXPECT_TRUE(Checked(frame->m_hWnd, ID_TEMPLATE_PERT));

    const int row = FirstActivityRow();
    ASSERT_GT(row, 0);
    Drag(Noon(row, 0), Noon(row, 1));
    ASSERT_EQ(project->GetActivities().Count(), 3u);
    EXPECT_EQ(count().second, 3);
    EXPECT_NE(Handle(row, 0), nullptr);
}
} // namespace
