/*
 * Checks the project model on a plan for 2024: constraints between activities and on single ones,
 * planned days, staffing, texts, and who owns and deletes what. Most tests create activities
 * through the fixture, give them days directly, link them and compare windows or day counts with
 * worked dates in June 2024. Objects with an id leave that id in the project list when they are
 * destroyed, and several tests read those lists to see whether and when a deletion happened.
 * Options, special days and the source of the open plan period are shared by the whole process, so
 * each test depends on them being set or put back.
 */
#include "../DatedActivity.h"
#include "../ModelFixture.h"
#include "../plan/PlanInvariants.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/plan/OpenPlanPeriod.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivityDecorator.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/CalendarDays.h"
#include "core/time/SpecialDayManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace model_fixture;

namespace
{
using Activity = DatedActivity<Time>;
using Constraint = RelativeConstraint<Time>;

// 2024-06-03 is a Monday; weekends are off.
Day<Time> June(int day)
{
    return Day<Time>(Date(2024, 6, day));
}

class ProjectModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set anew for each test, because the options are global and one test below switches the
        // weekend off.
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
    }

    Activity* NewActivity(int id = 0, const char* title = "")
    {
        auto* activity = new Activity(&project, id, title, "", Time(), Time(), 0, Time(), 0);
        project.AddActivity(activity);
        return activity;
    }
    // Both ends of the range lie on the same day, so the activity can serve as the left side,
    // where the end counts, or as the right side, where the start counts.
    Activity* Ending(Day<Time> day)
    {
        Activity* activity = NewActivity();
        activity->days = Range<Day<Time>>(day, day);
        return activity;
    }
    // The project passes the constraint on to both activities as well: it appears among the
    // outgoing ones of lhs and the incoming ones of rhs.
    Constraint* Link(Activity* lhs, Activity* rhs, int earliest = 0, int latest = 0, int id = 0)
    {
        auto* constraint = new Constraint(id, lhs, rhs, earliest, latest);
        project.AddRelativeConstraint(constraint);
        return constraint;
    }

    // Members are destroyed in reverse order: the project goes before the year plan it refers to,
    // and the folders go last.
    ScopedUserFolders folders;
    YearPlan year;
    Project<Time> project{&year.plan, &year.plan.projects, 3, "P1", "Bridge", "Town", 255, 10, 20, 2};
};
} // namespace

TEST_F(ProjectModel, GapCountsWorkingDaysFromLhsEndToRhsStart)
{
    // From Friday 7 June to Monday 10 June is one working day, as the weekend does not count. A
    // right side that starts before the left one ends gives a negative gap, from 5 back to 3 June
    // -2.
    struct Case {
        Day<Time> lhsEnd;
        Day<Time> rhsStart;
        int gap;
    } cases[] = {{June(7), June(10), 1}, {June(3), June(3), 0}, {June(5), June(3), -2}};
    for (const Case& c : cases) {
        Activity* lhs = Ending(c.lhsEnd);
        Activity* rhs = Ending(c.rhsStart);
        auto drawn = Constraint::RelativeConstraintFromGap(lhs, rhs);
        EXPECT_EQ(drawn->GetEarliest(), c.gap);
        EXPECT_EQ(drawn->GetLatest(), c.gap);
    }
}

TEST_F(ProjectModel, LhsEndWindowAndViolationCounts)
{
    // The latest gap gives the start of the window and the earliest gap its end. For (0, 3) three
    // working days back from Monday 10 June is the 5th, and a gap of 0 steps back over the weekend
    // to the 8th. An lhs end on the 10th still counts 0, since only days off lie between. Too
    // early counts positive, too late negative.
    struct Case {
        int earliest, latest;
        Day<Time> lhsEnd;
        Range<Day<Time>> window;
        int count;
    } cases[] = {
        // The rhs starts on Monday 10 June.
        {0, 3, June(4), {June(5), June(8)}, 1},     {0, 3, June(10), {June(5), June(8)}, 0},
        {0, 3, June(6), {June(5), June(8)}, 0},     {-1, 0, June(11), {June(8), June(11)}, 0},
        {-1, 0, June(12), {June(8), June(11)}, -1},
    };
    for (const Case& c : cases) {
        Activity* lhs = Ending(c.lhsEnd);
        Activity* rhs = Ending(June(10));
        Constraint* constraint = Link(lhs, rhs, c.earliest, c.latest);
        EXPECT_EQ(constraint->LhsEndWindow(), c.window) << c.earliest << " " << c.latest;
        EXPECT_EQ(constraint->AllowedWindowFor(lhs), c.window);
        // Starts at a value no case expects, so a call that left it unwritten would show.
        int count = 99;
        EXPECT_EQ(constraint->CountGapDays(count), c.count != 0);
        EXPECT_EQ(count, c.count) << c.lhsEnd.AsTime().Day();
    }
}

