#pragma once

#include "MainFrameFixture.h"

#include "core/plan/ProjectTemplateID.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"

#include <vector>

class Person;
class TaskType;

// The main window over a stored plan of two weeks: three work teams, the first with a child task,
// and three employees; each team has an activity item, each employee a duty.
class PlanPanesTest : public MainFrameTest
{
protected:
    void SetUp() override;

    // Fills the open plan, saves it, closes it and opens it again from the database. Items last
    // from 8 to 16, duties over the given hours.
    void StoreAndReopenPlan(int dutyFrom = 8, int dutyTo = 16);
    ActivityPlanView* Activities() const;
    DutyPlanView* Duties() const;
    // Stores the project template of the header with one task of the first team, and registers the
    // template windows' classes, so that the template can be opened in its window.
    void StoreOneTaskTemplate(ProjectTemplateID& header);

    std::vector<TaskType*> teams;
    std::vector<Person*> people;
};
