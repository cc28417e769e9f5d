#pragma once

#include "controls/IPlanGrid.h"
#include "core/framework/PtrList.h"
#include "platform/win/base/Geometry.h"

#include <memory>

class CWnd;
class ColHeaderRep;
class Command;
class DCSetup;
class DragSession;
class PlanViewDropTarget;
class Event;
class Graphic;
class IPlanViewDropTargetImpl;
class PlanItemRep;
class PlanViewPicture;
class PopupMenuRegistry;
class ScenarioActivated;
class StamperScenario;
class StructureVisitor;

// How pictures, scenarios, targets, behaviours and printouts reach a plan view without knowing its
// window class. Every grid operation is offered too, answered by the view's grid.
//
// Days are offsets from the plan period's first day; grid column c covers the days c * R - w to
// (c + 1) * R - 1 - w at resolution R, w being the period's first weekday when R > 1, else 0.
// The plan y of a point in a row is the row's sequence number * 100 plus its y in the row.
class IPlanView : public virtual IPlanGrid
{
public:
    // The view's column representations, owned by the view; each new one appends itself.
    virtual ptrlist<ColHeaderRep>& GetColumnReps() = 0;
    virtual void SetBusy() = 0;
    virtual void ClearBusy() = 0;
    // Runs the command through DoCommand once the current message is over; the view owns it now.
    virtual int PostCommand(Command* command) = 0;
    // Publishes the event once the current message is over; a detached view deletes it at once.
    virtual void PostEvent(Event* event) = 0;
    virtual void StartAutoScroll() = 0;
    virtual void StopAutoScroll() = 0;
    virtual StamperScenario* GetStamper() = 0;
    // The view owns the stamper from now on.
    virtual void SetStamper(StamperScenario* stamper) = 0;
    virtual void EndStamper() = 0;
    virtual PopupMenuRegistry& GetPopupMenuRegistry() = 0;
    // The row under a client point, or null outside every row.
    virtual PlanItemRep* RepAtPoint(POINT client) = 0;
    // Owned by the caller: hover tooltips of every view, or of this view, stay away while it lives.
    virtual ScenarioActivated* CreateGlobalToolTipPreventer() = 0;
    virtual ScenarioActivated* CreateLocalToolTipPreventer() = 0;
    // The picture owns the graphic from now on.
    virtual void AddToPicture(Graphic* graphic) = 0;
    // The view owns the representation from now on.
    virtual void AddRowRep(PlanItemRep* rep) = 0;
    virtual PlanViewPicture* GetPicture() = 0;
    // The window that had the capture before.
    virtual CWnd* CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // 0 is the standard arrow.
    virtual void SetCursorById(int cursorId) = 0;
    virtual void SetPrinting(int printing) = 0;
    // 0 while one column is widened to the cell area.
    virtual int IsColumnWidthNormal() = 0;
    // Status-bar texts of the gestures.
    virtual const char* GetDragHint() = 0;
    virtual const char* GetResizeHint() = 0;
    virtual const char* GetMoveHint() = 0;
    // The drop strategy for the session's drag kind, or null; the caller owns it.
    virtual IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session,
                                                          PlanViewDropTarget* context) = 0;
    // Column ranges to day ranges and back; top and bottom are copied.
    virtual void ColumnsToDays(RECT& days, const RECT& columns) = 0;
    virtual void DaysToColumns(RECT& columns, const RECT& days) = 0;
    // Selections: left and right are days, top and bottom row sequence numbers; the offset is in
    // days and rows.
    virtual int CanCopySelection(const RECT& selection, POINT offset) = 0;
    virtual void CopySelection(const RECT& selection, POINT offset) = 0;
    virtual void DeleteSelection(const RECT& selection) = 0;
    virtual void DeleteSelectionAssignments(const RECT& selection) = 0;
    virtual int BehaviourQuery(int what) = 0;
    virtual void BehaviourHook(int what, int value) = 0;
    virtual void MarkSelectionIndisposible(const RECT& selection) = 0;
    // Rebuilds the view once the current message is over.
    virtual void Refresh() = 0;
    virtual void Refresh2() = 0;
    // Hands the visitor every row's task or resource, in grid order.
    virtual void VisitRows(StructureVisitor* visitor) = 0;
    // Drawing-context set-ups, owned by the caller.
    virtual std::unique_ptr<DCSetup> CreateItemDCSetup(int row) = 0;
    virtual std::unique_ptr<DCSetup> CreateGridDCSetup() = 0;
    virtual std::unique_ptr<DCSetup> CreateLocalGridDCSetup() = 0;
    // The row's sequence number among the counted rows.
    virtual int GetRowSequence(int rowKey) = 0;
    virtual void RowRectToPlan(int rowKey, RECT& rect) = 0;
    // Answers the amount added to y.
    virtual int RowToPlan(int rowKey, POINT& point) = 0;
    virtual void PlanRectToRow(RECT& rect) = 0;
    virtual void PlanToRow(POINT& point) = 0;
    virtual CWnd* GetWindow() = 0;
    virtual CWnd* GetWindow2() = 0;

protected:
    IPlanView() = default;
};
