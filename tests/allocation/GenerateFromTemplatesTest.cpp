/*
 * Runs GenerateFromTemplates against template records in a test database and an open plan, with
 * the user interface and the template loader replaced by lambdas. SetUp stores the records,
 * installs the lambdas and opens the plan; each test then changes at most one condition and calls
 * the function. What happened is read from the load counter, the offered titles, the warnings and
 * the number of duties in the plan's first row. The lambdas sit in global objects and capture the
 * fixture, so TearDown has to take them out again.
 */
#include "allocation/GenerateFromTemplates.h"
#include "../db/DatabaseFixture.h"
#include "AllocationFixture.h"
#include "app/settings/Options.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/framework/UndoRegistry.h"
#include "db/templates/DutyTemplateRegister.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace allocation_fixture;
using TemplateRow = PlanSchemaRow<Resource, Task, TimeSpan>;

// The open fortnight from Monday 2024-06-03 with one employee, and two stored templates, one of
// which covers it; loading a template gives the employee a Monday duty 08:00-16:00.
class GenerateFromStore : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        SetUndoDepth(20);
        // June 1 to August 1 contains the whole plan period of June 3 to 17; the September record
        // starts after it and must not be offered.
        AddRecord("June", Range<Time>(Date(2024, 6, 1), Date(2024, 8, 1)));
        AddRecord("Autumn", Range<Time>(Date(2024, 9, 1), Date(2024, 10, 1)));
        GetPlanServiceHooks().loadDutyTemplate = [this](DutyTemplatePlan& dutyTemplate) {
            ++loads;
            auto& schema = dutyTemplate.GetDutySchema();
            // Built on the same Person object as the plan's resource, so the template row and the
            // plan row belong to one employee.
            auto* resource =
                new Resource(&schema.GetStructure(), 1, 1, &person, dutyTemplate.GetRecord().period);
            schema.GetStructure().Append(resource);
            auto* row = new TemplateRow(&schema, resource);
            schema.Append(row);
            // Template times are offsets: day 0 is the Monday that starts the template's cycle.
            const Range<TimeSpan> span(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0));
            auto* duty = new PlanItem<Resource, Task, TimeSpan>(row, span, 0);
            static_cast<void>(row->Insert(span.From(), duty).release());
            duty->GetRequirements().Append(new Requirement<Resource, Task, TimeSpan>(
                duty, span, person.GetRequirements().front().get(), 0));
        };
        GetGenerateFromTemplatesUi().warn = [this](const char* text) { warnings.push_back(text); };
        // Notes the titles before answering, so a cancelled dialog still shows what was offered.
        GetGenerateFromTemplatesUi().dialog = [this](std::vector<DutyTemplateID*>& covering) {
            for (const DutyTemplateID* record : covering)
                offered.push_back(record->title.Chars());
            return confirm ? 1 : 0;
        };
        GetOptions().SetShowGenerateDialog(1);
        row = std::make_unique<PlanID>(1, "Plan", Range<Time>(Date(2024, 6, 3), Date(2024, 6, 17)), 0,
                                       PlanID::UnchangedPeriod());
        GetActualPlanPtr().Open(*row);
        auto& resources = GetActualPlan()->GetDutySchema().GetStructure();
        auto* resource = new Resource(&resources, 1, 1, &person, row->period);
        resources.Append(resource);
        GetActualPlan()->GetDutySchema().Append(new DutyRow(&GetActualPlan()->GetDutySchema(), resource));
    }

    void TearDown() override
    {
        // The plan was opened from row and its resource points to person, so it is closed while
        // both members still exist.
        GetActualPlanPtr().Close();
        GetPlanServiceHooks().loadDutyTemplate = nullptr;
        GetGenerateFromTemplatesUi() = GenerateFromTemplatesUi();
        // One test switches the dialog off; the setting outlives the fixture and would carry over
        // into later tests.
        GetOptions().SetShowGenerateDialog(1);
        DatabaseTest::TearDown();
    }

    void AddRecord(const char* title, const Range<Time>& period)
    {
        DutyTemplateID record;
        record.title.AssignChars(title);
        record.weeks = 1;
        record.period = period;
        // ASSERT_EQ returns from the function it stands in, which is why this helper returns void.
        ASSERT_EQ(InsertDutyTemplateID(record), 0);
    }

    std::size_t Duties() { return GetActualPlan()->GetDutySchema().Front()->Count(); }

    Person person{1, "Anna", "AN", 0};
    std::unique_ptr<PlanID> row;
    int loads = 0;
    bool confirm = true;
    std::vector<std::string> warnings;
    std::vector<std::string> offered;
};

TEST_F(GenerateFromStore, OffersTheCoveringTemplatesAndGenerates)
{
    GenerateFromTemplates();
    EXPECT_EQ(offered, std::vector<std::string>{"June"});
    EXPECT_EQ(loads, 1);
    // The one-week template repeats over the fortnight: one load gives the duties of June 3 and
    // June 10.
    EXPECT_EQ(Duties(), 2u);
    EXPECT_TRUE(GetUndoRegistry().CanUndo(GetActualPlan()));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(GenerateFromStore, CancelLoadsNothing)
{
    confirm = false;
    GenerateFromTemplates();
    EXPECT_EQ(offered.size(), 1u);
    // The template's contents are loaded only after the dialog is confirmed.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Duties(), 0u);
}

TEST_F(GenerateFromStore, WithoutTheDialogSettingEveryCoveringTemplateIsUsed)
{
    GetOptions().SetShowGenerateDialog(0);
    GenerateFromTemplates();
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(Duties(), 2u);
}

TEST_F(GenerateFromStore, NoCoveringTemplateIsRefused)
{
    std::vector<std::unique_ptr<DutyTemplateID>> all;
    LoadDutyTemplateIDs(all);
    for (const auto& record : all) {
        if (std::string(record->title.Chars()) == "June") {
            // With June gone, only the autumn record is left, which does not reach the plan
            // period.
            ASSERT_EQ(DeleteDutyTemplateID(*record), 0);
        }
    }
    GenerateFromTemplates();
    EXPECT_EQ(warnings, std::vector<std::string>{"No templates covering the selected period"});
    // The refusal comes before the dialog, so the user is not shown an empty list.
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(Duties(), 0u);
}
} // namespace
