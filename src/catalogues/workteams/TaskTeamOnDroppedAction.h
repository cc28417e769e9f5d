#pragma once

#include "catalogues/ListBoxOnDroppedAction.h"

class EmployeePage;

// Hands the preferred-employee list's drops to its page.
class TaskTeamOnDroppedAction : public ListBoxOnDroppedAction
{
public:
    explicit TaskTeamOnDroppedAction(EmployeePage* page) : page_(page) {}
    void Dropped() override;

private:
    EmployeePage* page_;
};
