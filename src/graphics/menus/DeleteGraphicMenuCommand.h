#pragma once

#include "controls/PopupMenuCommand.h"

class Graphic;

// "Remove": deletes what the bar the menu was opened on stands for, as one undo step.
class DeleteGraphicMenuCommand : public PopupMenuCommand
{
public:
    explicit DeleteGraphicMenuCommand(Graphic* graphic);
    void Execute() override;

private:
    Graphic* graphic_; // not owned
};
