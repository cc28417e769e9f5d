/*
 * Shows a work-hour profile as one row for each weekday. SetProfile takes a use of the profile and
 * calls Fill, which builds a handle per day and adds it to the box; the column writers turn a
 * handle into text when a cell is needed. The box works with pointers to handles owned here, and
 * the handles refer to days inside the profile, so rows, handles and profile must be let go in
 * that order.
 */
#include "catalogues/employees/EmployeeWorkHourListBox.h"

#include "controls/EnglishWeekdays.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/WorkHourDayText.h"
#include "core/catalogues/WorkHourProfile.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
using Handle = EmployeeWorkHourHandle;

void WriteWeekday(Handle* handle, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", EnglishWeekdays::Name(handle->GetWeekday()));
}

// Off days show only their name.
void WriteFrom(Handle* handle, char* buffer, int size)
{
    WriteDayFrom(handle->GetDay(), buffer, size);
}

void WriteTo(Handle* handle, char* buffer, int size)
{
    WriteDayTo(handle->GetDay(), buffer, size);
}

void WriteBreak(Handle* handle, char* buffer, int size)
{
    WriteDayBreak(handle->GetDay(), buffer, size);
}

void WriteHours(Handle* handle, char* buffer, int size)
{
    WriteDayNet(handle->GetDay(), buffer, size);
}
} // namespace

EmployeeWorkHourListBox::EmployeeWorkHourListBox(CWnd* owner, std::unique_ptr<OnDroppedAction> action)
    : ObjectListBox<EmployeeWorkHourHandle>(owner, ControlId), target_(this), action_(std::move(action))
{
    // Each column is tied to the id of its header text in the page's dialog, and WriteWeekday and
    // its siblings supply the cell text.
    AppendColumn(
        new ObjectListBoxColumn<Handle>(WeekdayHeaderId, Representation<Handle>(&WriteWeekday), DT_LEFT));
    AppendColumn(new ObjectListBoxColumn<Handle>(FromHeaderId, Representation<Handle>(&WriteFrom), DT_RIGHT));
    AppendColumn(new ObjectListBoxColumn<Handle>(ToHeaderId, Representation<Handle>(&WriteTo), DT_RIGHT));
    AppendColumn(
        new ObjectListBoxColumn<Handle>(BreakHeaderId, Representation<Handle>(&WriteBreak), DT_RIGHT));
    AppendColumn(
        new ObjectListBoxColumn<Handle>(HoursHeaderId, Representation<Handle>(&WriteHours), DT_RIGHT));
}

EmployeeWorkHourListBox::~EmployeeWorkHourListBox()
{
    // Gives back the use that SetProfile took.
    if (profile_) profile_->DecrementUseCount();
}

void EmployeeWorkHourListBox::RegisterDropTarget()
{
    target_.Register(this);
}

void EmployeeWorkHourListBox::OnBeforeDestroy()
{
    // The target is unregistered while the window still exists.
    target_.Unregister();
    RemoveRows();
}

void EmployeeWorkHourListBox::RemoveRows()
{
    // The box is emptied before the handles its rows point to are destroyed. Without a window
    // there are no rows to remove.
    if (GetSafeHwnd()) RemoveAll(0);
    handles_.clear();
}

void EmployeeWorkHourListBox::Clear()
{
    // The handles refer to the profile's days, so they go before its use is given back.
    RemoveRows();
    if (profile_) profile_->DecrementUseCount();
    profile_ = nullptr;
}

void EmployeeWorkHourListBox::SetProfile(WorkHourProfile* profile)
{
    // The use of the new profile first: dropping the profile shown again never lets it reach 0.
    if (profile) profile->AddReference();
    Clear();
    profile_ = profile;
    Fill();
}

void EmployeeWorkHourListBox::Fill()
{
    // Without a window the profile is just kept; the page calls Fill again once the list is
    // attached.
    if (!GetSafeHwnd() || !profile_) return;
    // Fill may run again for the same profile, so earlier rows are removed to keep the days from
    // appearing twice.
    RemoveRows();
    // Drawing is held back while the rows are added, then done once at the end.
    SetRedrawFlag(0);
    for (int weekday = 0; weekday < WorkHourProfile::DaysPerWeek; ++weekday) {
        // The vector may move its pointers as it grows, but the handles themselves stay put, so
        // the addresses given to the box remain valid.
        handles_.push_back(
            std::make_unique<Handle>(profile_->GetDays()[static_cast<std::size_t>(weekday)], weekday));
        AddObject(handles_.back().get());
    }
    SetRedrawFlag(1);
    InvalidateBox();
}

const char* EmployeeWorkHourListBox::GetName() const
{
    return profile_ ? profile_->GetTitle() : "";
}

void EmployeeWorkHourListBox::Dropped()
{
    if (action_) action_->Dropped();
}
