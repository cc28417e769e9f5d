/*
 * Stores competences, a schedule, an employee, a vacancy and a work team, loads them back and
 * compares ids, order, ranks, use counts and object identity. StoredCatalogue writes the usual
 * data set through the Insert functions, while other tests put raw rows in the tables to reach
 * cases those functions would not produce. The global catalogue lists are shared state. A test
 * that wants objects built from the rows has to call ClearCatalogueLists before LoadCatalogues,
 * since entries already in a list are kept. LoadCatalogues also has to run before the first write
 * to the master tables, because it creates them.
 */
#include "../CatalogueFixture.h"

#include "EngineSql.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/catalogues/VacancyStore.h"
#include "db/catalogues/WorkHourProfileBroker.h"
#include "db/catalogues/WorkHourProfileStore.h"
#include "db/framework/TableHelpers.h"

#include <memory>
#include <vector>

namespace
{

// The row is stored before the list entry is made because InsertQualification replaces the id 0
// given to the constructor, and the list key is (sequence, id). Inserted into the list first, the
// entry would sit under id 0.
Qualification* NewCompetence(int sequence, const char* text, const char* initials)
{
    auto* competence = new Qualification(0, sequence, text, initials);
    EXPECT_EQ(InsertQualification(*competence), 0);
    QualificationList->Insert(Row<Qualification>(sequence, competence->GetId()), competence);
    return competence;
}

Time At(int year, int month, int day, int hour = 0, int minute = 0)
{
    Time t;
    return t.Set(year, month, day, hour, minute, 0);
}

// Keeps the order of the vector, which is the rank order. Comparing the result with a literal list
// therefore checks the ranks as well as the members.
std::vector<int> Ids(const ResourceRequirement::QualificationList& accepted)
{
    std::vector<int> ids;
    for (const Qualification* q : accepted)
        ids.push_back(q->GetId());
    return ids;
}

// Walks the list in key order, so the result shows how the entries sort and not just which ones
// are there.
std::vector<int> ListIds(const TheList<Qualification>& list)
{
    std::vector<int> ids;
    for (const auto& entry : list)
        ids.push_back(entry.second->GetId());
    return ids;
}

// What a planner types in first: three competences, a schedule, an employee with ranked
// competences and a vacancy, and a work team with two ranked requirements and the employee as member.
struct StoredCatalogue {
    // Ids and not pointers are kept, because the tests clear the lists and look the reloaded
    // objects up again.
    int x = 0, y = 0, z = 0, profile = 0, person = 0, team = 0, vacancy = 0;
    unsigned requirementA = 0, requirementB = 0;

    StoredCatalogue()
    {
        LoadCatalogues(); // as at start-up: the master tables exist before the catalogues write
        // The sequences 2, 1, 3 differ from the order of storing. The competence stored first gets
        // id 1 but sorts second, so a list ordered by id cannot pass for one ordered by sequence.
        Qualification* qx = NewCompetence(2, "Svejsning", "SV");
        Qualification* qy = NewCompetence(1, "Rørlægning", "RØ");
        Qualification* qz = NewCompetence(3, "Elektriker", "EL");
        x = qx->GetId(), y = qy->GetId(), z = qz->GetId();

        auto* schedule = new WorkHourProfile(0, 1, "Dagvagt", 0);
        // Days 0 to 4 get working hours and a break, and days 5 and 6 are marked off below, so the
        // round trip covers both kinds of day.
        for (int d = 0; d < 5; ++d) {
            WorkHourDay& day = schedule->GetDays()[static_cast<std::size_t>(d)];
            day.period = Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0));
            day.breaks = TimeSpan(0, 0, 30, 0);
        }
        schedule->GetDays()[5].off = 1;
        schedule->GetDays()[6].off = 1;
        EXPECT_EQ(InsertWorkHourProfile(*schedule), 0);
        WorkHourProfileList->Insert(Row<WorkHourProfile>(1, schedule->GetId()), schedule);
        profile = schedule->GetId();

        auto* employee = new Person(0, "Åse Ødegård", "ÅØ", 0);
        // The ranking z, x, y matches neither the id order x, y, z nor the sequence order y, x, z.
        // Loading the competences by either of those would show up in the comparison of ranks.
        for (Qualification* q : {qz, qx, qy}) {
            // A new employee already has one requirement, so front() is valid without adding one
            // first.
            employee->GetRequirements().front()->GetAccepted().push_back(q);
            q->AddReference();
        }
        schedule->AddReference();
        employee->SetWorkHourProfile(schedule);
        // Stored after the profile and the competences, because the employee's rows refer to them
        // by the ids their own inserts gave them.
        EXPECT_EQ(InsertPerson(*employee), 0);
        PersonList->Insert(Row<Person>(employee->GetId(), 1), employee);
        person = employee->GetId();

