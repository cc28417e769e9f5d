#include "../ActivityViewFixture.h"

#include "app/ProjectSelectedEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "graphics/constraints/PlanConstraintDecorator.h"
#include "graphics/constraints/RemovePertMode.h"
#include "graphics/constraints/SetPlanPertMode.h"
#include "graphics/constraints/SetTemplatePertMode.h"
#include "graphics/constraints/TemplateConstraintDecorator.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/projects/AddProjectActivityGraphic.h"
#include "graphics/projects/DeactivateDecorator.h"
#include "graphics/projects/DoRemoveMarkDecorator.h"
#include "graphics/projects/MarkDecorator.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "interaction/gestures/CreateConstraintScenario.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/behaviours/AddProjectAbeVisitor.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/TogglePertModeEvent.h"
#include "views/planview/ToggleProjectModeEvent.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace activity_view;

// A plan project bar standing where a case puts it, so drawing can be checked in device pixels.
class PlacedBar : public PlanProjectGraphic
{
public:
    PlacedBar(ProjectActivity<Time>* activity, RECT rect) : PlanProjectGraphic(activity), rect_(rect) {}
    RECT GetRect() override { return rect_; }

private:
    RECT rect_;
};

// A memory context whose logical units are its pixels, cleared to white.
class Canvas
{
public:
    Canvas()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(nullptr, 120, 40);
        SelectObject(dc, bitmap_);
        const RECT all{0, 0, 120, 40};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas()
    {
        dc.DeleteDC();
        DeleteObject(bitmap_);
    }
    COLORREF At(int x, int y) { return GetPixel(dc, x, y); }

    CDC dc;

private:
    HBITMAP bitmap_;
};

// Two projects in one row: P with a bar and an Abe bar, Q with a bar and an Abe bar.
class PertModeTest : public ActivityViewTest
{
protected:
    void SetUp() override
    {
        ActivityViewTest::SetUp();
        row = AddPlanRow(NewView(), plan.taskRows[0]);
        barP = new PlanProjectGraphic(&activityP);
        abeBarP = new PlanProjectAbeGraphic(&abeP);
        barQ = new PlanProjectGraphic(&activityQ);
        abeBarQ = new PlanProjectAbeGraphic(&abeQ);
        for (Graphic* bar : {static_cast<Graphic*>(barP), static_cast<Graphic*>(abeBarP),
                             static_cast<Graphic*>(barQ), static_cast<Graphic*>(abeBarQ)})
            row->AddChild(bar);
    }
    template <class ModeVisitor, class... Args> void Run(Graphic* picture, Args... args)
    {
        ModeVisitor mode(args...);
        picture->AcceptAll(&mode);
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    TeamPlan<Time> plan{window, 1, 0};
    Project<Time> projectP{&plan.plan, &plan.plan.projects};
    Project<Time> projectQ{&plan.plan, &plan.plan.projects};
    ProjectActivity<Time> activityP{&projectP};
    ProjectActivity<Time> activityQ{&projectQ};
    ProjectActivityAbe<Time> abeP{&activityP, plan.taskRows[0]};
    ProjectActivityAbe<Time> abeQ{&activityQ, plan.taskRows[0]};
    PlanActivityPicture* row = nullptr;
    PlanProjectGraphic* barP = nullptr;
    PlanProjectAbeGraphic* abeBarP = nullptr;
    PlanProjectGraphic* barQ = nullptr;
    PlanProjectAbeGraphic* abeBarQ = nullptr;
};

template <class Wrapper> bool WornBy(Graphic* bar)
{
    return dynamic_cast<Wrapper*>(bar->GetParent()) != nullptr;
}

// P's bar gets the handle, its Abe bar stays bare, Q's bars are greyed and go to the front; off
// takes every decorator away again, and the greyed bars come back at the end of the row.
TEST_F(PertModeTest, PertModeDressesTheBarsByProjectAndRemovingTakesItAllOff)
{
    Run<SetPlanPertMode>(row, &projectP);
    EXPECT_TRUE(WornBy<PlanConstraintDecorator>(barP));
    EXPECT_EQ(abeBarP->GetParent(), row);
    EXPECT_TRUE(WornBy<DeactivateDecorator>(barQ));
    EXPECT_TRUE(WornBy<DeactivateDecorator>(abeBarQ));
    ASSERT_EQ(row->GetChildren().size(), 4u);
    EXPECT_EQ(row->GetChildren()[0]->GetChildren(), abeBarQ->GetChildren());
    EXPECT_TRUE(dynamic_cast<DeactivateDecorator*>(row->GetChildren()[1]));

    Run<RemovePertMode>(row);
    for (Graphic* bar : {static_cast<Graphic*>(barP), static_cast<Graphic*>(abeBarP),
                         static_cast<Graphic*>(barQ), static_cast<Graphic*>(abeBarQ)})
        EXPECT_EQ(bar->GetParent(), row);
    const Graphic::Children& children = row->GetChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], abeBarP);

    // A template is all one project: every project bar gets a handle.
    CountingPlanView& view = NewView();
    TeamPlan<TimeSpan> templ{Range<TimeSpan>(TimeSpan(), TimeSpan(28, 0, 0, 0)), 1, 0};
    Project<TimeSpan> project{&templ.plan, &templ.plan.projects};
    ProjectActivity<TimeSpan> activity{&project};
    TemplateActivityPicture* templateRow = AddTemplateRow(view, templ.taskRows[0]);
    auto* templateBar = new TemplateProjectGraphic(&activity);
    templateRow->AddChild(templateBar);
    Run<SetTemplatePertMode>(templateRow, &project);
    EXPECT_TRUE(WornBy<TemplateConstraintDecorator>(templateBar));
    Run<RemovePertMode>(templateRow);
    EXPECT_EQ(templateBar->GetParent(), templateRow);
}

