/*
 * Lists profiles by title and week total and turns mouse input into calls on the catalogue: a
 * right click reports the selection and opens the menu, a double click edits. Menu commands hold
 * the catalogue themselves, so the list only passes the chosen id to the registry that the menu
 * was given.
 */
#include "catalogues/schedules/WorkHourProfileListBox.h"

#include "catalogues/schedules/DialogWorkHourCataloque.h"
#include "catalogues/schedules/WorkHourProfileMenuCommands.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/time/WorkMinutesText.h"
#include "dragdrop/DragSession.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
// DT_NOPREFIX draws an ampersand in a title as it is instead of underlining the next letter.
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT rightText = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX;

void WriteTitle(WorkHourProfile* profile, char* buffer, int size)
{
    // A long title is cut to fit: a size of 10 keeps 9 characters and the terminator.
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", profile->GetTitle());
}

void WriteWeekTotal(WorkHourProfile* profile, char* buffer, int size)
{
    WriteWorkMinutes(profile->WeekTotalMinutes(), buffer, size);
}
} // namespace

WorkHourProfileListBox::WorkHourProfileListBox(CWnd* owner, DialogWorkHourCataloque* catalogue)
    : ObjectListBox<WorkHourProfile>(owner, ControlId), catalogue_(catalogue), registry_(this)
{
    AppendColumn(new ObjectListBoxColumn<WorkHourProfile>(1692, Representation<WorkHourProfile>(&WriteTitle),
                                                          leftText));
    AppendColumn(new ObjectListBoxColumn<WorkHourProfile>(
        1693, Representation<WorkHourProfile>(&WriteWeekTotal), rightText));
    menu_.SetRegistry(&registry_);
    menu_.Add(new EditWorkHourMenuCommand(catalogue));
    menu_.Add(new DeleteWorkHourMenuCommand(catalogue));
}

void WorkHourProfileListBox::ContextMenu(int x, int y)
{
    // The catalogue hears of the selection before the menu is shown, so its state is current when
    // a command runs.
    if (catalogue_) catalogue_->OnProfileSelected();
    menu_.Show(POINT{x, y});
}

void WorkHourProfileListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int WorkHourProfileListBox::DragObject(WorkHourProfile* profile)
{
    // The session lives on the stack, so the drag must be over before this call returns.
    DragSession session(DragKind, profile, this);
    return session.RunDragLoop();
}

int WorkHourProfileListBox::OnDoubleClickObject(WorkHourProfile*)
{
    if (catalogue_) catalogue_->OnEdit();
    return 1;
}
