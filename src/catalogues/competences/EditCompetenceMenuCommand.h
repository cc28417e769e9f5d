#pragma once

#include "controls/PopupMenuCommand.h"

class DialogCompetenceCataloque;

// "&Edit..." of the competence list's menu: the window's Edit.
class EditCompetenceMenuCommand : public PopupMenuCommand
{
public:
    explicit EditCompetenceMenuCommand(DialogCompetenceCataloque* window);
    void Execute() override;

private:
    DialogCompetenceCataloque* window_; // not owned
};
