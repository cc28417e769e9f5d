/*
 * Saves the resource requirements of project activities with their accepted qualifications and
 * reads them back in the same order. The qualifications must be in the shared catalogue list
 * before a load, since the rows hold just their ids. RequiringPlan adds the requirements to the
 * save and load of a stored plan, after the activities they belong to.
 */
#include "../PlanStorageFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Qualification.h"
#include "db/framework/TableHelpers.h"
#include "db/projects/ProjectRequirementStorage.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// Keeps the order both ways: the plan first, then the requirements that hang on its activities.
struct RequiringPlan : StoredPlan {
    void SaveAll()
    {
        Save();
        SavePlanProjectRequirements(plan.projects);
    }
    void LoadAll()
    {
        Load(window);
        LoadPlanProjectRequirements(plan.projects, window);
    }
};

} // namespace

// Fills the catalogue with the qualifications 11, 12 and 13 before each test.
class ProjectRequirementStorageTest : public PlanStorageTest
{
protected:
    void SetUp() override
    {
        PlanStorageTest::SetUp();
        for (int id : {11, 12, 13}) {
            competences.push_back(new Qualification(id, id, "Q", "Q"));
            QualificationList->Insert(Row<Qualification>(id, id), competences.back());
        }
    }
    // Index 0 is id 11, index 1 is id 12 and index 2 is id 13.
    std::vector<Qualification*> competences;
};

TEST_F(ProjectRequirementStorageTest, RequirementsComeBackWithTheirCompetencesInOrder)
{
    {
        RequiringPlan stored;
        auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
        stored.plan.projects.Append(project);
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        stored.AddActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)))->SetProjectActivity(activity);
        stored.taskRow->SetFlag(1);
        auto three = std::make_unique<ResourceRequirement>(0, std::string(60, 'w').c_str());
        // Deliberately not in the order of the ids, so that sorting by id anywhere on the way
        // would show.
        three->GetAccepted() = {competences[2], competences[0], competences[1]};
        activity->RequirementsRef().push_back(std::move(three));
        // Without accepted competences: it must come back all the same.
        activity->RequirementsRef().push_back(std::make_unique<ResourceRequirement>(0, "Any"));
        stored.SaveAll();
        // The priority is the place in the list counted from 1: 13 comes first, then 11 and 12.
        EXPECT_EQ(
            IntRows("SELECT priority, qualification FROM PlanProjectActivityAcceptedQualification ORDER BY "
                    "priority",
                    2),
            (std::vector<std::vector<int>>{{1, 13}, {2, 11}, {3, 12}}));
    }
    // The 60 characters written are cut to 50.
    EXPECT_EQ(TextRows("SELECT tekst FROM PlanProjectActivityResourceRequirement ORDER BY Id"),
              (std::vector<std::string>{std::string(50, 'w'), "Any"}));

    RequiringPlan loaded;
    loaded.LoadAll();
    ProjectActivity<Time>* activity = loaded.plan.projects.Front()->GetActivities().Front();
    ASSERT_EQ(activity->RequirementsRef().size(), 2u);
    const ResourceRequirement& first = *activity->RequirementsRef()[0];
    // The stored ids must lead back to the very objects that SetUp put into the catalogue.
    EXPECT_EQ(first.GetAccepted(),
              (ResourceRequirement::QualificationList{competences[2], competences[0], competences[1]}));
    EXPECT_STREQ(activity->RequirementsRef()[1]->GetText(), "Any");
    EXPECT_TRUE(activity->RequirementsRef()[1]->GetAccepted().empty());

    // A removed requirement loses its row and its competences; the others are rewritten as they are.
    activity->RemovedRequirementsRef().push_back(std::move(activity->RequirementsRef()[0]));
    // The move above leaves an empty pointer in the list, which has to go before the save walks
    // over it.
    activity->RequirementsRef().erase(activity->RequirementsRef().begin());
    loaded.SaveAll();
    EXPECT_EQ(TableSize("PlanProjectActivityResourceRequirement"), 1u);
    // The requirement that stays accepts no qualification, so no row may be left here.
    EXPECT_EQ(TableSize("PlanProjectActivityAcceptedQualification"), 0u);
    // The save empties the list of removed requirements, so a later save does not delete them
    // again.
    EXPECT_TRUE(activity->RemovedRequirementsRef().empty());
}
