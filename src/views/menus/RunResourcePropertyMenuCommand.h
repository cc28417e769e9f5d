#pragma once

#include "controls/PopupMenuCommand.h"

class CWnd;
class Resource;

// "Properties...": the employee editor for the row's employee.
class RunResourcePropertyMenuCommand : public PopupMenuCommand
{
public:
    RunResourcePropertyMenuCommand(Resource* resource, CWnd* window);
    void Execute() override;

private:
    Resource* resource_; // not owned
    CWnd* window_;       // not owned
};