// The grey cover is a checkerboard over the bar, and leaves the context's background colour as
// found.
TEST_F(PertModeTest, AGreyedBarIsCoveredWithTheHalftoneButItsEnds)
{
    Canvas canvas;
    PlanActivityPicture picture(nullptr, nullptr);
    auto* bar = new PlacedBar(&activityQ, RECT{10, 5, 60, 25});
    picture.AddChild(bar);
    new DeactivateDecorator(bar);
    canvas.dc.SetBkColor(RGB(255, 255, 255));
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    picture.Draw(canvas.dc);
    EXPECT_EQ(canvas.dc.GetBkColor(), RGB(255, 255, 255));

    for (int x = 12; x < 20; ++x)
        EXPECT_NE(canvas.At(x, 15), canvas.At(x + 1, 15)) << x;
    EXPECT_NE(canvas.At(30, 15), canvas.At(30, 16));
    EXPECT_EQ(canvas.At(30, 15), canvas.At(31, 16));
    EXPECT_EQ(canvas.At(9, 15), RGB(255, 255, 255));
}

// The handle stands 2 pixels in from the top and right end, as high as the bar less 4 but at most
// 12; it shows a white spot in a sunken frame, and a bar too low has none. A press in it draws a
// constraint instead of starting the bar's gesture.
TEST_F(PertModeTest, TheHandleIsSizedByTheBarsHeightAndOnlyItStopsTheBarsGesture)
{
    const struct {
        LONG height, side;
    } cases[] = {{10, 6}, {16, 12}, {30, 12}, {4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Canvas canvas;
        PlanActivityPicture picture(nullptr, nullptr);
        auto* bar = new PlacedBar(&activityP, RECT{10, 4, 90, 4 + c.height});
        picture.AddChild(bar);
        auto* handle = new PlanConstraintDecorator(bar);
        picture.Draw(canvas.dc);

        const RECT& h = handle->GetHandle();
        EXPECT_EQ(h.right - h.left, c.side);
        EXPECT_EQ(h.bottom - h.top, c.side);
        const POINT inHandle{86, 6 + c.side / 2};
        EXPECT_EQ(picture.FindAt(POINT{50, 4 + c.height / 2}), handle);
        if (c.side == 0) {
            EXPECT_EQ(handle->GetCursorId(inHandle), bar->GetCursorId(inHandle));
            continue;
        }
        EXPECT_EQ(h.right, 88);
        EXPECT_EQ(h.top, 6);
        const POINT centre{h.left + c.side / 2, h.top + c.side / 2};
        EXPECT_EQ(canvas.At(centre.x, centre.y), RGB(255, 255, 255));
        EXPECT_NE(canvas.At(h.left, centre.y), RGB(255, 255, 255));
        // In the handle the bar's own resize cursor gives way; elsewhere the bar answers.
        EXPECT_NE(bar->GetCursorId(inHandle), 0);
        EXPECT_EQ(handle->GetCursorId(inHandle), 0);
        // A press there draws a constraint from the bar's activity.
        std::unique_ptr<Scenario> press(handle->OnButtonDown(0, inHandle, nullptr, nullptr));
        auto* drawing = dynamic_cast<CreateConstraintScenario<Time>*>(press.get());
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->GetSource(), &activityP);
        const POINT leftEnd{12, 4 + c.height / 2};
        EXPECT_EQ(handle->GetCursorId(leftEnd), bar->GetCursorId(leftEnd));
    }
}