TEST_F(ProjectModel, RhsStartWindowStepsForwardOverTheWeekend)
{
    // From Friday 7 June a gap of 1 would land on Saturday the 8th and moves on to Monday the
    // 10th.
    Constraint* constraint = Link(Ending(June(7)), Ending(June(10)), 0, 1);
    EXPECT_EQ(constraint->RhsStartWindow(), Range<Day<Time>>(June(7), June(10)));
}

// Two years of special days after 10 June: the windows stop their walk at the end of the plan
// instead of crossing the whole run.
TEST_F(ProjectModel, WindowsStopWalkingOverALongRunOfDaysOffAtThePlansEnd)
{
    const Range<Time> period(Date(2024, 1, 1), Date(2027, 1, 1));
    // The source is in place before the event goes out, so that a listener asking for the period
    // gets this one. It reaches to 2027 and so covers the whole run of days off.
    SetOpenPlanPeriodSource([period](Range<Time>& out) {
        out = period;
        return true;
    });
    PublishEvent(new OpenPlanEvent);
    std::vector<Time> off;
    for (Day<Time> d = June(11); d < Day<Time>(Date(2026, 6, 11)); d = MoveDays(d, 1))
        off.push_back(d.AsTime());
    GetSpecialDayManager().SetSpecialDates(off);
    const Day<Time> planEnd(year.plan.GetPeriod().To());
    // A gap of 0 stays on 10 June, while a gap of 1 meets a day off on the 11th and walks on until
    // the plan ends.
    Constraint* constraint = Link(Ending(June(10)), Ending(June(10)), 0, 1);
    EXPECT_EQ(constraint->RhsStartWindow(), Range<Day<Time>>(June(10), planEnd));
    // The mirrored case: a latest gap of 0 goes back over the ordinary weekend to 8 June, and the
    // earliest gap of -1 walks forward into the long run.
    Constraint* back = Link(Ending(June(10)), Ending(June(10)), -1, 0);
    EXPECT_EQ(back->LhsEndWindow(), Range<Day<Time>>(June(8), planEnd));
    // Special days and the period source are global; left in place they would change the day
    // counts of later tests.
    GetSpecialDayManager().SetSpecialDates({});
    SetOpenPlanPeriodSource(nullptr);
}

TEST_F(ProjectModel, CalendarDaysCountWhenWeekendsAreNotKept)
{
    GetOptions().SetHasWeekEnd(0);
    auto drawn = Constraint::RelativeConstraintFromGap(Ending(June(7)), Ending(June(10)));
    EXPECT_EQ(drawn->GetEarliest(), 3);
}

TEST_F(ProjectModel, AbsoluteConstraintCountsCalendarDaysOutside)
{
    Activity* activity = Ending(June(6));
    // The default is taken from the activity's own day and spans one day, 6 to 7 June.
    auto constraint = AbsoluteConstraint<Time>::AbsoluteConstraintDefault(activity);
    EXPECT_EQ(*constraint, Range<Day<Time>>(June(6), June(7)));
    // Both bounds count as inside. Beyond them Saturday 8 June counts as one day, unlike in the
    // relative constraints, and 4 June lies two days before the 6th.
    struct Case {
        Day<Time> end;
        int outside;
    } cases[] = {{June(6), 0}, {June(7), 0}, {June(8), 1}, {June(4), -2}};
    for (const Case& c : cases) {
        activity->days = Range<Day<Time>>(c.end, c.end);
        EXPECT_EQ(constraint->DaysOutside(), c.outside);
    }
}

