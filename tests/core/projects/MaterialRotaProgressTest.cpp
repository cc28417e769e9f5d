/*
 * Checks three things that bear on planning an activity: the state of its material, the rotation
 * of resources in rotas, and its progress. Material records are summarised first and then measured
 * against the activity's days. Rotas live in shared singletons, are built once into an assignment
 * and then turned day by day. Progress goes through a factory that is installed for the whole
 * process, so activities pick up whatever is installed when they are made.
 */
#include "../DatedActivity.h"
#include "../ModelFixture.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/TurnusCalculator.h"
#include "core/projects/MaterialStatus.h"
#include "core/projects/ProgressFactory.h"

#include <gtest/gtest.h>

using namespace model_fixture;

namespace
{
Day<Time> May(int day)
{
    return Day<Time>(Date(2024, 5, day));
}

// The list holds unique pointers, which an initializer list cannot hand over because its elements
// are const. Each record is therefore copied into an object of its own.
MaterialList Records(std::initializer_list<MaterialRecord> records)
{
    MaterialList list;
    for (const MaterialRecord& r : records)
        list.push_back(std::make_unique<MaterialRecord>(r));
    return list;
}
} // namespace

TEST(MaterialStatus, WarningLevelsFollowTheDeliveryWindows)
{
    const Range<Day<Time>> days(May(20), May(30));
    struct Case {
        const char* name;
        MaterialList records;
        Day<Time> today;
        int level;
        int daysLate;
        int onSite;
    };
    // For state 0 the count goes from -1 on 4 May to 1 on 6 May, so the limit is 5 May: the
    // activity's start on 20 May less the 5 and the 10 of the record. For state 1 it is the
    // delivery date less 2 days, 8 May, so 9 May is one day late. On 30 May, the end of the
    // activity's days, nothing is reported any more.
    Case cases[] = {
        {"none", Records({}), May(6), 0, 0, 0},
        {"all on site", Records({{0, 2, Date(2024, 5, 1), 0}}), May(6), 0, 0, 1},
        {"state 0 late", Records({{-5, 0, Date(2024, 5, 1), 10}}), May(6), 2, 1, 0},
        {"state 0 not yet", Records({{-5, 0, Date(2024, 5, 1), 10}}), May(4), 0, -1, 0},
        {"state 1 due", Records({{0, 1, Date(2024, 5, 10), 2}}), May(9), 1, 1, 0},
        {"already ended", Records({{-5, 0, Date(2024, 5, 1), 10}}), May(30), 0, 0, 0},
    };
    // By reference, because a case with its list of unique pointers cannot be copied.
    for (Case& c : cases) {
        MaterialStatus status;
        status.Summarise(c.records);
        EXPECT_EQ(status.Check(days, c.today), c.level) << c.name;
        EXPECT_EQ(status.GetDaysLate(), c.daysLate) << c.name;
        EXPECT_EQ(status.IsOnSite(), c.onSite) << c.name;
    }
}

TEST(MaterialStatus, MoveLimitFollowsTheHighestState)
{
    const Range<Day<Time>> days(May(20), May(30));
    MaterialStatus status;
    // Before any record is summarised the limit is this wide range, which holds nothing back.
    const Range<Day<Time>> untouched(Day<Time>(Date(1980, 1, 1)), Day<Time>(Date(2100, 1, 1)));
    EXPECT_EQ(status.MoveLimit(days), untouched);
    // The hour is dropped: 12 May 9:00 limits the move to the day 12 May.
    status.Summarise(Records({{0, 1, Date(2024, 5, 12, 9), 0}}));
    EXPECT_EQ(status.MoveLimit(days), Range<Day<Time>>(May(12), May(12)));
    // With one record in state 2 the limit starts at the activity's own first day, even though
    // another record is still in state 1.
    status.Summarise(Records({{0, 2, Time(), 0}, {0, 1, Date(2024, 5, 12), 0}}));
    EXPECT_EQ(status.MoveLimit(days).From(), May(20));
    EXPECT_EQ(status.GetLowestState(), 1);
    EXPECT_EQ(status.GetHighestState(), 2);
}

namespace
{
class RotaCalculator : public ::testing::Test
{
protected:
    // The singletons outlive the test. They are emptied here, while the persons and resources that
    // the rotas refer to still exist, since members are destroyed only after TearDown.
    void TearDown() override
    {
        TheList<Turnus>::Instance().DeleteAll();
        TurnusCalculator::Instance().Cleanup();
    }

    // The order of the members matters: the structure takes the address of the window, and the Add
    // calls below need the window, the persons and the structure to be constructed already.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    Person a{1, "A", "A", 0}, b{2, "B", "B", 0}, c{3, "C", "C", 0}, d{4, "D", "D", 0};
    Structure<Resource> resources{nullptr, nullptr, &window};
    Resource* ra = Add(a, 1);
    Resource* rb = Add(b, 2);
    Resource* rc = Add(c, 3);
    Resource* rd = Add(d, 4);

