/*
 * Checks the tables that hold the headers of plans, project templates and duty templates: rows are
 * inserted, changed, deleted and read back into a map or a list. An insert writes the new id into
 * the object it is given, and the later update or delete finds the row through that id. The map of
 * plans outlives a single test, so the tests that fill it also empty it at the end. The last test
 * checks instead that publishing an event makes the qualification list be read from its table.
 */
#include "../CatalogueFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/events/EventBus.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/ProjectTemplateID.h"
#include "db/catalogues/QualificationStore.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/DBAddTemplateProjectEvent.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/OnAddTemplateProject.h"
#include "db/templates/ProjectTemplateRegister.h"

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
} // namespace

using RegisterTest = CatalogueTest;

TEST_F(RegisterTest, PlansAreStoredReadAndDeletedByTheirRow)
{
    // The name has 60 characters, more than the 50 that are expected back after the load.
    PlanID first(0, std::string(60, 'p').c_str(), Range<Time>(Date(2006, 5, 1), Date(2006, 6, 1)), 0,
                 PlanID::UnchangedPeriod());
    ASSERT_EQ(InsertPlanRecord(first), 0);
    EXPECT_EQ(first.id, 1);
    PlanID second(0, "Summer", Range<Time>(Date(2006, 6, 1), Date(2006, 9, 1)), 1,
                  Range<Time>(Date(2006, 8, 1), Date(2006, 9, 1)));
    ASSERT_EQ(InsertPlanRecord(second), 0);
    EXPECT_EQ(second.id, 2);
    // A stored time of day is dropped when read; an unset flag reads the whole calendar as changed period.
    RunSql("UPDATE Plan SET fra = '2006-05-21 13:45:00', changed_from = '2006-05-01 00:00:00' WHERE id = 1");
    LoadPlanIDs();
    ASSERT_EQ(GetPlanIDMap().size(), 2u);
    const PlanID* read = GetPlanIDMap().Find(1);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->name.Chars()), std::string(50, 'p'));
    EXPECT_EQ(read->period.From(), Date(2006, 5, 21));
    EXPECT_EQ(read->changedPeriod, PlanID::UnchangedPeriod());
    // Plan 2 was stored with its flag set to 1, so here the stored changed period counts.
    EXPECT_EQ(GetPlanIDMap().Find(2)->changedPeriod, Range<Time>(Date(2006, 8, 1), Date(2006, 9, 1)));

    // The change is made on the object used for the insert, not on the entry in the map, so the
    // map shows it only after another load.
    second.name.AssignChars("Autumn");
    EXPECT_EQ(UpdatePlanRecord(second), 0);
    EXPECT_EQ(DeletePlanRecord(first), 0);
    LoadPlanIDs();
    // One entry also shows that a load replaces what the map held, since plan 1 was still in it
    // from the load before.
    ASSERT_EQ(GetPlanIDMap().size(), 1u);
    EXPECT_STREQ(GetPlanIDMap().Find(2)->name.Chars(), "Autumn");
    GetPlanIDMap().DeleteAll();
}

TEST_F(RegisterTest, PlanRowsFromBeforeTheChangeColumnsCanBeEdited)
{
    // This table has neither changed nor changed_from. Loading and updating must cope with that,
    // and both columns must exist by the time the query further down reads them.
    RunSql("CREATE TABLE Plan (id           INTEGER,tekst        TEXT,fra          DATETIME,til          "
           "DATETIME)");
    RunSql("INSERT INTO Plan (id, tekst, fra, til) VALUES (4, 'Old', '2005-01-01 00:00:00', '2005-02-01 "
           "00:00:00')");
    LoadPlanIDs();
    PlanID* old = GetPlanIDMap().Find(4);
    ASSERT_TRUE(old);
    old->name.AssignChars("Renamed");
    EXPECT_EQ(UpdatePlanRecord(*old), 0);
    EXPECT_EQ(TextRows("SELECT tekst FROM Plan"), (std::vector<std::string>{"Renamed"}));
    // An edit that extends the plan sets the flag, and the row is still found by its id.
    old->changed = 1;
    // The flag and the period belong together: a plan whose flag is 0 reads back as unchanged,
    // whatever dates its row holds.
    old->changedPeriod = Range<Time>(Date(2005, 2, 1), Date(2005, 3, 1));
    EXPECT_EQ(UpdatePlanRecord(*old), 0);
    EXPECT_EQ(TextRows("SELECT changed || '|' || changed_from FROM Plan"),
              (std::vector<std::string>{"1|2005-02-01 00:00:00"}));
    EXPECT_EQ(DeletePlanRecord(*old), 0);
    EXPECT_TRUE(TextRows("SELECT tekst FROM Plan").empty());
    GetPlanIDMap().DeleteAll();
}

TEST_F(RegisterTest, ProjectTemplateHeadersRoundTrip)
{
    std::vector<std::unique_ptr<ProjectTemplateID>> list;
    LoadProjectTemplateIDs(list);
    // A load before any header is stored gives an empty list.
    EXPECT_TRUE(list.empty());
    ProjectTemplateID header;
    header.title.AssignChars("Bridge");
    header.site.AssignChars("River");
    header.weeks = 4;
    ASSERT_EQ(InsertProjectTemplateID(header), 0);
    EXPECT_EQ(header.id, 1);
    header.weeks = 6;
    EXPECT_EQ(UpdateProjectTemplateID(header), 0);
    LoadProjectTemplateIDs(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(list[0]->title.Chars(), "Bridge");
    EXPECT_STREQ(list[0]->site.Chars(), "River");
    EXPECT_EQ(list[0]->weeks, 6);
    EXPECT_EQ(DeleteProjectTemplateID(header), 0);
    // The list is cleared by hand, so an empty result proves the row is gone without relying on
    // the load to drop old entries.
    list.clear();
    LoadProjectTemplateIDs(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(RegisterTest, DutyTemplateHeadersRoundTripInWholeDays)
{
    DutyTemplateID header;
    header.title.AssignChars("Nights");
    header.weeks = 2;
    Time from;
    // The period starts at 08:00 on purpose: it is expected back as 2 January without a time of
    // day.
    from.Set(2006, 1, 2, 8, 0, 0);
    header.period = Range<Time>(from, Date(2006, 3, 1));
    ASSERT_EQ(InsertDutyTemplateID(header), 0);
    EXPECT_EQ(header.id, 1);
    std::vector<std::unique_ptr<DutyTemplateID>> list;
    LoadDutyTemplateIDs(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(list[0]->title.Chars(), "Nights");
    EXPECT_EQ(list[0]->weeks, 2);
    EXPECT_EQ(list[0]->period, Range<Time>(Date(2006, 1, 2), Date(2006, 3, 1)));
    EXPECT_EQ(DeleteDutyTemplateID(header), 0);
    list.clear();
    LoadDutyTemplateIDs(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(RegisterTest, AnAddedTemplateProjectRereadsTheWorkTeamCatalogues)
{
    Qualification competence(0, 1, "Welding", "WE");
    ASSERT_EQ(InsertQualification(competence), 0);
    // The insert reaches only the table. That the list is still empty here is what makes the count
    // of 1 at the end proof of a new read.
    ASSERT_TRUE(QualificationList->IsEmpty());
    // The result is not used. The call makes sure the listener exists before the event is
    // published.
    GetOnAddTemplateProject();
    PublishEvent(new DBAddTemplateProjectEvent(12));
    EXPECT_EQ(QualificationList->Count(), 1u);
}
