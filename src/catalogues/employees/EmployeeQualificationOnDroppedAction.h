#pragma once

#include "catalogues/employees/EmployeeCompetenceListBox.h"

class EmployeeCompetencePage;

// Hands the competence list's changes to its page.
class EmployeeQualificationOnDroppedAction : public EmployeeCompetenceListBox::OnDroppedAction
{
public:
    explicit EmployeeQualificationOnDroppedAction(EmployeeCompetencePage* page) : page_(page) {}
    void Dropped() override;

private:
    EmployeeCompetencePage* page_;
};