TEST_F(ProjectModel, ConstraintViolationTakesTheLargerMagnitudeAndTheNegativeOnATie)
{
    struct Case {
        int first, second, result;
    } cases[] = {{-3, 2, -3}, {-2, 2, -2}, {1, 3, 3}};
    for (const Case& c : cases) {
        Activity* lhs = Ending(June(10));
        Activity* rhsA = Ending(June(10));
        Activity* rhsB = Ending(June(10));
        // The rhs start day that puts the lhs end (Monday 10 June) that many working days off.
        auto set = [](Activity* rhs, int count) {
            // Negative counts start from Saturday the 8th to leave out the weekend: -3 gives 5
            // June, with the working days 5, 6 and 7 before the 10th. Positive counts start from
            // the 10th itself, so 2 gives the 12th. This holds only while the day stays within the
            // same two weeks.
            int day = count < 0 ? 8 + count : 10 + count;
            rhs->days = Range<Day<Time>>(June(day), June(day));
        };
        set(rhsA, c.first);
        set(rhsB, c.second);
        Link(lhs, rhsA);
        Link(lhs, rhsB);
        int days = 0;
        EXPECT_TRUE(lhs->ConstraintViolation(days));
        EXPECT_EQ(days, c.result) << c.first << " " << c.second;
    }
    // Without constraints the call returns false but still writes the output, here 0 over the 5.
    int none = 5;
    EXPECT_FALSE(NewActivity()->ConstraintViolation(none));
    EXPECT_EQ(none, 0);
}

TEST_F(ProjectModel, CanLinkFollowsFirstIncomingConstraintsAndStopsOnCycles)
{
    Activity* a = NewActivity();
    Activity* b = NewActivity();
    Activity* c = NewActivity();
    EXPECT_TRUE(project.CanLink(a, b));
    // Puts b ahead of a, so a link from a to b would close a ring. With c ahead of b, the same
    // holds for a to c over two steps, while c to a runs in the existing direction and stays
    // allowed.
    Link(b, a);
    EXPECT_FALSE(project.CanLink(a, b));
    Link(c, b);
    EXPECT_FALSE(project.CanLink(a, c));
    EXPECT_TRUE(project.CanLink(c, a));
    // Stored links that close a ring must not hang the walk.
    Link(a, c);
    EXPECT_TRUE(project.CanLink(a, NewActivity()));
}

TEST_F(ProjectModel, LastActivityNeedsConstraintsInTheProject)
{
    Activity* a = NewActivity();
    Activity* b = NewActivity();
    // An activity without constraints is not the last one, even though nothing follows it.
    EXPECT_FALSE(project.IsLastActivity(a));
    Link(a, b);
    EXPECT_FALSE(project.IsLastActivity(a));
    EXPECT_TRUE(project.IsLastActivity(b));
    EXPECT_FALSE(a->CanPrecede(a));
    EXPECT_FALSE(a->CanPrecede(b));
    EXPECT_TRUE(b->CanPrecede(a));
}

TEST_F(ProjectModel, RemovingAConstraintTakesItOutOfAllThreeLists)
{
    Activity* a = NewActivity();
    Activity* b = NewActivity();
    Constraint* constraint = Link(a, b, 0, 0, 31);
    // Removing hands the constraint to the caller. Its id is looked up after the object has been
    // destroyed, which is what enters it in the project list.
    std::unique_ptr<Constraint> removed = project.RemoveRelativeConstraint(constraint);
    EXPECT_TRUE(a->OutgoingRef().empty());
    EXPECT_TRUE(b->IncomingRef().empty());
    EXPECT_TRUE(project.GetRelativeConstraints().IsEmpty());
    removed.reset();
    EXPECT_EQ(year.plan.projects.GetDeletedRelativeConstraintIds(), IdList{31});
}

