/*
 * Checks what the store functions write, mostly by reading the tables back with plain SQL. Text
 * and duty types are tested for cutting and rounding, and work teams and employees for ranked
 * competences that are rewritten on each store. WorkTeamStoreTest starts from a team with one
 * stored and one unsaved requirement, so a single UpdateTaskType has to both update and insert.
 * Ids are written back into the objects by the store calls, so a test has to store an object
 * before it compares ids. Functions that write return 0 on success.
 */
#include "../CatalogueFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/DutyTypeStore.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/catalogues/WorkHourProfileStore.h"
#include "db/framework/ColumnText.h"
#include "db/framework/TableHelpers.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ColumnTextTest, CutsToCharactersNotBytesAndOnlyBetweenCharacters)
{
    struct Case {
        std::string text;
        // The limit counts characters and not bytes: 60 times "ø" is 120 bytes and is cut to 50
        // characters, which is 100 bytes.
        std::size_t characters;
        std::string expected;
    };
    const Case cases[] = {
        {Repeat("a", 60), 50, Repeat("a", 50)},
        {Repeat("ø", 60), 50, Repeat("ø", 50)}, // two bytes each
        {Repeat("€", 50), 50, Repeat("€", 50)}, // three bytes each, exactly the limit
        {Repeat("😀", 60), 50, Repeat("😀", 50)}, // four bytes each fill the buffer exactly
        {"Åse", 2,
         "Å"
         "s"},
        {"", 50, ""},
    };
    for (const Case& c : cases) {
        char buffer[NameBufferSize];
        // The filler exposes a missing terminator: the string read from the buffer would run on
        // into the x characters.
        std::memset(buffer, 'x', sizeof buffer);
        CopyColumnText(buffer, c.text.c_str(), c.characters);
        EXPECT_EQ(std::string(buffer), c.expected) << c.text;
    }
    // The "a" takes one byte and the emoji four, which fills all five bytes and leaves no room for
    // the terminator. The emoji is therefore dropped whole and not cut in the middle.
    char small[5];
    CopyColumnText(small, "a😀", 2);
    EXPECT_STREQ(small, "a") << "a character that does not fit whole is left out";
    // The buffer still holds "a" from the call before, so this shows that a null text empties it.
    CopyColumnText(small, nullptr, 2);
    EXPECT_STREQ(small, "");
}

TEST_F(CatalogueTest, DutyTypesStoreWholeMinutesAndTitlesCutToFiftyCharacters)
{
    LoadCatalogues();
    // 07:00 to 15:30 with a 30-minute break; the 59 seconds of work time are dropped.
    auto* duty = new VagtType(0, 1, Range<TimeSpan>(TimeSpan(0, 7, 0, 0), TimeSpan(0, 15, 30, 0)),
                              TimeSpan(0, 8, 0, 59), Repeat("æ", 60).c_str(), 1);
    // The key is (sequence, id), and the id is still 0 because the duty has not been stored. After
    // the reload the same duty is found under (1, 1).
    VagtTypeList->Insert(Row<VagtType>(1, 0), duty);
    EXPECT_EQ(InsertDutyType(*duty), 0);
    EXPECT_EQ(duty->GetId(), 1);
    // Times are stored as minutes since midnight: 7 * 60 = 420 and 15 * 60 + 30 = 930. The work
    // time of 8:00:59 becomes 8 * 60 = 480.
    EXPECT_EQ(IntRows("SELECT id, sequence, fra, til, worktime, frivagt FROM DutyType", 6),
              (std::vector<std::vector<int>>{{1, 1, 420, 930, 480, 1}}));
    EXPECT_EQ(TextRows("SELECT tekst FROM DutyType"), (std::vector<std::string>{Repeat("æ", 50)}));

    ClearCatalogueLists();
    LoadCatalogues();
    VagtType* loaded = VagtTypeList->Find(Row<VagtType>(1, 1));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPeriod(), Range<TimeSpan>(TimeSpan(0, 7, 0, 0), TimeSpan(0, 15, 30, 0)));
    // The seconds were lost when the duty was stored, so they do not come back.
    EXPECT_EQ(loaded->GetWorkTime(), TimeSpan(0, 8, 0, 0));
    EXPECT_EQ(loaded->GetFreeDuty(), 1);
    EXPECT_EQ(std::string(loaded->GetTitle()), Repeat("æ", 50));

    EXPECT_EQ(DeleteDutyType(*loaded), 0);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM DutyType"), 0u);
}

