/*
 * Fills the rows of the employee catalogue and turns mouse actions on them into work done
 * elsewhere. The columns get their content from a PersonHandler through the static functions. A
 * drag either runs a drag session or publishes a request to add the employee, depending on whether
 * a drop target is armed.
 */
#include "catalogues/employees/PersonListBox.h"

#include "catalogues/DragDropTargetSelector.h"
#include "catalogues/employees/EditPersonMenuCommand.h"
#include "catalogues/employees/PersonDialog.h"
#include "catalogues/employees/PersonOrder.h"
#include "controls/ObjectListBoxColumn.h"
#include "controls/ObjectListBoxMarkColumn.h"
#include "core/catalogues/Person.h"
#include "core/events/AddResourceEvent.h"
#include "core/events/EventBus.h"
#include "dragdrop/DragSession.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
constexpr UINT TextFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr int TriangleShape = 2;

void Write(char* buffer, int size, const char* text)
{
    // Going through "%s" keeps a percent sign in a name as it is, and text longer than size - 1 is
    // cut.
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text);
}
} // namespace

void PersonListBox::WriteInitials(PersonHandler* handler, char* buffer, int size)
{
    Write(buffer, size, handler->GetPerson()->GetShortName());
}

void PersonListBox::WriteCompetence(PersonHandler* handler, char* buffer, int size)
{
    Write(buffer, size, FirstCompetenceInitials(*handler->GetPerson()));
}

void PersonListBox::WriteName(PersonHandler* handler, char* buffer, int size)
{
    Write(buffer, size, handler->GetPerson()->GetName());
}

int PersonListBox::MarkNotInPlan(PersonHandler* handler, COLORREF& colour, int& shape)
{
    colour = RGB(0, 0, 0);
    shape = TriangleShape;
    // The result decides whether the mark is drawn: 1 for an employee the plan lacks, else 0.
    // Colour and shape are set either way.
    return handler->IsInPlan() == 0 ? 1 : 0;
}

PersonListBox::PersonListBox(PersonDialog* window)
    : ObjectListBox<PersonHandler>(window, ControlId), window_(window), registry_(this)
{
    AppendColumn(new ObjectListBoxMarkColumn<PersonHandler>(MarkHeaderId, &MarkNotInPlan));
    AppendColumn(new ObjectListBoxColumn<PersonHandler>(
        InitialsHeaderId, Representation<PersonHandler>(&WriteInitials), TextFormat));
    AppendColumn(new ObjectListBoxColumn<PersonHandler>(
        CompetenceHeaderId, Representation<PersonHandler>(&WriteCompetence), TextFormat));
    AppendColumn(new ObjectListBoxColumn<PersonHandler>(
        NameHeaderId, Representation<PersonHandler>(&WriteName), TextFormat));
    SetRegistry(&registry_);
    PopupMenuClient::Add(new EditPersonMenuCommand(window));
}

int PersonListBox::DragObject(PersonHandler* handler)
{
    if (!handler) return 0;
    // An armed target comes first, and then an employee already in the plan can be dragged too.
    // With none armed, a drag of such an employee does nothing.
    if (DragDropTargetSelector::Instance().IsArmed()) {
        DragSession session(DragKind, handler->GetPerson(), this);
        session.RunDragLoop();
    } else if (handler->IsInPlan() == 0) {
        PublishEvent(new AddResourceEvent(handler->GetPerson()));
    }
    return 0;
}

void PersonListBox::ContextMenu(int x, int y)
{
    Show(POINT{x, y});
}

void PersonListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int PersonListBox::OnDoubleClickObject(PersonHandler*)
{
    // The handler is not needed: Edit works on the selected row, which the first click of the pair
    // has set.
    if (window_) window_->Edit();
    return 1;
}
