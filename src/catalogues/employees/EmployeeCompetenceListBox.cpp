/*
 * Shows competences in a list whose rows can be dragged and which is a drop target itself.
 * DragObject and InsertAt share insertedAt_: a drop on this same list during the drag loop leaves
 * its row number there, and the drag uses it to find the original row again.
 */
#include "catalogues/employees/EmployeeCompetenceListBox.h"

#include "catalogues/ListBoxDropIndex.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/Qualification.h"
#include "dragdrop/DragSession.h"
#include "platform/win/controls/ControlStyles.h"

#include <cstdio>

namespace
{
void WriteText(Qualification* competence, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", competence->GetText());
}
} // namespace

EmployeeCompetenceListBox::EmployeeCompetenceListBox(CWnd* owner, std::unique_ptr<OnDroppedAction> action)
    : ObjectListBox<Qualification>(owner, ControlId), target_(this), action_(std::move(action))
{
    AppendColumn(
        new ObjectListBoxColumn<Qualification>(ControlId, Representation<Qualification>(&WriteText), 0));
}

EmployeeCompetenceListBox::~EmployeeCompetenceListBox() = default;

void EmployeeCompetenceListBox::RegisterDropTarget()
{
    target_.Register(this);
}

void EmployeeCompetenceListBox::OnBeforeDestroy()
{
    // The target is unregistered while the window still exists.
    target_.Unregister();
    RemoveAll(0);
}

bool EmployeeCompetenceListBox::Contains(const Qualification* competence)
{
    for (int row = 0; row < GetRowCount(); ++row)
        if (At(row) == competence) return true;
    return false;
}

void EmployeeCompetenceListBox::InsertAt(int index, Qualification* competence)
{
    const int count = GetRowCount();
    // An index out of range appends: in a list of 4 rows, -1 and 9 both become 4.
    if (index < 0 || index > count) index = count;
    InsertObject(index, competence);
    insertedAt_ = index;
}

int EmployeeCompetenceListBox::InsertionIndex(int y)
{
    return ListBoxDropIndex(*this, y);
}

void EmployeeCompetenceListBox::Changed()
{
    if (action_) action_->Dropped();
}

int EmployeeCompetenceListBox::DragObject(Qualification* competence)
{
    const auto selected = static_cast<int>(SendMessage(LB_GETCURSEL, 0, 0));
    // The drag starts only from the selected row, and only if that row holds this very object.
    if (selected < 0 || At(selected) != competence) return 0;
    insertedAt_ = -1;
    DragSession session(DragKind, competence, this);
    const int dropped = session.RunDragLoop();
    // The window may be gone when the drag loop returns, and then no row can be removed.
    if (!dropped || !GetSafeHwnd()) return dropped;
    // The dragged row itself goes, also when another row shows the same competence; a row that the
    // drop inserted above it moved it down by one.
    int dragged = selected;
    // With row 2 dragged, an insert at 1 or 2 pushes it to row 3, while an insert at 3 leaves it
    // at 2.
    if (insertedAt_ >= 0 && insertedAt_ <= dragged) ++dragged;
    insertedAt_ = -1;
    if (At(dragged) == competence) RemoveAt(dragged);
    Changed();
    return dropped;
}