        // Starts at noon on purpose: the round trip has to show that a loaded vacancy covers whole
        // days.
        auto* absence = new Vacance(0, Range<Time>(At(2026, 6, 1, 12), At(2026, 6, 8)));
        // The vacancy row names its employee by id, so this has to come after InsertPerson.
        EXPECT_EQ(InsertVacancy(*employee, *absence), 0);
        employee->GetVacancies().Insert(absence->GetId(), absence);
        vacancy = absence->GetId();

        auto* welders = new TaskType(0, "Svejsehold", "SH", 0);
        auto a = std::make_unique<ResourceRequirement>(0, "Svejser");
        for (Qualification* q : {qx, qy})
            a->GetAccepted().push_back(q);
        auto b = std::make_unique<ResourceRequirement>(0, "El");
        b->GetAccepted().push_back(qz);
        welders->GetRequirements().push_back(std::move(a));
        welders->GetRequirements().push_back(std::move(b));
        welders->GetMembers().push_back(employee);
        // One call stores the team, both requirements, their ranked competences and the member
        // row. The requirements are created with id 0 and get their ids here.
        EXPECT_EQ(InsertTaskType(*welders), 0);
        TaskTypeList->Insert(Row<TaskType>(welders->GetId(), 0), welders);
        team = welders->GetId();
        // Read through the team, since a and b were emptied by std::move, and read after the
        // insert, since the ids were still 0 before it.
        requirementA = welders->GetRequirements()[0]->GetId();
        requirementB = welders->GetRequirements()[1]->GetId();
    }
};

TEST_F(CatalogueTest, LoadingAnEmptyDatabaseCreatesTheMasterTablesAndLoadsNothing)
{
    // On an empty database the load has to create the tables and indexes itself, and the lists
    // must stay empty afterwards.
    LoadCatalogues();
    for (const char* table :
         {"DutyType", "TaskType", "WorkHourProfile", "ResourceType", "Vacancy", "Qualification",
          "TaskResourceRequirement", "AcceptedQualification", "Team", "ResourceQualification"})
        EXPECT_EQ(TableExists(table), 1) << table;
    for (const char* index :
         {"VagtTypeIndex", "TaskTypeIndex", "WorkHourProfileIndex", "ResourceTypeIndex", "VacancyId",
          "VacancyPerson", "QualificationIndex", "TaskResourceRequirementId",
          "TaskResourceRequirementTaskType", "AcceptedQualificationIndex", "ResourceQualificationIndex"})
        EXPECT_EQ(CountBySql(EngineSql::IndexCount(index).c_str()), 1u) << index;
    EXPECT_TRUE(TaskTypeList->IsEmpty());
    EXPECT_TRUE(VagtTypeList->IsEmpty());
    EXPECT_TRUE(QualificationList->IsEmpty());
    EXPECT_TRUE(PersonList->IsEmpty());
    EXPECT_TRUE(WorkHourProfileList->IsEmpty());
}