// A bar or an Abe bar added while the PERT network shows is dressed as its row's bars are; without
// the network (PERT off, or project mode off with the flag still on) it stays bare.
TEST_F(PertModeTest, ABarAddedInPertModeIsWrappedAsItsRowsBars)
{
    GetPlanProjectModeManager();
    PublishEvent(new ClosePlanEvent);
    PublishEvent(new ProjectSelectedEvent(&projectP));
    const struct {
        const char* state;
        bool pert, projectMode;
        ProjectActivity<Time>* activity;
        ProjectActivityAbe<Time>* abe; // added instead of the activity's bar
        int wrap;                      // 0 bare, 1 handle, 2 grey
    } cases[] = {{"off", false, true, &activityP, nullptr, 0},
                 {"P's bar", true, true, &activityP, nullptr, 1},
                 {"Q's bar", true, true, &activityQ, nullptr, 2},
                 {"project mode off", true, false, &activityP, nullptr, 0},
                 {"P's Abe", true, true, nullptr, &abeP, 0},
                 {"Q's Abe", true, true, nullptr, &abeQ, 2},
                 {"Q's Abe, PERT off", false, true, nullptr, &abeQ, 0},
                 {"Q's Abe, project mode off", true, false, nullptr, &abeQ, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        if (GetPlanProjectModeManager().IsPertMode() != (c.pert ? 1 : 0))
            PublishEvent(new TogglePertModeEvent);
        if (GetPlanProjectModeManager().IsProjectMode() != (c.projectMode ? 1 : 0))
            PublishEvent(new ToggleProjectModeEvent);
        row->DeleteChildren();
        AddProjectActivityGraphic addBar(c.activity);
        AddProjectAbeVisitor addAbe(c.abe);
        EXPECT_EQ(row->Accept(c.abe ? static_cast<Visitor*>(&addAbe) : &addBar), 1);
        ASSERT_EQ(row->GetChildren().size(), 1u);
        Graphic* child = row->GetChildren().front();
        EXPECT_EQ(dynamic_cast<PlanConstraintDecorator*>(child) != nullptr, c.wrap == 1);
        EXPECT_EQ(dynamic_cast<DeactivateDecorator*>(child) != nullptr, c.wrap == 2);
    }
    PublishEvent(new ClosePlanEvent);
}
// A project drag greys the bars that stay; in PERT mode such a bar wears the handle over its grey, and
// the walk that takes the grey off meets it twice. It comes off once, and the handle and bar stay.
TEST_F(PertModeTest, TheGreyOfABarUnderItsHandleComesOffOnce)
{
    auto* handle = new PlanConstraintDecorator(barP);
    auto* mark = new MarkDecorator(barP);
    ASSERT_EQ(handle->GetInner(), mark);
    {
        DoRemoveMarkDecorator unmark;
        row->AcceptAll(&unmark);
    }
    EXPECT_EQ(handle->GetInner(), barP);
    EXPECT_EQ(barP->GetParent(), handle);
}

} // namespace
