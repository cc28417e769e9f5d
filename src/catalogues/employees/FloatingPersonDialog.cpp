/*
 * Runs the employee catalogue as a floating window that keeps its rows in step with the rest of
 * the program. The constructor subscribes to plan, assignment and editing events, then creates,
 * places and shows the window. Events about one employee look up its handler and are ignored if it
 * has none; opening or closing a plan rebuilds the rows. The object lives on the heap and deletes
 * itself after its window is gone.
 */
#include "catalogues/employees/FloatingPersonDialog.h"

#include "catalogues/CataloguePlacement.h"
#include "catalogues/employees/PersonAttributesChangedEvent.h"
#include "catalogues/employees/PersonEditingEvent.h"
#include "commands/structure/PersonAssignedEvent.h"
#include "commands/structure/PersonReleasedEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"

FloatingPersonDialog::FloatingPersonDialog(FloatingDialogServerBase* server,
                                           const FloatingDialogRequest& request)
    : FloatingDialog(server)
{
    using Self = FloatingPersonDialog;
    AddEntry(new TypedOnEventEntry<Self, OpenPlanEvent>(this, &Self::OnOpenPlan));
    AddEntry(new TypedOnEventEntry<Self, ClosePlanEvent>(this, &Self::OnClosePlan));
    AddEntry(new TypedOnEventEntry<Self, PersonReleasedEvent>(this, &Self::OnReleased));
    AddEntry(new TypedOnEventEntry<Self, PersonAssignedEvent>(this, &Self::OnAssigned));
    AddEntry(new TypedOnEventEntry<Self, PersonAttributesChangedEvent>(this, &Self::OnAttributesChanged));
    AddEntry(new TypedOnEventEntry<Self, PersonEditingEvent>(this, &Self::OnEditing));
    // If the window cannot be created, it is neither placed nor shown.
    if (!Create(nullptr)) return;
    Place(request);
    ShowWindow(SW_SHOW);
}

void FloatingPersonDialog::Place(const FloatingDialogRequest& request)
{
    // A side other than 0 asks for a place beside the anchor in the request.
    if (request.Side() != 0) {
        PlaceBesideAnchor(*this, request);
        return;
    }
    // Centred on the screen as its template asks, then 200 pixels left and 100 up.
    RECT own{};
    GetWindowRect(&own);
    const int width = static_cast<int>(own.right - own.left);
    const int height = static_cast<int>(own.bottom - own.top);
    // On a screen 1920 wide, a dialog 400 wide gets (1920 - 400) / 2 - 200 = 560.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2 - 200;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2 - 100;
    // On a small screen the shift can give a negative position, which becomes 0 so that the top
    // left corner stays visible. The size passed is ignored because of SWP_NOSIZE.
    SetWindowPos(nullptr, x > 0 ? x : 0, y > 0 ? y : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FloatingPersonDialog::ActivateDialog(const FloatingDialogRequest&)
{
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The structure commands announce an employee row entering or leaving any employee structure, a
// duty template's too, and an employee may have more than one row: the mark follows what the open
// plan's duty side holds once the row has moved.
void FloatingPersonDialog::Recheck(const Person* person)
{
    PersonHandler* handler = HandlerOf(person);
    if (!handler) return;
    // Looked up afresh instead of being derived from the event: an employee with two duty rows who
    // loses one is still in the plan.
    handler->SetInPlan(PlanEmployees().count(person) ? 1 : 0);
    GetList().InvalidateBox();
}

void FloatingPersonDialog::OnReleased(PersonReleasedEvent* event)
{
    Recheck(event->GetPerson());
}

void FloatingPersonDialog::OnAssigned(PersonAssignedEvent* event)
{
    Recheck(event->GetPerson());
}

void FloatingPersonDialog::OnAttributesChanged(PersonAttributesChangedEvent* event)
{
    // The handler's state is unchanged; a repaint is enough to show the new attributes.
    if (HandlerOf(event->GetPerson())) GetList().InvalidateBox();
}

void FloatingPersonDialog::OnEditing(PersonEditingEvent* event)
{
    PersonHandler* handler = HandlerOf(event->GetPerson());
    if (!handler) return;
    handler->SetEditing(event->IsEditing());
    // The buttons are updated after the handler has its new editing state.
    UpdateButtons();
    // The employee's row is selected both when editing starts and when it ends.
    GetList().Select(handler);
}

void FloatingPersonDialog::PostNcDestroy()
{
    // The server must let go of the dialog before the object is deleted; no member may be used
    // after the delete.
    DetachFromServer();
    delete this;
}
