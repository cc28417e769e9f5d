#pragma once

#include "controls/PopupMenuCommand.h"

class PersonDialog;

// "&Properties..." of the employee list's menu: the catalogue's Edit.
class EditPersonMenuCommand : public PopupMenuCommand
{
public:
    explicit EditPersonMenuCommand(PersonDialog* window);
    void Execute() override;

private:
    PersonDialog* window_; // not owned
};
