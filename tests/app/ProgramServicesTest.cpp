/*
 * Checks three services against a real test database: the list of special days, generation from
 * templates, and the catalogue reread that a published event sets off. The fixture stores one plan
 * record for each test and keeps the weekend option switched on while the test runs. The tests
 * that need an open plan open that record themselves, so stored data can be put in place first.
 */
#include "PlanDatabase.h"

#include "allocation/GenerateFromTemplates.h"
#include "app/settings/Options.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Qualification.h"
#include "core/events/EventBus.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/time/SpecialDayManager.h"
#include "core/time/WorkingDays.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/SpecialDateBroker.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/DBAddTemplateProjectEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// A stored plan over two weeks of March 2024, with weekends and special days kept off work.
class ProgramServicesTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        hadWeekEnd_ = GetOptions().GetHasWeekEnd();
        GetOptions().SetHasWeekEnd(1);
        // The end of the range is exclusive: 4 to 18 March covers fourteen days, the last of them
        // 17 March.
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
    }
    void TearDown() override
    {
        GetOptions().SetHasWeekEnd(hadWeekEnd_);
        PlanDatabaseTest::TearDown();
    }

    std::unique_ptr<PlanID> row;

private:
    int hadWeekEnd_ = 0;
};

} // namespace

TEST_F(ProgramServicesTest, SpecialDaysComeFromTheDatabaseAndGoBackToIt)
{
    // Wednesday 6 March is stored as a special day before the plan opens.
    StoreSpecialDates({}, {Date(2024, 3, 6)});
    OpenPlan(*row);
    EXPECT_FALSE(IsWorkingDay(Date(2024, 3, 6)));
    EXPECT_TRUE(IsWorkingDay(Date(2024, 3, 7)));

    // Setting the dates must both write them to the database, read back here into an empty vector,
    // and change what IsWorkingDay answers.
    GetSpecialDayManager().SetSpecialDates({Date(2024, 3, 6), Date(2024, 3, 8)});
    std::vector<Time> stored;
    LoadSpecialDates(stored);
    EXPECT_EQ(stored, (std::vector<Time>{Date(2024, 3, 6), Date(2024, 3, 8)}));
    EXPECT_FALSE(IsWorkingDay(Date(2024, 3, 8)));
}

TEST_F(ProgramServicesTest, GeneratingWithoutCoveringTemplatesSaysSo)
{
    OpenPlan(*row);
    GenerateFromTemplates();
    EXPECT_EQ(messages, std::vector<std::string>{"No templates covering the selected period"});
}

TEST_F(ProgramServicesTest, AProjectTemplateAddedByAServiceRereadsTheWorkTeamCatalogues)
{
    Qualification competence(0, 1, "Welding", "WE");
    ASSERT_EQ(InsertQualification(competence), 0);
    // The insert alone leaves the catalogue in memory empty, so the one entry counted after the
    // event comes from the reread.
    ASSERT_TRUE(QualificationList->IsEmpty());
    PublishEvent(new DBAddTemplateProjectEvent(12));
    EXPECT_EQ(QualificationList->Count(), 1u);
}
