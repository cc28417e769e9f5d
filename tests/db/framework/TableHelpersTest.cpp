/*
 * Drives tables up to the last id an int can hold and checks the insert after it. The one test
 * walks a list of cases, each pairing a table name with a function that builds a record and
 * inserts it. After one insert the row's id is moved to one below the limit; the next insert must
 * succeed and the one after it must fail. The registers are then read from the same database, to
 * show that rows with the last id still load.
 */
#include "../CatalogueFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/catalogues/VagtType.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/ProjectTemplateID.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/DutyTypeStore.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/ProjectTemplateRegister.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

// A table whose new rows take its largest id plus one, and an insert of the program's that writes
// one new row to it, answering the code and the id the row was given.
struct NextIdCase {
    const char* table;
    // Answers 0 for success. The id is written on each call, so a value left by the call before
    // cannot pass for the new one.
    std::function<int(int& id)> insert;
};

const std::vector<NextIdCase>& NextIdCases()
{
    static const std::vector<NextIdCase> cases = {
        {"DutyType",
         [](int& id) {
             VagtType duty(0, 1, Range<TimeSpan>(TimeSpan(0, 7, 0, 0), TimeSpan(0, 15, 0, 0)),
                           TimeSpan(0, 8, 0, 0), "Day", 0);
             const int code = InsertDutyType(duty);
             id = duty.GetId();
             return code;
         }},
        {"Qualification",
         [](int& id) {
             Qualification competence(0, 1, "Welder", "W");
             const int code = InsertQualification(competence);
             id = competence.GetId();
             return code;
         }},
        {"TaskType",
         [](int& id) {
             TaskType team(0, "Hold", "H", 0);
             const int code = InsertTaskType(team);
             // The id is taken from the object only after success, so a failed insert answers 0
             // here whatever the object holds.
             id = code == 0 ? team.GetId() : 0;
             return code;
         }},
        {"ResourceType",
         [](int& id) {
             Person employee(0, "Anna", "AN", 0);
             const int code = InsertPerson(employee);
             id = employee.GetId();
             return code;
         }},
        {"Plan",
         [](int& id) {
             PlanID plan(0, "Summer", Range<Time>(Date(2024, 6, 1), Date(2024, 9, 1)), 0,
                         PlanID::UnchangedPeriod());
             const int code = InsertPlanRecord(plan);
             id = plan.id;
             return code;
         }},
        {"TemplatePlan",
         [](int& id) {
             ProjectTemplateID header;
             header.title.AssignChars("Harbour");
             header.weeks = 2;
             const int code = InsertProjectTemplateID(header);
             id = header.id;
             return code;
         }},
    };
    return cases;
}

// Reads every register these tables belong to, as the program does at start-up.
std::vector<LeftOutRow> ReadRegisters()
{
    // Opened before the first load, so that it is there to collect the rows the loads leave out,
    // and read before it closes at the return.
    LeftOutRowsScope leftOut;
    ClearCatalogueLists();
    LoadCatalogues();
    LoadPlanIDs();
    std::vector<std::unique_ptr<ProjectTemplateID>> templates;
    LoadProjectTemplateIDs(templates);
    return leftOut.Rows();
}
} // namespace

using TableHelpersTest = CatalogueTest;

// The last id is handed out and read back; the insert after it fails with the id sequence's
// message and writes nothing, where the id would have wrapped to a negative one before.
TEST_F(TableHelpersTest, TheLastIdIsHandedOutAndTheInsertAfterItFailsWithTheSequencesMessage)
{
    LoadCatalogues();
    for (const NextIdCase& c : NextIdCases()) {
        SCOPED_TRACE(c.table);
        int id = 0;
        ASSERT_EQ(c.insert(id), 0);
        // The table holds exactly one row here, so an UPDATE without WHERE gives no two rows the
        // same id. The next insert then takes 2147483646 + 1 = 2147483647, the largest 32-bit int.
        RunSql((std::string("UPDATE ") + c.table + " SET id = 2147483646").c_str());
        GetPlanIDMap().DeleteAll();
        ASSERT_EQ(c.insert(id), 0);
        EXPECT_EQ(id, 2147483647);
        // Taken after the insert that succeeds, so a difference found later comes from the failing
        // one.
        const std::vector<std::string> before = DatabaseSnapshot();
        {
            StorageFailureScope failure;
            EXPECT_NE(c.insert(id), 0);
            EXPECT_EQ(failure.Text(), IdsUsedUpMessage);
        }
        EXPECT_EQ(id, 0);
        EXPECT_EQ(DatabaseSnapshot(), before);
        EXPECT_EQ(MaxId(c.table), 2147483647u);
        // One row from the first insert and one from the second; the failed insert adds none.
        EXPECT_EQ(CountBySql((std::string("SELECT COUNT(*) FROM ") + c.table).c_str()), 2u);
    }
    const std::vector<LeftOutRow> leftOut = ReadRegisters();
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(leftOut.empty()) << leftOut.front().Line();
    EXPECT_NE(GetPlanIDMap().Find(2147483647), nullptr);
    // ReadRegisters leaves the loaded plans in the map, so they are cleared before the test ends.
    GetPlanIDMap().DeleteAll();
}
