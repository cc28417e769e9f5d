#pragma once

#include "controls/PopupMenuCommand.h"

class DialogCompetenceCataloque;

// "&Delete" of the competence list's menu: the window's Delete.
class DeleteCompetenceMenuCommand : public PopupMenuCommand
{
public:
    explicit DeleteCompetenceMenuCommand(DialogCompetenceCataloque* window);
    void Execute() override;

private:
    DialogCompetenceCataloque* window_; // not owned
};
