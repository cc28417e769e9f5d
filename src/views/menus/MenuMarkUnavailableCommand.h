#pragma once

#include "controls/PopupMenuCommand.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// "Mark unavailable": the rows of a selection of days and row sequence numbers become unavailable
// on those days, in one undoable step.
class MenuMarkUnavailableCommand : public PopupMenuCommand
{
public:
    MenuMarkUnavailableCommand(IPlanView* view, const RECT& selection, int offset);
    void Execute() override;

private:
    IPlanView* view_; // not owned
    RECT selection_;
};
