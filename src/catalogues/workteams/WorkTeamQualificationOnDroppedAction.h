#pragma once

#include "catalogues/workteams/WorkTeamCompetenceListBox.h"

class CompetencePage;

// Hands the competence list's drops to its page, and the page's work team to new rows.
class WorkTeamQualificationOnDroppedAction : public WorkTeamCompetenceListBox::OnDroppedAction
{
public:
    explicit WorkTeamQualificationOnDroppedAction(CompetencePage* page) : page_(page) {}
    void Dropped() override;
    TaskType* GetTaskType() override;

private:
    CompetencePage* page_;
};
