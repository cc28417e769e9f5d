/*
 * Paints a dated column header in layers: the background first, then the cell drawn by the policy
 * for the current resolution, then the progress marks on top. Printing uses the policy's print
 * variant and leaves the marks out. The resolution is asked for at each call, so only the first
 * day is kept here.
 */
#include "views/planview/PlanHeaderRep.h"

#include "app/ResolutionManager.h"
#include "controls/GridDrawingPolicyManager.h"
#include "core/projects/ProgressManager.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "views/menus/ColDeletePlanAssignmentMenuCommand.h"
#include "views/menus/ColDeletePlanVagtMenuCommand.h"
#include "views/menus/ExpandColumnMenuCommand.h"
#include "views/menus/ToggleProgressMenuCommand.h"
#include "views/planview/IPlanView.h"

namespace
{
void FillCell(const DRAWITEMSTRUCT& item)
{
    // With no characters to write, ETO_OPAQUE makes the call fill the rectangle in the context's
    // current background colour.
    const RECT& rc = item.rcItem;
    ExtTextOut(item.hDC, static_cast<int>(rc.left), static_cast<int>(rc.top), ETO_OPAQUE | ETO_CLIPPED, &rc,
               "", 0, nullptr);
}

// A filled black triangle in the upper half of the cell, its right angle at the top corner x.
void Triangle(HDC dc, LONG x, LONG towards, LONG bottom, LONG half)
{
    // For a cell from y 0 to 20 with its left edge at x 0, half is 10 and the corners are (0,10),
    // (0,0) and (10,0); the fourth point closes the outline.
    const POINT points[4] = {
        {x, bottom - half}, {x, bottom - 2 * half}, {towards, bottom - 2 * half}, {x, bottom - half}};
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    const int oldMode = SetPolyFillMode(dc, WINDING);
    Polygon(dc, points, 4);
    SetPolyFillMode(dc, oldMode);
    // The old objects go back first, because a pen or brush must not be deleted while selected in
    // a context.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}
} // namespace

PlanHeaderRep::PlanHeaderRep(IPlanView* view, const Time& date)
    : ColHeaderRep(view->GetColumnReps(), &view->GetPopupMenuRegistry()), date_(date), view_(view)
{
    GetMenu().Add(new ExpandColumnMenuCommand(this));
    GetMenu().Add(new ToggleProgressMenuCommand(this));
    GetMenu().Add(new ColDeletePlanAssignmentMenuCommand(date));
    GetMenu().Add(new ColDeletePlanVagtMenuCommand(date));
}

void PlanHeaderRep::Draw(const DRAWITEMSTRUCT& item)
{
    FillCell(item);
    const int days = CurrentResolutionDays();
    if (GridDrawingPolicy* policy = GetGridDrawingPolicy(days)) policy->DrawHeaderCell(item, date_);
    const RECT& rc = item.rcItem;
    const LONG half = (rc.bottom - rc.top) / 2;
    const ProgressManager& progress = GetProgressManager();
    if (progress.IsProgressDate(date_)) Triangle(item.hDC, rc.left, rc.left + half, rc.bottom, half);
    Time end = date_;
    end.AddDays(days);
    // The end is the first day of the following column: a 7-day column from the 3rd tests the
    // 10th. Neighbouring headers thus each draw half of one mark at their common border.
    if (progress.IsProgressDate(end)) Triangle(item.hDC, rc.right, rc.right - half, rc.bottom, half);
}

void PlanHeaderRep::Print(const DRAWITEMSTRUCT& item)
{
    FillCell(item);
    if (GridDrawingPolicy* policy = GetGridDrawingPolicy(CurrentResolutionDays()))
        policy->DrawPrintHeaderCell(item, date_);
}