TEST_F(CatalogueTest, WorkHourProfilesStoreEachDayInMinutes)
{
    LoadCatalogues();
    // This profile is not put in the list, so the entry counted at the end comes from the loads.
    WorkHourProfile profile(0, 1, "Uge", 0);
    profile.GetDays()[0].period = Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0));
    profile.GetDays()[0].breaks = TimeSpan(0, 0, 30, 0);
    profile.GetDays()[5].off = 1;
    profile.GetDays()[6].off = 1;
    EXPECT_EQ(InsertWorkHourProfile(profile), 0);
    // Day 0 gives 8 * 60 = 480, 16 * 60 = 960 and a break of 30. Days that were not filled in are
    // stored as zeros, and a day off has zero hours as well.
    EXPECT_EQ(
        IntRows("SELECT from0, to0, breaks0, off0, from1, off4, from5, to5, off5, off6 FROM WorkHourProfile",
                10),
        (std::vector<std::vector<int>>{{480, 960, 30, 0, 0, 0, 0, 0, 1, 1}}));

    LoadCatalogues();
    LoadCatalogues(); // reading again keeps one entry per key
    EXPECT_EQ(WorkHourProfileList->Count(), 1u);
}

// A stored work team with requirements A (competences X, Y) and B (Z).
class WorkTeamStoreTest : public CatalogueTest
{
protected:
    // Requirement A is stored with the team, but B is added afterwards and exists in memory only,
    // with id 0. The first UpdateTaskType in a test has to insert it.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        LoadCatalogues();
        // The competences need their ids first, because the accepted rows written by
        // InsertTaskType refer to them.
        for (Qualification* q : {&x, &y, &z})
            ASSERT_EQ(InsertQualification(*q), 0);
        auto a = std::make_unique<ResourceRequirement>(0, "A");
        a->GetAccepted() = {&x, &y};
        team.GetRequirements().push_back(std::move(a));
        ASSERT_EQ(InsertTaskType(team), 0);
        auto b = std::make_unique<ResourceRequirement>(0, "B");
        b->GetAccepted() = {&z};
        team.GetRequirements().push_back(std::move(b));
    }
    // Takes a position and not an id, so its answer changes when a requirement is erased from the
    // team.
    unsigned IdOf(std::size_t i) const { return team.GetRequirements()[i]->GetId(); }
    std::vector<std::vector<int>> Accepted() const
    {
        return IntRows("SELECT requirement, priority, qualification FROM AcceptedQualification "
                       "ORDER BY requirement, priority",
                       3);
    }
    // Ranks start again at 1 in each requirement. Use it after UpdateTaskType, since B has id 0
    // until then.
    std::vector<std::vector<int>> Expected() const
    {
        int a = static_cast<int>(IdOf(0)), b = static_cast<int>(IdOf(1));
        return {{a, 1, x.GetId()}, {a, 2, y.GetId()}, {b, 1, z.GetId()}};
    }

    // The requirements hold plain pointers to these members, which live as long as the fixture.
    Qualification x{0, 1, "X", "X"}, y{0, 2, "Y", "Y"}, z{0, 3, "Z", "Z"};
    TaskType team{0, "Hold", "H", 0};
};

TEST_F(WorkTeamStoreTest, StoringRewritesTheRankedCompetencesAndKeepsRequirementIds)
{
    unsigned a = IdOf(0);
    EXPECT_EQ(UpdateTaskType(team), 0);
    EXPECT_EQ(IdOf(0), a);
    EXPECT_EQ(IdOf(1), a + 1) << "the new requirement gets the next id of its table";
    EXPECT_EQ(Accepted(), Expected());

    // Storing unchanged data again has to replace the ranked rows and not append to them, and B
    // must not be inserted twice now that it has an id.
    EXPECT_EQ(UpdateTaskType(team), 0);
    EXPECT_EQ(IdOf(0), a);
    EXPECT_EQ(IdOf(1), a + 1);
    EXPECT_EQ(Accepted(), Expected());
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM TaskResourceRequirement"), 2u);
}

TEST_F(WorkTeamStoreTest, ARemovedRequirementLosesItsRowsAndIsDeleted)
{
    ASSERT_EQ(UpdateTaskType(team), 0);
    // Read before the erase below, which moves B to position 0.
    unsigned b = IdOf(1);
    // The move leaves an empty pointer at position 0, which the erase on the next line removes
    // before the team is stored.
    team.GetRemovedRequirements().push_back(std::move(team.GetRequirements()[0]));
    team.GetRequirements().erase(team.GetRequirements().begin());

    // This call alone deletes the requirement with its ranked rows and then empties the list of
    // removed requirements.
    EXPECT_EQ(StoreRequirementQualifications(team), 0);
    EXPECT_TRUE(team.GetRemovedRequirements().empty());
    EXPECT_EQ(IntRows("SELECT id, taskType FROM TaskResourceRequirement", 2),
              (std::vector<std::vector<int>>{{static_cast<int>(b), team.GetId()}}));
    EXPECT_EQ(Accepted(), (std::vector<std::vector<int>>{{static_cast<int>(b), 1, z.GetId()}}));
}

