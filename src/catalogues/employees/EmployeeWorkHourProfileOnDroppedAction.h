#pragma once

#include "catalogues/employees/EmployeeWorkHourListBox.h"

class EmployeeSchedulePage;

// Hands a profile dropped onto the schedule to its page.
class EmployeeWorkHourProfileOnDroppedAction : public EmployeeWorkHourListBox::OnDroppedAction
{
public:
    explicit EmployeeWorkHourProfileOnDroppedAction(EmployeeSchedulePage* page) : page_(page) {}
    void Dropped() override;

private:
    EmployeeSchedulePage* page_;
};
