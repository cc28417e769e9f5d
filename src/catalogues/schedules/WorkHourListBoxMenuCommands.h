#pragma once

#include "catalogues/schedules/WorkHourListBox.h"
#include "dialogs/MemberMenuCommand.h"

// The day list's context menu: copy one weekday, paste it onto another.

class CopyWorkHourProfileMenuCommand : public MemberMenuCommand<WorkHourListBox, &WorkHourListBox::Copy>
{
public:
    explicit CopyWorkHourProfileMenuCommand(WorkHourListBox* list) : MemberMenuCommand(list, 3000, "&Copy") {}
};

class PasteWorkHourProfileMenuCommand : public MemberMenuCommand<WorkHourListBox, &WorkHourListBox::Paste>
{
public:
    explicit PasteWorkHourProfileMenuCommand(WorkHourListBox* list) : MemberMenuCommand(list, 3001, "&Paste")
    {
    }
    // Only while a row has been copied.
    int IsEnabled() override { return GetOwner()->GetCopyBuffer() != nullptr; }
};
