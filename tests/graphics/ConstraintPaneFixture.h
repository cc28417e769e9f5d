/*
 * Sets up a frame window with a plan pane whose bars stand at rectangles chosen by the test, and
 * joins them with constraint lines. A test places bars with Bar, ties them with Constrain, then
 * calls ShowLines and Paint; after that OnScreen turns plan points into client points for PixelAt
 * and Mouse. The pane, the project and the undo registry all work on the one plan held by the
 * fixture.
 */
#pragma once

#include "UseResolution.h"
#include "../core/ModelFixture.h"
#include "../views/planview/PlanViewFixture.h"

#include "app/ResolutionManager.h"
#include "controls/PlanGrid.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/Structure.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/constraints/ConstraintPicture.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanItemPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// A plan view in PERT mode over rows of project bars that stand where a test puts them, with the
// constraint lines between them. One day is 144 pixels wide, so 6 pixels are 60 minutes.
namespace constraint_pane
{
using model_fixture::Date;

// Being an UndoClient lets the plan serve as the key under which TearDown clears its undo history.
struct LinePlan : model_fixture::ModelPlan<Time>, UndoClient {
    using ModelPlan::ModelPlan;
};

// A bar of a real activity at a fixed rectangle of its row.
class PlacedBar : public PlanProjectGraphic
{
public:
    PlacedBar(ProjectActivity<Time>* activity, RECT rect) : PlanProjectGraphic(activity), rect_(rect) {}
    // Replaces the rectangle of the base class, so a bar can be placed although its activity has
    // no items.
    RECT GetRect() override { return rect_; }

private:
    RECT rect_;
};

// Rows of bars only; the plan's time line starts at minute 0.
class LinePane : public PlanView<CPlanGridWnd>
{
public:
    explicit LinePane(PlanInstance* plan) : plan_(plan) {}
    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

    // Refilled each time the view behaviour is created, one entry per row in the order of adding.
    std::vector<PlanItemRep*> reps;

    // The row picture of the row whose plan y starts at sequence × 100.
    Graphic* RowAt(int sequence)
    {
        for (PlanItemRep* rep : reps)
            if (GetRowSequence(rep->GetRow()) == sequence) return rep->GetPicture();
        // Bar uses the result without a check, so a bar's top must lie within the eight rows that
        // are built.
        return nullptr;
    }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        auto* behaviour = new TestViewBehaviour(this, plan_);
        // Four columns of 144 pixels take 576, which fits into the pane's width of 740.
        for (int day = 0; day < 4; ++day)
            AddColumn(0);
        reps.clear();
        for (int i = 0; i < 8; ++i) {
            auto* rep = new PlanItemRep(this);
            rep->SetBehaviour(new TestRowBehaviour(this, rep, 0));
            // The rep travels as the row's payload; OnGetAddItemData hands the same pointer back
            // and OnReleaseAddItemData frees nothing.
            rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
            rep->SetPicture(
                new PlanItemPicture(new PlanActivityPicture(nullptr, &rep->GetItemIndex()), this));
            reps.push_back(rep);
        }
        return behaviour;
    }
    void OnPlanAttached() override {}
    void InitGrid() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}

private:
    PlanInstance* plan_;
};

class ConstraintPaneTest : public ::testing::Test
{
protected:
    // The window class has to be registered before the pane is created, and the frame must exist
    // to be its parent. Size and column width are set before the plan is attached.
    void SetUp() override
    {
        UseResolution(1);
        SetUndoDepth(10);
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 760, 560, nullptr, nullptr));
        ASSERT_TRUE(pane.CreateInParent(&frame));
        pane.MoveWindow(0, 0, 740, 540);
        pane.SetColumnWidth(144);
        pane.AttachPlan();
    }
    // Takes things down in reverse: plan, pane, then frame. Remaining messages are run and key
    // states reset so that nothing reaches the next test, and the undo history is cleared while
    // the plan it belongs to still exists.
    void TearDown() override
    {
        pane.DetachPlan();
        pane.DestroyWindow();
        frame.DestroyWindow();
        RunPendingMessages();
        ResetKeyStates();
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
    }

    // A new activity with its bar at the plan rectangle (the row is the one of its top).
    ProjectActivity<Time>* Bar(const RECT& plan)
    {
        auto* activity = new ProjectActivity<Time>(&project);
        project.AddActivity(activity);
        // The row is the top divided by 100, and both edges are measured from that row's start:
        // top 230 and bottom 260 give row 2 with 30 to 60. A bar reaching past its row keeps its
        // height. The parameter hides the fixture's member of the same name.
        const RECT inRow{plan.left, plan.top % 100, plan.right, plan.bottom - plan.top / 100 * 100};
        pane.RowAt(plan.top / 100)->AddChild(new PlacedBar(activity, inRow));
        return activity;
    }
    RelativeConstraint<Time>* Constrain(ProjectActivity<Time>* lhs, ProjectActivity<Time>* rhs,
                                        int earliest = 0, int latest = 0)
    {
        auto* constraint = new RelativeConstraint<Time>(0, lhs, rhs, earliest, latest);
        project.AddRelativeConstraint(constraint);
        return constraint;
    }
    // PERT mode on for the project, as the view behaviour puts it on.
    ConstraintPicture* ShowLines()
    {
        PlanViewPicture* root = pane.GetPicture();
        auto* picture = new ConstraintPicture(&pane, &root->GetGridDecorators());
        // Covers the constraints the project holds at this moment; one added later gets no line in
        // this picture.
        for (RelativeConstraint<Time>* constraint : project.GetRelativeConstraints())
            picture->AddChild(new PlanConstraintGraphic(&pane, constraint));
        root->AddChild(picture);
        return picture;
    }
    void Paint()
    {
        // Marks the whole client area and paints it at once, so pixels read next show the current
        // state.
        pane.InvalidateRect(nullptr, TRUE);
        pane.UpdateWindow();
    }
    // Plan points as the pane shows them, in client coordinates.
    std::vector<POINT> OnScreen(std::vector<POINT> points)
    {
        MappedWindowDC dc(pane.CreateGridDCSetup(), &pane);
        // Converts in place with the pane's own grid mapping; the points came by value, so the
        // caller's list keeps its plan coordinates.
        dc->LPtoDP(points.data(), static_cast<int>(points.size()));
        return points;
    }
    // Reads what the last painting left in the window, so Paint comes first after a change.
    COLORREF PixelAt(POINT client)
    {
        const HDC dc = GetDC(pane.m_hWnd);
        const COLORREF colour = GetPixel(dc, client.x, client.y);
        ReleaseDC(pane.m_hWnd, dc);
        return colour;
    }
    void Mouse(UINT message, POINT client) { SimulateMouse(pane.m_hWnd, message, client); }

    // The order of these members matters: the plan takes the address of the window, the project
    // and the pane that of the plan, and destruction runs the other way round.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    LinePlan plan{&window, Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18))};
    Project<Time> project{&plan, &plan.projects};
    CWnd frame;
    LinePane pane{&plan};
};

inline bool SamePoints(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    // Comparing sizes first keeps the index valid in both lists. Order counts too: the same points
    // listed backwards are not the same.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}
} // namespace constraint_pane