TEST_F(WorkTeamStoreTest, AFailedStoreKeepsNothingAndReportsTheFailure)
{
    ASSERT_EQ(UpdateTaskType(team), 0);
    auto before = Accepted();
    // One store now has to delete A and insert C, so a failure in the middle could leave either
    // change behind.
    team.GetRemovedRequirements().push_back(std::move(team.GetRequirements()[0]));
    team.GetRequirements().erase(team.GetRequirements().begin());
    team.GetRequirements().push_back(std::make_unique<ResourceRequirement>(0, "C"));
    team.GetRequirements().back()->GetAccepted() = {&x};
    // The competence rows can no longer be written.
    RunSql("ALTER TABLE AcceptedQualification RENAME COLUMN qualification TO other");

    EXPECT_NE(UpdateTaskType(team), 0);
    EXPECT_EQ(team.GetRemovedRequirements().size(), 1u) << "kept for the next store";
    EXPECT_EQ(team.GetRequirements().back()->GetId(), 0u) << "still to be inserted";
    // These are A and B. Deleting A and keeping C would also give 2, so the comparison of the
    // ranked rows below is needed to show that nothing changed.
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM TaskResourceRequirement"), 2u);
    // The column gets its name back so that Accepted can read the rows again and the retry below
    // can write them.
    RunSql("ALTER TABLE AcceptedQualification RENAME COLUMN other TO qualification");
    EXPECT_EQ(Accepted(), before);

    // The same objects can be stored again after the failure without being rebuilt. The two rows
    // are now B and C.
    EXPECT_EQ(UpdateTaskType(team), 0);
    EXPECT_TRUE(team.GetRemovedRequirements().empty());
    EXPECT_NE(team.GetRequirements().back()->GetId(), 0u);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM TaskResourceRequirement"), 2u);
}

TEST_F(WorkTeamStoreTest, DeletingAWorkTeamRemovesItsRowsOutright)
{
    // The member is not stored as an employee. The Team row needs just the id.
    Person member(5, "Bo", "B", 0);
    team.GetMembers().push_back(&member);
    ASSERT_EQ(UpdateTaskType(team), 0);
    ASSERT_EQ(CountBySql("SELECT COUNT(*) FROM Team"), 1u);

    EXPECT_EQ(DeleteTaskType(team), 0);
    for (const char* table : {"TaskType", "TaskResourceRequirement", "AcceptedQualification", "Team"})
        EXPECT_EQ(CountBySql((std::string("SELECT COUNT(*) FROM ") + table).c_str()), 0u) << table;
}

TEST_F(CatalogueTest, EmployeeCompetencesAreRewrittenInRankOrder)
{
    LoadCatalogues();
    Qualification x(0, 1, "X", "X"), y(0, 2, "Y", "Y");
    for (Qualification* q : {&x, &y})
        ASSERT_EQ(InsertQualification(*q), 0);
    Person person(0, "Bo", "B", 0);
    ASSERT_EQ(InsertPerson(person), 0);
    EXPECT_EQ(person.GetId(), 1);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM ResourceQualification"), 0u) << "no competences, no rows";
    // An employee without a work hour profile is stored with 0 in that column.
    EXPECT_EQ(IntRows("SELECT id, workHourProfile, hidden FROM ResourceType", 3),
              (std::vector<std::vector<int>>{{1, 0, 0}}));

    // Ranked y before x, against the order of their ids, so rows written in id order would fail
    // the comparison.
    person.GetRequirements().front()->GetAccepted() = {&y, &x};
    person.SetHidden(1);
    ASSERT_EQ(UpdatePerson(person), 0);
    EXPECT_EQ(
        IntRows("SELECT ResourceType, Priority, Qualification FROM ResourceQualification ORDER BY Priority",
                3),
        (std::vector<std::vector<int>>{{1, 1, y.GetId()}, {1, 2, x.GetId()}}));
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM ResourceType WHERE hidden = 1"), 1u);

    // Storing an empty ranking has to remove the old rows. If the store skipped the table when
    // there is nothing to write, both rows would remain.
    person.GetRequirements().front()->GetAccepted().clear();
    ASSERT_EQ(UpdatePerson(person), 0);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM ResourceQualification"), 0u);

    ASSERT_EQ(DeletePerson(person), 0);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM ResourceType"), 0u);
}

TEST_F(CatalogueTest, WritersReportAFailedStatement)
{
    // Without the master tables every write fails, and says so.
    RunSql("CREATE TABLE Qualification (id INTEGER)");
    // LoadCatalogues is not called here, and the table made above has an id column only, so
    // neither statement finds the columns it writes.
    Qualification competence(0, 1, "X", "X");
    EXPECT_NE(InsertQualification(competence), 0);
    EXPECT_NE(UpdateQualification(competence), 0);
}

} // namespace
