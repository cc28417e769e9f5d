#pragma once

#include "graphics/Visitor.h"

class TaskType;

// Answers 1 at the first graphic that shows work of the work team: an activity bar on a task row
// of that team, or a duty piece paired with an activity on such a row; a free piece shows none.
class GraphicContainTaskType : public Visitor
{
public:
    explicit GraphicContainTaskType(TaskType* team) : team_(team) {}

    int VisitPlanActivityGraphic(PlanActivityGraphic* graphic) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* graphic) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* graphic) override;
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* graphic) override;

private:
    int IsTeam(const TaskType* team) const { return team_ && team == team_ ? 1 : 0; }

    TaskType* team_; // not owned
};
