#pragma once

#include "controls/PopupMenuCommand.h"

class DialogDutyTypeCataloque;

// "&Edit..." of the duty type list's menu: edits the clicked duty type through the window.
class EditDutyTypeMenuCommand : public PopupMenuCommand
{
public:
    explicit EditDutyTypeMenuCommand(DialogDutyTypeCataloque* window);
    void Execute() override;

private:
    DialogDutyTypeCataloque* window_; // not owned
};
