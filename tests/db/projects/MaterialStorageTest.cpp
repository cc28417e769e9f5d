#include "../PlanStorageFixture.h"

#include "db/framework/TableHelpers.h"
#include "db/projects/MaterialStorage.h"

#include <string>
#include <vector>

using namespace model_fixture;

using MaterialStorageTest = PlanStorageTest;

TEST_F(MaterialStorageTest, PlanMaterialsAreCondensedIntoTheStatus)
{
    EXPECT_NO_FATAL_FAILURE(DeleteActivityMaterials(5));
    int inside = 0;
    {
        StoredPlan stored;
        auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
        stored.plan.projects.Append(project);
        for (int month : {3, 1}) {
            auto* activity = new ProjectActivity<Time>(project);
            project->AddActivity(activity);
            stored.AddActivity(Period(Date(2024, month, 4), Date(2024, month, 5)))
                ->SetProjectActivity(activity);
        }
        stored.taskRow->SetFlag(1);
        stored.Save();
        unsigned counter = 500;
        for (ProjectActivity<Time>* activity : project->GetActivities()) {
            for (int state : {2, 0}) {
                auto material = std::make_unique<MaterialRecord>();
                material->state = state;
                material->title = SimpleString(std::string(300, 't').c_str());
                material->unit = SimpleString(std::string(60, 'u').c_str());
                material->delivery = Date(2024, 2, 1, 9);
                activity->MaterialsRef().push_back(std::move(material));
            }
            SaveActivityMaterials(*activity, counter);
            activity->MaterialsRef().clear();
        }
        EXPECT_EQ(counter, 504u);
        inside = project->GetActivities().At(0)->GetId();
    }
    EXPECT_EQ(
        TextRows("SELECT length(title) || '/' || length(unit) FROM PlanProjectActivityMaterial LIMIT 1"),
        (std::vector<std::string>{"254/50"}));

    StoredPlan loaded;
    loaded.Load(Period(Date(2024, 2, 1), Date(2024, 12, 31)));
    LoadPlanMaterials(loaded.plan.projects, Period(Date(2024, 2, 1), Date(2024, 12, 31)));
    ProjectActivity<Time>* activity = loaded.plan.projects.Front()->GetActivities().Front();
    EXPECT_TRUE(activity->MaterialsRef().empty());
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 1);

    LoadActivityMaterials(*activity);
    EXPECT_EQ(activity->MaterialsRef().size(), 2u);
    EXPECT_EQ(activity->MaterialsRef()[0]->delivery, Date(2024, 2, 1));
    activity->MaterialsRef().clear();

    DeleteActivityMaterials(inside);
    EXPECT_EQ(TableSize("PlanProjectActivityMaterial"), 2u);
}

TEST_F(MaterialStorageTest, TemplateMaterialsAreReadInFull)
{
    RunSql("CREATE TABLE TemplateProjectActivity (id INTEGER, project INTEGER)");
    RunSql("INSERT INTO TemplateProjectActivity VALUES (70, 7)");
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    auto* project = new Project<TimeSpan>(&plan, &plan.projects, 7, "", "T", "", 0, 0, 0, 0);
    plan.projects.Append(project);
    auto* activity = new ProjectActivity<TimeSpan>(project, 70, "", "", Time(), Time(), 0, Time(), 0);
    project->AddActivity(activity);
    LoadTemplateProjectMaterials(*project);
    RunSql("INSERT INTO TemplateProjectActivityMaterial VALUES (1, 70, 3, 'X1', 'Beams', 'm', '12', 4)");
    LoadTemplateProjectMaterials(*project);
    ASSERT_EQ(activity->MaterialsRef().size(), 1u);
    const MaterialRecord& material = *activity->MaterialsRef()[0];
    EXPECT_EQ(material.provider, 3);
    EXPECT_STREQ(material.title.Chars(), "Beams");
    EXPECT_STREQ(material.amount.Chars(), "12");
    EXPECT_EQ(material.offset, 4);
    EXPECT_EQ(material.state, 0);
}
