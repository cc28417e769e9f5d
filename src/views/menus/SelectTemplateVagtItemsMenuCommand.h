#pragma once

#include "views/menus/SelectPlanVagtItemsMenuCommand.h"

// "Select row" of an employee row of a duty template window.
class SelectTemplateVagtItemsMenuCommand : public SelectPlanVagtItemsMenuCommand
{
public:
    using SelectPlanVagtItemsMenuCommand::SelectPlanVagtItemsMenuCommand;
};