TEST_F(CatalogueTest, StoredMasterDataLoadsBackEqualWithRanksAndUseCounts)
{
    StoredCatalogue stored;
    EXPECT_EQ(stored.x, 1) << "the first competence of an empty table gets id 1";
    EXPECT_EQ(stored.vacancy, 1);
    EXPECT_NE(stored.requirementA, 0u);
    EXPECT_NE(stored.requirementA, stored.requirementB);

    // Without this the lists would still hold the objects the fixture created, and the test would
    // compare those with themselves instead of with what the rows give.
    ClearCatalogueLists();
    LoadCatalogues();

    // Sequence 1 is y, 2 is x and 3 is z, hence y, x, z although x was stored first.
    EXPECT_EQ(ListIds(*QualificationList), (std::vector<int>{stored.y, stored.x, stored.z})) << "by sequence";
    Qualification* x = QualificationList->FindById(stored.x);
    ASSERT_NE(x, nullptr);
    EXPECT_STREQ(x->GetText(), "Svejsning");
    EXPECT_STREQ(x->GetInitials(), "SV");
    EXPECT_EQ(x->GetSequence(), 2);
    // The counts are rebuilt by the load. For example, x is held by requirement A and by the
    // employee, and z by requirement B and by the employee, which gives 2 for each.
    for (const auto& entry : *QualificationList)
        EXPECT_EQ(entry.second->GetUseCount(), 2) << "one requirement and the employee hold each competence";

    TaskType* team = TaskTypeList->Find(Row<TaskType>(stored.team, 0));
    ASSERT_NE(team, nullptr);
    EXPECT_STREQ(team->GetTitle(), "Svejsehold");
    EXPECT_STREQ(team->GetInitials(), "SH");
    EXPECT_EQ(team->IsHidden(), 0);
    ASSERT_EQ(team->GetRequirements().size(), 2u);
    EXPECT_EQ(team->GetRequirements()[0]->GetId(), stored.requirementA);
    EXPECT_STREQ(team->GetRequirements()[0]->GetText(), "Svejser");
    EXPECT_EQ(Ids(team->GetRequirements()[0]->GetAccepted()), (std::vector<int>{stored.x, stored.y}));
    EXPECT_EQ(Ids(team->GetRequirements()[1]->GetAccepted()), (std::vector<int>{stored.z}));

    Person* person = PersonList->Find(Row<Person>(stored.person, 1));
    ASSERT_NE(person, nullptr);
    ASSERT_EQ(team->GetMembers().size(), 1u);
    // Compares addresses: the member has to be the very object in PersonList and not a second copy
    // of the employee.
    EXPECT_EQ(team->GetMembers()[0], person);
    EXPECT_EQ(team->GetUseCount(), 0);
    EXPECT_STREQ(person->GetName(), "Åse Ødegård");
    EXPECT_STREQ(person->GetShortName(), "ÅØ");
    // ResourceQualification rows carry an employee, a rank and a competence but no requirement id,
    // so all three competences end up in this single requirement.
    ASSERT_EQ(person->GetRequirements().size(), 1u);
    EXPECT_EQ(person->GetRequirements()[0]->GetId(), 1u);
    EXPECT_STREQ(person->GetRequirements()[0]->GetText(), "Standard");
    EXPECT_EQ(Ids(person->GetRequirements()[0]->GetAccepted()),
              (std::vector<int>{stored.z, stored.x, stored.y}));

    WorkHourProfile* profile = WorkHourProfileList->FindById(stored.profile);
    ASSERT_NE(profile, nullptr);
    // The employee has to share the object in WorkHourProfileList, and that one reference is what
    // gives the profile its use count of 1.
    EXPECT_EQ(person->GetWorkHourProfile(), profile);
    EXPECT_EQ(profile->GetUseCount(), 1);
    EXPECT_STREQ(profile->GetTitle(), "Dagvagt");
    EXPECT_EQ(profile->GetDays()[0].period, Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0)));
    EXPECT_EQ(profile->GetDays()[4].breaks, TimeSpan(0, 0, 30, 0));
    EXPECT_EQ(profile->GetDays()[4].off, 0);
    // Any value other than 0 means a day off, so the test does not insist on the 1 that was
    // stored.
    EXPECT_NE(profile->GetDays()[5].off, 0);
    EXPECT_NE(profile->GetDays()[6].off, 0);

    ASSERT_EQ(person->GetVacancies().Count(), 1u);
    Vacance* vacancy = person->GetVacancies().Find(stored.vacancy);
    ASSERT_NE(vacancy, nullptr);
    // The noon start comes back as 00:00 of the same day, while the end was already at midnight
    // and does not move.
    EXPECT_EQ(vacancy->GetPeriod(), Range<Time>(At(2026, 6, 1), At(2026, 6, 8))) << "cut to whole days";
}

