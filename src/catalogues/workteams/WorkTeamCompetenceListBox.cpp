/*
 * Shows competence requirements as rows and turns dropped competences into new ones. Load makes
 * one handle per existing requirement, and InsertCompetence adds a handle for a requirement still
 * to be created. Rows only point to handles, so a handle is stored before its row is added, and
 * rows are cleared before their handles. The inserting methods do not notify the page; the drop
 * target calls Changed afterwards.
 */
#include "catalogues/workteams/WorkTeamCompetenceListBox.h"

#include "catalogues/workteams/CreateCompetenceRequirementHandle.h"
#include "catalogues/workteams/EditCompetenceRequirementHandle.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/TaskType.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
void WriteText(CompetenceRequirementHandle* handle, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", handle->GetDisplayText());
}
} // namespace

WorkTeamCompetenceListBox::WorkTeamCompetenceListBox(CWnd* owner, std::unique_ptr<OnDroppedAction> action)
    : ObjectListBox<CompetenceRequirementHandle>(owner, ControlId), target_(this), action_(std::move(action))
{
    AppendColumn(new ObjectListBoxColumn<CompetenceRequirementHandle>(
        ControlId, Representation<CompetenceRequirementHandle>(&WriteText),
        DT_LEFT | DT_SINGLELINE | DT_NOPREFIX));
}

WorkTeamCompetenceListBox::~WorkTeamCompetenceListBox() = default;

void WorkTeamCompetenceListBox::RegisterDropTarget()
{
    target_.Register(this);
}

void WorkTeamCompetenceListBox::OnBeforeDestroy()
{
    target_.Unregister();
    RemoveAll(0);
}

void WorkTeamCompetenceListBox::Load(TaskType* team)
{
    // A null work team leaves the list empty.
    Clear();
    handles_.clear();
    if (team)
        for (ResourceRequirement* requirement : EntriesOf(team->GetRequirements()))
            handles_.push_back(std::make_unique<EditCompetenceRequirementHandle>(team, requirement));
    SetRedrawFlag(0);
    for (const auto& handle : handles_)
        AddObject(handle.get());
    SetRedrawFlag(1);
    InvalidateBox();
}

void WorkTeamCompetenceListBox::InsertCompetence(int index, Qualification* competence)
{
    // The handle goes to the end of handles_ whatever the row index: with three rows and three
    // handles, a drop at index 1 gives the second row but the fourth handle.
    handles_.push_back(std::make_unique<CreateCompetenceRequirementHandle>(
        action_ ? action_->GetTaskType() : nullptr, competence));
    InsertHandle(index, handles_.back().get());
    Select(handles_.back().get());
}

void WorkTeamCompetenceListBox::InsertHandle(int index, CompetenceRequirementHandle* handle)
{
    const int count = GetRowCount();
    // An index outside the rows appends: with 3 rows, both -1 and 7 become 3.
    InsertObject(index < 0 || index > count ? count : index, handle);
}

void WorkTeamCompetenceListBox::Changed()
{
    if (action_) action_->Dropped();
}
