#include "../DragPlanFixture.h"

#include "app/SaveProjectAsTemplate.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/plan/TemplatePlan.h"
#include "interaction/project-drag/GrabbedCopyOf.h"

#include <gtest/gtest.h>

using namespace drag_plan;

// Two activities of one project on rows of the same work team: the copy of the grabbed one is
// the one the lookup ties to it, not the first of that team.
TEST(GrabbedCopyOf, IsTheCopyOfTheGrabbedActivityItself)
{
    DragPlan plan({{Crane()}});
    ProjectActivity<Time>* first = plan.Occupant(0, 3, 6);
    ProjectActivity<Time>* grabbed = plan.Occupant(0, 10, 12);
    plan.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, first, grabbed, 0, 5));
    ProjectTemplateID record;
    record.weeks = 1000;
    ProjectActivityCopyMap lookup;
    std::unique_ptr<TemplatePlan> copy = CopyProjectToNewTemplate(*grabbed, record, 0, lookup);
    ASSERT_EQ(lookup.size(), 2u);
    ProjectActivity<TimeSpan>* found = GrabbedCopyOf(lookup, grabbed);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(lookup.at(found), grabbed);
    EXPECT_EQ(found->GetDays(), 2);
    ProjectActivity<Time> stranger(plan.project);
    EXPECT_EQ(GrabbedCopyOf(lookup, &stranger), nullptr) << "no copy: the drag does not start";
}
