#pragma once

#include "ActivityViewFixture.h"
#include "planview/PlanViewFixture.h"

#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/TemplatePlan.h"
#include "graphics/Graphic.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/rows/PlanLeafActivityItemBehaviour.h"
#include "views/rows/TemplateLeafActivityItemBehaviour.h"

#include <vector>

// Real activity views over real grids, with the behaviour under test and rows built as the plan
// views build them, for plans and templates made in memory.
namespace activity_pane
{
using activity_view::RedrawLog;
using activity_view::TeamPlan;
using model_fixture::Date;

// The open plan over the given period; its date window is the period.
struct PlanRecord {
    PlanID record;
};
class OpenPlan : private PlanRecord, public ActualPlan
{
public:
    OpenPlan(const Range<Time>*, const Range<Time>& period)
        : PlanRecord{PlanID(1, "Plan", period, 0, PlanID::UnchangedPeriod())}, ActualPlan(&record)
    {
    }
};

// A project template of as many whole weeks as the period holds.
class ModelTemplate : public TemplatePlan
{
public:
    ModelTemplate(const Range<Time>*, const Range<TimeSpan>& period) : TemplatePlan(Record(period)) {}

private:
    static ProjectTemplateID Record(const Range<TimeSpan>& period)
    {
        ProjectTemplateID record;
        record.id = 7;
        record.title = "Template";
        record.weeks = period.To().Days() / 7;
        return record;
    }
};

// A view with a column per day and a task row per task of the plan, each built by its leaf
// behaviour, and the behaviour under test.
template <class Behaviour, class PlanT, class Leaf> class ActivityPane : public PlanView<CPlanGridWnd>
{
public:
    explicit ActivityPane(PlanT* plan) : plan_(plan) {}
    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

    Behaviour* GetBehaviour() { return static_cast<Behaviour*>(GetViewBehaviour()); }
    // The graphics of the row of the task at the index.
    Graphic* Row(int task) { return reps_.at(task)->GetPicture(); }
    int RowKey(int task) { return reps_.at(task)->GetRow(); }
    // A client point in the middle of the cell of the task's row and the column.
    POINT InCell(int task, int column)
    {
        POINT p{0, 0};
        RowToClient(RowKey(task), p);
        return POINT{p.x + column * GetColumnWidth() + GetColumnWidth() / 2, p.y + 10};
    }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        auto* behaviour = new Behaviour(this, plan_);
        for (int day = 0; day < 14; ++day)
            AddColumn(0);
        reps_.clear();
        for (auto* row : plan_->GetActivitySchema()) {
            auto* rep = new PlanItemRep(this);
            rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
            rep->SetBehaviour(new Leaf(this, rep, plan_, row->GetItem()));
            reps_.push_back(rep);
        }
        return behaviour;
    }
    void OnPlanAttached() override {}
    void InitGrid() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}

private:
    PlanT* plan_;
    std::vector<PlanItemRep*> reps_;
};

// How many graphics of the class the graphic and everything below it hold.
template <class G> int CountIn(Graphic* graphic)
{
    int count = dynamic_cast<G*>(graphic) ? 1 : 0;
    for (Graphic* child : graphic->GetChildren())
        count += CountIn<G>(child);
    return count;
}

template <class G> G* FindIn(Graphic* graphic)
{
    if (auto* found = dynamic_cast<G*>(graphic)) return found;
    for (Graphic* child : graphic->GetChildren())
        if (G* found = FindIn<G>(child)) return found;
    return nullptr;
}

// The bar of the activity among the row's graphics.
template <class Bar, class Activity> Bar* BarOf(Graphic* graphic, Activity* activity)
{
    if (auto* bar = dynamic_cast<Bar*>(graphic); bar && bar->GetActivity() == activity) return bar;
    for (Graphic* child : graphic->GetChildren())
        if (Bar* found = BarOf<Bar>(child, activity)) return found;
    return nullptr;
}

// The bar's rectangle in the pane's client coordinates.
template <class Pane> RECT ClientRectOf(Pane& pane, int task, Graphic* bar)
{
    RECT r = bar->GetRect();
    {
        MappedWindowDC dc(pane.CreateItemDCSetup(pane.RowKey(task)), &pane);
        dc->LPtoDP(&r);
    }
    POINT origin{0, 0};
    pane.RowToClient(pane.RowKey(task), origin);
    OffsetRect(&r, origin.x, origin.y);
    return r;
}

// Counts the events of one class.
template <class E> class Published : public EventSubscriber
{
public:
    Published() { AddEntry(new TypedOnEventEntry<Published, E>(this, &Published::On)); }
    void On(E*) { ++count; }
    int count = 0;
};

// Panes of 560 × 150 in the fixture's frame, above one another; the fixture's own view is hidden.
class ActivityPaneTest : public PlanViewFixture
{
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        view.ShowWindow(SW_HIDE);
    }
    template <class Pane> void Show(Pane& pane, int index)
    {
        ASSERT_TRUE(pane.CreateInParent(&frame));
        pane.MoveWindow(0, index * 160, 560, 150);
        pane.SetColumnWidth(30);
        pane.AttachPlan();
    }
    template <class Pane> static void Rebuild(Pane& pane)
    {
        pane.DetachPlan();
        pane.AttachPlan();
    }
    // The colour of the first cell of the first row, drawn again.
    template <class Pane> static COLORREF EmptyCellColour(Pane& pane)
    {
        pane.InvalidateRect(nullptr, TRUE);
        pane.UpdateWindow();
        const POINT cell = pane.InCell(0, 0);
        const HDC dc = GetDC(pane.m_hWnd);
        const COLORREF colour = GetPixel(dc, cell.x, cell.y);
        ReleaseDC(pane.m_hWnd, dc);
        return colour;
    }
    // A plan area in the pane's client coordinates.
    template <class Pane> static RECT DeviceArea(Pane& pane, RECT area)
    {
        MappedWindowDC dc(pane.CreateGridDCSetup(), &pane);
        dc->LPtoDP(&area);
        return area;
    }
    // The area to repaint, in client coordinates; empty when nothing is invalid.
    static RECT UpdateArea(CWnd& window)
    {
        RECT area{0, 0, 0, 0};
        GetUpdateRect(window, &area, FALSE);
        return area;
    }

    RedrawLog redraws;
};
} // namespace activity_pane