TEST_F(CatalogueTest, RanksDecideTheOrderWhateverOrderTheRowsAreStoredIn)
{
    // Run once for the tables that the raw inserts below need, and again after them to read the
    // rows.
    LoadCatalogues();
    RunSql("INSERT INTO TaskType (id, tekst, initials, hidden) VALUES (1, 'Hold', 'H', 0)");
    RunSql("INSERT INTO TaskResourceRequirement (id, taskType, tekst) VALUES (7, 1, 'Krav')");
    RunSql("INSERT INTO ResourceType (id, navn, kortnavn) VALUES (4, 'Bo', 'B')");
    // All three competences share sequence 1, so the sequence cannot decide their order and the
    // expected result has to come from the ranks.
    for (int id : {1, 2, 3})
        RunSql(("INSERT INTO Qualification (id, sequence, tekst) VALUES (" + std::to_string(id) + ", 1, 'q')")
                   .c_str());
    // Written in an order that is neither the rank order nor the competence order.
    for (const char* row : {"(7, 3, 2)", "(7, 1, 3)", "(7, 2, 1)"})
        RunSql((std::string("INSERT INTO AcceptedQualification VALUES ") + row).c_str());
    // The columns are owner, rank and competence. These rows are stored in another order than
    // those of the requirement but give the same ranking.
    for (const char* row : {"(4, 2, 1)", "(4, 3, 2)", "(4, 1, 3)"})
        RunSql((std::string("INSERT INTO ResourceQualification VALUES ") + row).c_str());

    LoadCatalogues();

    TaskType* team = TaskTypeList->Find(Row<TaskType>(1, 0));
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->GetRequirements().size(), 1u);
    // Rank 1 is competence 3, rank 2 is competence 1 and rank 3 is competence 2, hence 3, 1, 2.
    EXPECT_EQ(Ids(team->GetRequirements()[0]->GetAccepted()), (std::vector<int>{3, 1, 2}));
    Person* person = PersonList->Find(Row<Person>(4, 1));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(Ids(person->GetRequirements()[0]->GetAccepted()), (std::vector<int>{3, 1, 2}));
}

TEST_F(CatalogueTest, RowsWhoseOwnerOrCompetenceIsMissingAreSkipped)
{
    // Creates the tables. The rows below go in as raw SQL because they include references to
    // owners and competences that do not exist.
    LoadCatalogues();
    RunSql("INSERT INTO TaskType (id, tekst, initials, hidden) VALUES (1, 'Hold', 'H', 0)");
    RunSql("INSERT INTO ResourceType (id, navn, kortnavn) VALUES (4, 'Bo', 'B')");
    RunSql("INSERT INTO Qualification (id, sequence, tekst) VALUES (5, 1, 'q')");
    // The first row with id 7 decides the text. The second one must neither replace it nor add
    // another requirement.
    RunSql("INSERT INTO TaskResourceRequirement VALUES (7, 1, 'Krav')");
    RunSql("INSERT INTO TaskResourceRequirement VALUES (7, 1, 'Krav igen')"); // same id again
    RunSql("INSERT INTO TaskResourceRequirement VALUES (8, 99, 'Intet hold')");
    RunSql("INSERT INTO AcceptedQualification VALUES (7, 1, 5)");
    RunSql("INSERT INTO AcceptedQualification VALUES (7, 2, 5)");  // the same competence again
    RunSql("INSERT INTO AcceptedQualification VALUES (7, 3, 98)"); // no such competence
    // Two ranks for the same competence, as in the requirement above, but here both are kept.
    RunSql("INSERT INTO ResourceQualification VALUES (4, 1, 5)");
    RunSql("INSERT INTO ResourceQualification VALUES (4, 2, 5)");
    RunSql("INSERT INTO ResourceQualification VALUES (97, 1, 5)"); // no such employee
    RunSql("INSERT INTO Team VALUES (1, 4)");
    RunSql("INSERT INTO Team VALUES (1, 4)");
    RunSql("INSERT INTO Team VALUES (99, 4)"); // no such work team
    RunSql("INSERT INTO Team VALUES (1, 97)"); // no such employee
    RunSql("INSERT INTO Vacancy VALUES (1, 97, '2026-06-01 00:00:00', '2026-06-02 00:00:00')");

    LoadCatalogues();

    TaskType* team = TaskTypeList->Find(Row<TaskType>(1, 0));
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->GetRequirements().size(), 1u);
    EXPECT_STREQ(team->GetRequirements()[0]->GetText(), "Krav");
    // Ranks 1 and 2 both name competence 5, which a requirement accepts once, and rank 3 names a
    // competence that does not exist.
    EXPECT_EQ(Ids(team->GetRequirements()[0]->GetAccepted()), (std::vector<int>{5}));
    EXPECT_EQ(team->GetMembers().size(), 2u) << "team rows are not checked for duplicates";
    Person* person = PersonList->Find(Row<Person>(4, 1));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(Ids(person->GetRequirements()[0]->GetAccepted()), (std::vector<int>{5, 5}));
    // One use from the requirement, where the repeated row does not count, plus two from the
    // employee's two rows. The row of the unknown employee 97 adds none.
    EXPECT_EQ(QualificationList->FindById(5)->GetUseCount(), 3);
    // The stored vacancy belongs to employee 97, who does not exist, so it must not end up with
    // the one employee that does.
    EXPECT_EQ(person->GetVacancies().Count(), 0u);
    // Rows that mention employee 97 do not bring an employee into being.
    EXPECT_EQ(PersonList->Count(), 1u);
}

