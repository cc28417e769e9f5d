/*
 * Answers drag events over single plan rows. The text for the dragged object is built once, at
 * construction, from the session's kind and payload. Each Over shows it beside the cursor and then
 * asks a short-lived target for the row under the point; Drop looks that target up afresh. Row
 * targets take points in row coordinates, so the client point is copied and converted for them,
 * while the session's start point is passed on as it stands.
 */
#include "interaction/stamping/PlanItemDropTargetImpl.h"

#include "controls/CursorToolTip.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/VagtType.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/PlanItemRep.h"
#include "interaction/stamping/PlanItemHeaderDropTarget.h"
#include "interaction/stamping/PlanItemRepDropTarget.h"
#include "platform/mfc/CWnd.h"
#include "views/planview/IPlanView.h"

#include <string>

namespace
{
std::string EmployeeOf(const Assignment<Resource, Task, Time>& piece)
{
    return piece.GetRequirement()->GetPlanItem()->GetResource()->GetName();
}

std::string WorkTeamOf(const Assignment<Task, Resource, Time>& piece)
{
    return piece.GetRequirement()->GetPlanItem()->GetTask()->GetTypeTitle();
}

// What follows the cursor while the kind's payload is dragged over plan rows.
std::string DragTextOf(int kind, void* payload)
{
    if (!payload) return {};
    // The kind alone tells what the untyped payload points to, so each cast relies on kind and
    // payload belonging together.
    switch (kind) {
    case 1: {
        auto& piece = *static_cast<Assignment<Task, Resource, Time>*>(payload);
        // A piece on the task side names the employee of its partner when it has one, otherwise
        // its own work team.
        return piece.GetPartner() ? EmployeeOf(*piece.GetPartner()) : WorkTeamOf(piece);
    }
    case 2: {
        auto& piece = *static_cast<Assignment<Resource, Task, Time>*>(payload);
        // Without a partner there is no work team to name, so the employee stands alone; with one
        // the text reads employee, "at", work team.
        if (!piece.GetPartner()) return EmployeeOf(piece);
        return EmployeeOf(piece) + " at " + WorkTeamOf(*piece.GetPartner());
    }
    case 5:
        return static_cast<VagtType*>(payload)->GetTitle();
    case 7:
        return static_cast<Qualification*>(payload)->GetText();
    case 8:
        return static_cast<Person*>(payload)->GetName();
    case 10:
        return static_cast<PlanItem<Resource, Task, Time>*>(payload)->GetResource()->GetName();
    default:
        return {};
    }
}
} // namespace

PlanItemDropTargetImpl::PlanItemDropTargetImpl(IPlanView* view, DragSession* session)
    : view_(view), dragText_(session ? DragTextOf(session->GetKind(), session->GetPayload()).c_str() : "")
{
}

int PlanItemDropTargetImpl::Enter(CWnd*, DragSession*, POINT)
{
    StartCursorToolTip(view_->GetWindow(), nullptr, nullptr);
    return 1;
}

void PlanItemDropTargetImpl::Leave(CWnd*)
{
    HideCursorToolTip();
}

int PlanItemDropTargetImpl::Over(CWnd*, DragSession* session, POINT point)
{
    POINT screen = point;
    view_->GetWindow()->ClientToScreen(&screen);
    // Placed in screen coordinates, 12 pixels right of and above the cursor: a cursor at (100,
    // 200) puts the text at (112, 188). This comes before the row lookup, so the text also follows
    // where no row is found.
    ShowCursorToolTipAt(POINT{screen.x + 12, screen.y - 12}, dragText_.Chars(), 0);
    std::unique_ptr<PlanItemDropTarget> target = FindRowTarget(point);
    if (!target || !session) return 0;
    POINT inRow = point;
    view_->ClientToRow(inRow);
    return target->CanDrop(session->GetKind(), session->GetPayload(), inRow, session->GetStartPoint())
        .accepted;
}

Command* PlanItemDropTargetImpl::Drop(CWnd*, DragSession* session, POINT point)
{
    std::unique_ptr<PlanItemDropTarget> target = FindRowTarget(point);
    if (!target || !session) return nullptr;
    POINT inRow = point;
    view_->ClientToRow(inRow);
    return target->Drop(session->GetKind(), session->GetPayload(), inRow, session->GetStartPoint());
}

std::unique_ptr<PlanItemDropTarget> PlanItemDropTargetImpl::FindRowTarget(POINT client)
{
    return PlanRowDropTargetAt(view_, client);
}

std::unique_ptr<PlanItemDropTarget> PlanRowDropTargetAt(IPlanView* view, POINT client)
{
    if (PlanItemRep* rep = view->RepAtPoint(client)) return std::make_unique<PlanItemRepDropTarget>(rep);
    // Only a miss on the cells gets here. With a column 20 wide, a point at x 5 is looked up again
    // at x 25, and a row found there counts as hit on its header.
    PlanItemRep* header = view->RepAtPoint(POINT{client.x + view->GetColumnWidth(), client.y});
    if (!header) return nullptr;
    return std::make_unique<PlanItemHeaderDropTarget>(header);
}

IPlanViewDropTargetImpl* CreatePlanItemDropTargetImpl(IPlanView* view, DragSession* session)
{
    return new PlanItemDropTargetImpl(view, session);
}