TEST_F(ProjectModel, PlannedDaysFollowTheActivitiesAfterNormalising)
{
    // Without activities the planned days are the 20 given to the constructor.
    EXPECT_EQ(project.GetPlannedDays(), 20);
    auto* activity = new ProjectActivity<Time>(&project);
    project.AddActivity(activity);
    for (int day : {3, 4, 5})
        year.AddActivity(Period(Date(2024, 6, day), Date(2024, 6, day + 1)))->SetProjectActivity(activity);
    // Normalising takes the activities' requirement days off the stored number and stops at zero.
    // Three days with two requirements each make 6, so 20 leaves 14 extra and the total stays 20;
    // 3 leaves 0 and the total is 6.
    project.NormalisePlannedDays();
    EXPECT_EQ(project.GetExtraPlannedDays(), 14);
    EXPECT_EQ(project.GetPlannedDays(), 20);
    project.SetExtraPlannedDays(3);
    project.NormalisePlannedDays();
    EXPECT_EQ(project.GetExtraPlannedDays(), 0);
    EXPECT_EQ(project.GetPlannedDays(), 6);
    EXPECT_EQ(activity->GetDays(), 3);
    EXPECT_EQ(activity->GetRequirementDays(), 6);
    EXPECT_EQ(project.DayRange(), Range<Day<Time>>(June(3), June(6)));
    // The loop runs over a copy because releasing an item can change the activity's own map. The
    // items are released here since the project, and the activity with it, is destroyed before the
    // plan that holds them.
    for (const auto& entry : std::map(activity->PlanItemsRef()))
        entry.second->ReleaseProjectActivity();
}

TEST_F(ProjectModel, DisplayNameIsTheCallersOwnText)
{
    Project<Time> other(&year.plan, &year.plan.projects);
    other.TitleRef().AssignChars("Road");
    // Should the name be returned by value, the const reference keeps it alive to the end of the
    // test.
    const auto& first = project.GetDisplayName();
    const auto& second = other.GetDisplayName();
    // A later call for another project leaves the first name as it was.
    EXPECT_STREQ(first.Chars(), "P1 Bridge");
    EXPECT_STREQ(second.Chars(), "Road");
}

TEST_F(ProjectModel, CaptionAndSiteFallBackToTheProject)
{
    // A title of blanks counts as empty, so the caption falls back to the project's name.
    struct Case {
        const char* title;
        const char* caption;
    } cases[] = {{" ", "P1 Bridge"}, {"", "P1 Bridge"}, {"x", "x"}};
    for (const Case& c : cases)
        EXPECT_STREQ(NewActivity(0, c.title)->Caption().Chars(), c.caption);
    EXPECT_STREQ(NewActivity()->SiteText(), "Town");

    char buffer[64];
    NewActivity(0, "Deck")->FullName(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "P1 Bridge:Deck");
    // Cut between characters: "ø" is two bytes and must not be split.
    project.TitleRef().AssignChars("Br\xC3\xB8");
    // Seven bytes leave room for six and the terminator. "P1 Br" takes five and the next character
    // needs two, so the text ends before it.
    char tight[7];
    NewActivity()->FullName(tight, sizeof tight);
    EXPECT_STREQ(tight, "P1 Br");
}

TEST_F(ProjectModel, StaffingOfTheActivityAveragesItsItems)
{
    auto* activity = new ProjectActivity<Time>(&project, year.team->GetRequirements());
    project.AddActivity(activity);
    // With no plan items there is nothing left to staff, so the activity counts as fully staffed
    // and not as partly staffed. The percentage pointer may be null.
    EXPECT_TRUE(activity->UpdateStaffing());
    EXPECT_FALSE(activity->IsPartlyStaffed(nullptr));
    EXPECT_EQ(activity->RequirementsOutOfSync(), 0);

    auto* first = year.AddActivity(Period(Date(2024, 6, 3), Date(2024, 6, 4)));
    year.AddActivity(Period(Date(2024, 6, 4), Date(2024, 6, 5)))->SetProjectActivity(activity);
    first->SetProjectActivity(activity);
    auto* duty = year.AddDuty(Period(Date(2024, 6, 3), Date(2024, 6, 4)));
    // Fills one of the two requirements of the first item, which makes it 50 percent staffed. The
    // second item has 0, so the average is 25.
    Pair(*first->GetRequirements().Front(), *duty->GetRequirements().Front(), first->GetPeriod());
    int percent = 0;
    EXPECT_FALSE(activity->UpdateStaffing());
    EXPECT_TRUE(activity->IsPartlyStaffed(&percent));
    EXPECT_EQ(percent, 25);
    EXPECT_EQ(activity->GetRow(), year.taskRow);
    EXPECT_EQ(activity->GetSchema(), &year.plan.GetActivitySchema());
    EXPECT_TRUE(PlanInvariants(year.plan));
    for (const auto& entry : std::map(activity->PlanItemsRef()))
        entry.second->ReleaseProjectActivity();
}