TEST_F(CatalogueTest, AnOldEmployeeTableGainsItsAddedColumnsOnce)
{
    // An employee table with just three columns exists before the load, so the load has to extend
    // it instead of creating it, and the stored row has to survive.
    RunSql("CREATE TABLE ResourceType (id INTEGER, navn TEXT, kortNavn TEXT)");
    RunSql("INSERT INTO ResourceType VALUES (3, 'Gammel', 'G')");

    LoadCatalogues();
    // The second load finds the columns already there and must not add them again.
    LoadCatalogues();

    // Three original columns plus two added ones, hidden and workHourProfile.
    EXPECT_EQ(TextRows(EngineSql::ColumnNames("ResourceType")).size(), 5u);
    Person* person = PersonList->Find(Row<Person>(3, 1));
    ASSERT_NE(person, nullptr);
    EXPECT_STREQ(person->GetName(), "Gammel");
    EXPECT_STREQ(person->GetShortName(), "G");
    // The old row has no value of its own for the added columns. It reads as a visible employee
    // without a profile.
    EXPECT_EQ(person->IsHidden(), 0);
    EXPECT_EQ(person->GetWorkHourProfile(), nullptr);
}

TEST_F(CatalogueTest, RefreshAddsOnlyWhatAnotherWriterStoredAndKeepsLoadedEntries)
{
    StoredCatalogue stored;
    // Cleared and loaded again so that the pointers taken below belong to entries made by the
    // load, as they would be in a running program.
    ClearCatalogueLists();
    LoadCatalogues();
    TaskType* team = TaskTypeList->Find(Row<TaskType>(stored.team, 0));
    ResourceRequirement* requirementA = team->GetRequirements()[0].get();
    Qualification* x = QualificationList->FindById(stored.x);

    // A complete new chain: requirement 50 of the new team 30 accepts the new competence 40 at
    // rank 1.
    RunSql("INSERT INTO Qualification VALUES (40, 9, 'Ny', 'N')");
    RunSql("INSERT INTO TaskType VALUES (30, 'Nyt hold', 'NH', 0)");
    RunSql("INSERT INTO TaskResourceRequirement VALUES (50, 30, 'Nyt krav')");
    RunSql("INSERT INTO AcceptedQualification VALUES (50, 1, 40)");
    RefreshTaskTypeCatalogues();

    EXPECT_EQ(TaskTypeList->Count(), 2u);
    EXPECT_EQ(QualificationList->Count(), 4u);
    // Same address as before the refresh. Code that holds a pointer to a loaded team or competence
    // depends on the entry not being replaced.
    EXPECT_EQ(TaskTypeList->Find(Row<TaskType>(stored.team, 0)), team);
    EXPECT_EQ(team->GetRequirements().size(), 2u);
    EXPECT_EQ(team->GetRequirements()[0].get(), requirementA);
    // The accepted rows of a known requirement must not be appended a second time, which would
    // give 4 here and raise the use counts checked below.
    EXPECT_EQ(requirementA->GetAccepted().size(), 2u);
    EXPECT_EQ(QualificationList->FindById(stored.x), x);
    EXPECT_EQ(x->GetUseCount(), 2);
    TaskType* added = TaskTypeList->Find(Row<TaskType>(30, 0));
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->GetRequirements().size(), 1u);
    // The new requirement finds competence 40 although both arrive in the same refresh.
    EXPECT_EQ(Ids(added->GetRequirements()[0]->GetAccepted()), (std::vector<int>{40}));
}

} // namespace

// The lists are not cleared here, so held is the object the employee points to. If reading the
// table again put a new object under the same key, the employee and the list would no longer share
// one profile.
TEST_F(CatalogueTest, AProfileReadAgainKeepsTheObjectItsEmployeesHold)
{
    StoredCatalogue stored;
    WorkHourProfile* held = WorkHourProfileList->FindById(stored.profile);
    ASSERT_NE(held, nullptr);
    WorkHourProfileBroker broker;
    broker.AutoSelect(nullptr, nullptr, 0);
    EXPECT_EQ(WorkHourProfileList->Count(), 1u);
    EXPECT_EQ(WorkHourProfileList->FindById(stored.profile), held);
}
