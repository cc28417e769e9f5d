#pragma once

#include "controls/PopupMenuCommand.h"

class DialogDutyTypeCataloque;

// "&Delete" of the duty type list's menu: deletes the clicked duty type through the window.
class DeleteDutyTypeMenuCommand : public PopupMenuCommand
{
public:
    explicit DeleteDutyTypeMenuCommand(DialogDutyTypeCataloque* window);
    void Execute() override;

private:
    DialogDutyTypeCataloque* window_; // not owned
};