TEST_F(ProjectModel, CanMoveIsHeldBackByFixedPlanPeriodAndMaterial)
{
    Activity* fixed = NewActivity();
    fixed->FixedRef() = 1;
    EXPECT_FALSE(fixed->CanMove());

    Activity* free = NewActivity();
    EXPECT_TRUE(free->CanMove());
    free->PeriodRef() = Range<Day<Time>>(June(3), June(3));
    EXPECT_TRUE(free->CanMove());
    // The period starts before the plan's year, which alone is enough to forbid the move; the
    // empty period above does no harm.
    free->PeriodRef() = Range<Day<Time>>(Day<Time>(Date(2023, 12, 20)), June(3));
    EXPECT_FALSE(free->CanMove());
    free->PeriodRef() = Range<Day<Time>>(June(3), June(5));
    EXPECT_TRUE(free->CanMove());

    MaterialList onSite;
    // State 2 means the material is on site, and that holds the activity in place although its
    // period is fine.
    onSite.push_back(std::make_unique<MaterialRecord>(MaterialRecord{0, 2, Time(), 0}));
    free->MaterialStatusRef().Summarise(onSite);
    EXPECT_FALSE(free->CanMove());
}

TEST_F(ProjectModel, DestroyingStoredProjectObjectsFillsTheProjectListsIds)
{
    auto* stored = new Project<Time>(&year.plan, &year.plan.projects, 60, "", "T", "", 0, 0, 0, 0);
    year.plan.projects.Append(stored);
    auto* a = new ProjectActivity<Time>(stored, 61, "a", "", Time(), Time(), 0, Time(), 0);
    // Objects without an id, such as this activity, its decision point and the unsaved project,
    // must leave no trace in the lists.
    auto* b = new ProjectActivity<Time>(stored);
    stored->AddActivity(a);
    stored->AddActivity(b);
    stored->AddRelativeConstraint(new Constraint(62, a, b, 0, 0));
    a->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(63, a, Date(2024, 6, 3), Date(2024, 6, 4)));
    a->DecisionPointsRef().Append(new DecisionPoint<Time>(64, a, Range<Day<TimeSpan>>()));
    b->DecisionPointsRef().Append(DecisionPoint<Time>::DecisionPointEmpty(b).release());
    auto unsaved = Project<Time>::ProjectEmpty(&year.plan, &year.plan.projects);
    unsaved.reset();

    // Destroying the project takes its activities, constraints and decision points along, so one
    // delete fills all five lists.
    delete year.plan.projects.Remove(stored).release();
    auto& list = year.plan.projects;
    EXPECT_EQ(list.GetDeletedProjectIds(), IdList{60});
    EXPECT_EQ(list.GetDeletedProjectActivityIds(), IdList{61});
    EXPECT_EQ(list.GetDeletedRelativeConstraintIds(), IdList{62});
    EXPECT_EQ(list.GetDeletedAbsoluteConstraintIds(), IdList{63});
    EXPECT_EQ(list.GetDeletedDecisionPointIds(), IdList{64});
}

TEST_F(ProjectModel, HandedOverActivitiesWaitInTheProjectList)
{
    project.HandOverActivity(std::make_unique<ProjectActivity<Time>>(&project));
    EXPECT_EQ(year.plan.projects.GetHandedOverActivities().Count(), 1u);
    // The cast brings the plan's address to the base type, so that both pointers are compared as
    // the same type.
    EXPECT_EQ(project.GetPlanInstance(), static_cast<PlanInstance*>(&year.plan));
}

TEST_F(ProjectModel, DecisionPeriodCountsBackFromTheFirstDay)
{
    Activity* activity = Ending(June(20));
    // The spans are calendar days back from 20 June: 10 gives the 10th and 5 gives Saturday the
    // 15th, with no weekend skipped. An empty point collapses to the first day itself.
    DecisionPoint<Time> point(0, activity,
                              Range<Day<TimeSpan>>(Day<TimeSpan>(Days(10)), Day<TimeSpan>(Days(5))));
    EXPECT_EQ(point.DecisionPeriod(), Range<Day<Time>>(June(10), June(15)));
    auto empty = DecisionPoint<Time>::DecisionPointEmpty(activity);
    EXPECT_EQ(empty->DecisionPeriod(), Range<Day<Time>>(June(20), June(20)));
}

