#pragma once

#include "controls/PopupMenuCommand.h"

class WorkHourListBox;

// The day list's context menu: copy one weekday, paste it onto another.

class CopyWorkHourProfileMenuCommand : public PopupMenuCommand
{
public:
    explicit CopyWorkHourProfileMenuCommand(WorkHourListBox* list)
        : PopupMenuCommand(3000, "&Copy"), list_(list)
    {
    }
    void Execute() override;

private:
    WorkHourListBox* list_;
};

class PasteWorkHourProfileMenuCommand : public PopupMenuCommand
{
public:
    explicit PasteWorkHourProfileMenuCommand(WorkHourListBox* list)
        : PopupMenuCommand(3001, "&Paste"), list_(list)
    {
    }
    void Execute() override;
    // Only while a row has been copied.
    int IsEnabled() override;

private:
    WorkHourListBox* list_;
};
