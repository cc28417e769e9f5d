/*
 * Shows the editor's requirement handles as rows and turns drops into new ones. Fill and
 * RegisterDropTarget need the box's window, so the dialog calls them once the control is bound.
 * From then on DropCompetence adds to both the rows and the handle list, and the action tells the
 * dialog. Rows are plain pointers to handles the editor owns.
 */
#include "dialogs/ProjectActivityCompetenceListBox.h"

#include "controls/ObjectListBoxColumn.h"
#include "dialogs/PACreateCompetenceRequirementHandle.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
// Going through "%s" prints a percent sign in the text as it stands; a text too long for the
// buffer is cut and still terminated.
void WriteHandle(PACompetenceRequirementHandle* handle, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", handle->GetDisplayText());
}
} // namespace

ProjectActivityCompetenceListBox::ProjectActivityCompetenceListBox(CWnd* owner,
                                                                   RequirementEditorBase::HandleList* handles,
                                                                   std::unique_ptr<OnDroppedAction> action)
    : ObjectListBox<PACompetenceRequirementHandle>(owner, ControlId), handles_(handles),
      action_(std::move(action))
{
    AppendColumn(new ObjectListBoxColumn<PACompetenceRequirementHandle>(
        ControlId, Representation<PACompetenceRequirementHandle>(&WriteHandle), 0));
}

ProjectActivityCompetenceListBox::~ProjectActivityCompetenceListBox() = default;

void ProjectActivityCompetenceListBox::RegisterDropTarget()
{
    if (target_) target_->RegisterFor(*this);
}

void ProjectActivityCompetenceListBox::OnBeforeDestroy()
{
    // The target is unregistered while the box still has its window, and the rows are dropped
    // after it.
    if (target_) target_->UnregisterFromBox();
    RemoveAll(0);
}

void ProjectActivityCompetenceListBox::Fill()
{
    SetRedrawFlag(0);
    for (const auto& handle : *handles_)
        AddObject(handle.get());
    SetRedrawFlag(1);
    InvalidateBox();
}

// Adds up row heights from the first visible row until they reach y. With row 2 on top and rows 16
// high, y = 20 gives 16, then 32, so the answer is row 3; y = 16 still gives row 2.
int ProjectActivityCompetenceListBox::InsertionRow(int y)
{
    const int count = GetRowCount();
    int row = static_cast<int>(SendMessage(LB_GETTOPINDEX, 0, 0));
    int sum = 0;
    for (; row < count; ++row) {
        sum += static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(row), 0));
        if (sum >= y) return row;
    }
    return count;
}

void ProjectActivityCompetenceListBox::DropCompetence(Qualification* competence, int y)
{
    auto handle = std::make_unique<PACreateCompetenceRequirementHandle>(competence);
    const int row = InsertObject(InsertionRow(y), handle.get());
    SelectAt(row);
    // Moving the unique_ptr leaves the handle at its address, so the pointer already in the row
    // stays valid.
    handles_->push_back(std::move(handle));
    if (action_) action_->Dropped();
}

void ProjectActivityCompetenceListBox::DropHandle(PACompetenceRequirementHandle* handle, int y)
{
    InsertObject(InsertionRow(y), handle);
    if (action_) action_->Dropped();
}