TEST(Notes, FirstLineIsTheTextAfterLeadingLineFeeds)
{
    struct Case {
        const char* text;
        const char* firstLine;
        bool hasText;
    } cases[] = {
        {"alpha\nbeta", "alpha", true},
        {"\n\ngamma", "gamma", true},
        {"\n", "", true},
        {"alpha\r\nbeta", "alpha\r", true},
        {"", "", false},
        {nullptr, "", false},
    };
    for (const Case& c : cases) {
        Notes notes(nullptr);
        // An earlier text is set first, so that the empty and null cases show the old first line
        // being cleared. A lone line feed is text, though its first line is empty, and a carriage
        // return is kept.
        notes.SetText("old\ntext");
        notes.SetText(c.text);
        EXPECT_STREQ(notes.GetFirstLine().Chars(), c.firstLine);
        EXPECT_EQ(notes.HasText(), c.hasText);
    }
}

TEST_F(ProjectModel, DecoratorsForwardAndOwnTheActivityWhileSwappedIn)
{
    ProjectActivity<Time>* activity = NewActivity(5, "Deck");
    auto first = std::make_unique<ProjectActivityDecorator<Time>>(activity);
    auto second = std::make_unique<ProjectActivityDecorator<Time>>(activity);
    EXPECT_EQ(first->GetId(), 5);
    EXPECT_STREQ(first->Caption().Chars(), "Deck");
    EXPECT_EQ(&first->NotesRef(), &activity->NotesRef());
    EXPECT_NE(&first->RemovedRequirementsRef(), &activity->RemovedRequirementsRef());
    // Each decorator adds one to the activity's count, which later decides who deletes it.
    EXPECT_EQ(activity->UseCountRef(), 2);

    // Swapped out, a decorator leaves the activity alone.
    second.reset();
    EXPECT_EQ(activity->UseCountRef(), 1);

    ProjectActivity<Time>* other = NewActivity();
    // The decorator takes the activity's place in the project but at the end of the list. Swapping
    // out puts the activity back at the end too, so the order changes and the other activity comes
    // first.
    first->SwapIn();
    EXPECT_EQ(project.GetActivities().Back(), first.get());
    EXPECT_FALSE(project.GetActivities().Contains(activity));
    first->SwapOut();
    EXPECT_EQ(project.GetActivities().Back(), activity);
    EXPECT_EQ(project.GetActivities().At(0), other);

    // Swapped in, the last decorator deletes the activity with itself (LSan watches).
    auto* owner = first.release();
    owner->TakeOver();
    auto* extra = new ProjectActivityDecorator<Time>(activity);
    // A second decorator still uses the activity, so it survives this deletion with a count of 1.
    // After the last deletion below the pointer must not be used.
    delete project.RemoveActivity(owner).release();
    EXPECT_EQ(activity->UseCountRef(), 1);
    extra->TakeOver();
    delete project.RemoveActivity(extra).release();
}

TEST_F(ProjectModel, ReplacingTheAbsoluteConstraintDeletesTheOldOneButRemovingHandsItOver)
{
    auto* stored = new Project<Time>(&year.plan, &year.plan.projects, 60, "", "T", "", 0, 0, 0, 0);
    year.plan.projects.Append(stored);
    auto* a = new ProjectActivity<Time>(stored);
    stored->AddActivity(a);
    auto& deleted = year.plan.projects.GetDeletedAbsoluteConstraintIds();
    auto* first = new AbsoluteConstraint<Time>(70, a, Date(2024, 6, 3), Date(2024, 6, 4));
    a->SetAbsoluteConstraint(first);
    // Setting the same constraint again must not delete it; otherwise the activity would keep a
    // dangling pointer.
    a->SetAbsoluteConstraint(first);
    EXPECT_TRUE(deleted.empty());

    a->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(71, a, Date(2024, 6, 5), Date(2024, 6, 6)));
    EXPECT_EQ(deleted, IdList{70});

    // Fetched before the reset, because setting null only detaches the constraint. From then on
    // the caller owns it, and its id appears only after the delete.
    AbsoluteConstraint<Time>* second = a->GetAbsoluteConstraint();
    a->SetAbsoluteConstraint(nullptr);
    EXPECT_EQ(a->GetAbsoluteConstraint(), nullptr);
    EXPECT_EQ(deleted, IdList{70});
    delete second;
    EXPECT_EQ(deleted, (IdList{70, 71}));
}