    Resource* Add(Person& person, int id)
    {
        auto* resource = new Resource(&resources, id, id, &person, window);
        resources.Append(resource);
        return resource;
    }
};
} // namespace

TEST_F(RotaCalculator, WithoutRotasEveryResourceStandsForItself)
{
    BuildRotas(resources);
    ResetAndRotate(Date(2024, 3, 1));
    RotateAll(Date(2024, 3, 2));
    for (Resource* r : {ra, rb, rc, rd})
        EXPECT_EQ(SubstituteResource(r), r);
}

TEST_F(RotaCalculator, PositionsPassOnEveryPeriod)
{
    const Time start = Date(2024, 3, 4);
    auto* rota = new Turnus(1, start, 7);
    // The position in this list decides who follows whom: a passes to b, b to c, and c back to a.
    // d is in no rota and keeps its own place.
    rota->GetMembers() = {&a, &b, &c};
    TheList<Turnus>::Instance().Insert(Row<Turnus>(1, 1), rota);
    BuildRotas(resources);

    ResetAndRotate(start);
    EXPECT_EQ(SubstituteResource(ra), ra);
    ResetAndRotate(start.Plus(Days(7)));
    EXPECT_EQ(SubstituteResource(ra), rb);
    EXPECT_EQ(SubstituteResource(rb), rc);
    EXPECT_EQ(SubstituteResource(rc), ra);
    EXPECT_EQ(SubstituteResource(rd), rd);
    // Reset starts again from the built assignment: one rotation, as on the seventh day.
    ResetAndRotate(start.Plus(Days(14)).Plus(Hours(9)));
    EXPECT_EQ(SubstituteResource(ra), rb);
    // Without a reset the turn adds to the one before, so a is now two places on. The next day is
    // not a multiple of seven days from the start and changes nothing.
    RotateAll(start.Plus(Days(14)));
    EXPECT_EQ(SubstituteResource(ra), rc);
    RotateAll(start.Plus(Days(15)));
    EXPECT_EQ(SubstituteResource(ra), rc);
}

TEST(Progress, TemplateActivitiesHaveNoProgress)
{
    Range<Time> window(Date(1980, 1, 1), Date(2099, 12, 31));
    ModelPlan<TimeSpan> plan(&window, Range<TimeSpan>(TimeSpan(), Days(7)));
    Project<TimeSpan> project(&plan, &plan.projects);
    // An activity on time spans rather than dates has no progress of its own, so it answers with
    // neutral values and stays movable.
    ProjectActivity<TimeSpan> activity(&project);
    EXPECT_FALSE(activity.ProgressRef().HasProgress());
    EXPECT_EQ(activity.ProgressRef().Percent(), 0);
    EXPECT_TRUE(activity.CanMove());
}

namespace
{
// Records what the factory was given and answers a fixed percentage.
class FakeProgress : public IProgress
{
public:
    explicit FakeProgress(int percent) { entered_.percent = percent; }
    bool HasProgress() override { return true; }
    Time From() override { return entered_.from; }
    Time To() override { return entered_.to; }
    int Percent() override { return entered_.percent; }
    Time Date() override { return entered_.date; }
    const char* Text() override { return "fake"; }
    // One record serves as expected, reported and entered progress, whatever the date asked for.
    const ProgressRecord& ExpectedProgress(const Time&) override { return entered_; }
    const ProgressRecord& ReportedProgress() override { return entered_; }
    ProgressRecord& EnteredProgress() override { return entered_; }
    void Commit() override {}

private:
    ProgressRecord entered_;
};
} // namespace

TEST(Progress, PlanActivitiesForwardToTheInstalledImplementation)
{
    std::vector<int> percents;
    // The factory has to be installed before the activities are constructed, as the last check
    // shows: an activity made after its removal has no implementation.
    SetProgressImpFactory(
        [&percents](ProjectActivity<Time>&, const Time&, const Time&, int percent, const Time&) {
            percents.push_back(percent);
            return std::make_unique<FakeProgress>(percent);
        });
    YearPlan year;
    Project<Time> project(&year.plan, &year.plan.projects);
    ProjectActivity<Time> loaded(&project, 1, "", "", Date(2024, 1, 2), Date(2024, 1, 3), 40,
                                 Date(2024, 1, 3), 0);
    EXPECT_EQ(loaded.ProgressRef().Percent(), 40);
    // The fake claims progress for both activities, so it is the percentage above zero that holds
    // this one in place.
    EXPECT_FALSE(loaded.CanMove());
    ProjectActivity<Time> empty(&project);
    EXPECT_EQ(empty.ProgressRef().Percent(), 0);
    EXPECT_TRUE(empty.CanMove());
    EXPECT_EQ(percents, (std::vector<int>{40, 0}));
    // The lambda refers to the local vector and must not stay installed beyond this test.
    SetProgressImpFactory(nullptr);
    ProjectActivity<Time> without(&project);
    EXPECT_FALSE(without.ProgressRef().HasImplementation());
}
