/*
 * Checks splitting an activity, splitting an Abe and creating a constraint from the gap between
 * two activities, with the same test code for dated plans and for templates. Calendar translates
 * small day numbers into the time type under test and picks the matching event classes; SplitPlan
 * builds the model on top of it. The tests set up bars or Abes, take a dump, and then compare
 * dates, links, events and dumps after Do, Undo and Redo. Commands are also destroyed in the done
 * state, where their result has to stay in the model.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "commands/activities/AddPlanProjectActivityAbeEvent.h"
#include "commands/activities/AddProjectActivityAbeCommand.h"
#include "commands/activities/AddTemplateProjectActivityAbeEvent.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "commands/activities/RemoveTemplateProjectActivityAbeEvent.h"
#include "commands/activities/TemplateAddProjectActivityEvent.h"
#include "commands/activities/TemplateRemoveProjectActivityEvent.h"
#include "commands/activity-dates/SplitProjectActivityAbeCommand.h"
#include "commands/activity-dates/SplitProjectActivityCommand.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "commands/projects/PlanAddConstraintEvent.h"
#include "commands/projects/PlanRemoveConstraintEvent.h"
#include "commands/projects/TemplateAddConstraintEvent.h"
#include "commands/projects/TemplateRemoveConstraintEvent.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace model_fixture;

namespace
{
// Day n counted from a Monday: 3 June 2024 in a plan, the template start in a template.
template <class TimeT> struct Calendar;

// Day 0 is Monday, so 5 and 6 are the weekend and 8 is Tuesday of the next week. The aliases at
// the end must keep the same names in both specializations, since the typed tests look them up
// through Calendar.
template <> struct Calendar<Time> {
    // The number is added to the day of the month, so it has to stay within June: 27 gives June 30
    // and is the largest that works.
    static Time At(int n) { return Date(2024, 6, 3 + n); }
    // The inverse of At, taken as a difference of day numbers: June 11 gives 8.
    static int Of(const Day<Time>& day) { return day.AsTime().DayNumber() - Date(2024, 6, 3).DayNumber(); }
    static Range<Time> Period() { return Range<Time>(Date(2024, 1, 1), Date(2024, 12, 31)); }
    static Task* NewTask(Structure<Task>& tasks, TaskType* team, const Range<Time>& window)
    {
        return new Task(&tasks, tasks, team, window);
    }
    using AddEvent = PlanAddProjectActivityEvent;
    using RemoveEvent = PlanRemoveProjectActivityEvent;
    using AddAbeEvent = AddPlanProjectActivityAbeEvent;
    using RemoveAbeEvent = RemovePlanProjectActivityAbeEvent;
    using AddConstraintEvent = PlanAddConstraintEvent;
    using RemoveConstraintEvent = PlanRemoveConstraintEvent;
};

template <> struct Calendar<TimeSpan> {
    // Template times are offsets from the start of the template, so day n is simply a span of n
    // days and no date is involved.
    static TimeSpan At(int n) { return Days(n); }
    static int Of(const Day<TimeSpan>& day) { return day.AsTimeSpan().Days(); }
    static Range<TimeSpan> Period() { return Range<TimeSpan>(TimeSpan(), Days(56)); }
    // The window is accepted and left unused so that SplitPlan can make its task with one call for
    // both time types.
    static Task* NewTask(Structure<Task>& tasks, TaskType* team, const Range<Time>&)
    {
        return new Task(&tasks, tasks, 1, team);
    }
    using AddEvent = TemplateAddProjectActivityEvent;
    using RemoveEvent = TemplateRemoveProjectActivityEvent;
    using AddAbeEvent = AddTemplateProjectActivityAbeEvent;
    using RemoveAbeEvent = RemoveTemplateProjectActivityAbeEvent;
    using AddConstraintEvent = TemplateAddConstraintEvent;
    using RemoveConstraintEvent = TemplateRemoveConstraintEvent;
};

// A plan over 2024, or a project template of eight weeks from a Monday, with weekends off, one task row and a
// project of three activities: P and C empty, A between them with P -> A (0, 0) and A -> C (2, 5).
template <class TimeT> struct SplitPlan {
    using Cal = Calendar<TimeT>;
    using Activity = ProjectActivity<TimeT>;

    // The order matters: the task has to be in the structure before the rows are created from it,
    // and only then is there a first row to keep. All three activities go into withoutBars, A too,
    // because two of the tests never give it a bar.
    SplitPlan()
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        auto& tasks = plan.GetActivitySchema().GetStructure();
        task = Cal::NewTask(tasks, team.get(), window);
        tasks.Append(task);
        plan.GetActivitySchema().CreateRows();
        row = plan.GetActivitySchema().Front();
        project = new Project<TimeT>(&plan, &plan.projects);
        project->TitleRef().AssignChars("Harbour");
        plan.projects.Append(project);
        before = AddActivity();
        activity = AddActivity();
        activity->TitleRef().AssignChars("Deck");
        activity->SiteRef().AssignChars("Quay 4");
        after = AddActivity();
        // P and C only carry the constraints; A gets its bars from the test.
        for (const Activity* a : {before, activity, after})
            plan.withoutBars.insert(a);
        // P to A leaves no gap, while A to C has a window of 2 to 5. The differing numbers let a
        // test see that a split hands the second window on unchanged.
        project->AddRelativeConstraint(new RelativeConstraint<TimeT>(0, before, activity, 0, 0));
        project->AddRelativeConstraint(new RelativeConstraint<TimeT>(0, activity, after, 2, 5));
    }

    Activity* AddActivity()
    {
        auto* added = new Activity(project, team->GetRequirements());
        project->AddActivity(added);
        return added;
    }

    // One bar a day on days [from, to) of the calendar.
    void AddBars(Activity* to, int from, int end)
    {
        // The end day is not included: 0 to 5 lays five bars, Monday to Friday. The bar's start is
        // also its key on the row, so both must come from the same n.
        for (int n = from; n < end; ++n) {
            auto* bar = new PlanItem<Task, Resource, TimeT>(row, Range<TimeT>(Cal::At(n), Cal::At(n + 1)),
                                                            task->GetTypeEntries());
            row->Insert(Cal::At(n), bar);
            bar->SetProjectActivity(to);
        }
    }

    // Reads the start from the bar's own period and turns it back into a day number, so that one
    // expected list serves plans and templates alike.
    static std::vector<int> BarDays(const Activity& of)
    {
        std::vector<int> days;
        for (const auto& entry : of.PlanItemsRef())
            days.push_back(Cal::Of(Day<TimeT>(entry.second->GetPeriod().From())));
        return days;
    }

    // Each constraint as (lhs, rhs, earliest, latest), the activities named by letter.
    std::vector<std::tuple<char, char, int, int>> Constraints(const Activity* second = nullptr) const
    {
        // Activities are told apart by pointer. The part split off exists only once the command
        // has run, so the caller passes it in to have it shown as B; an activity that is not known
        // comes out as a question mark and fails the comparison.
        auto name = [&](const Activity* a) {
            return a == before ? 'P' : a == activity ? 'A' : a == after ? 'C' : a == second ? 'B' : '?';
        };
        std::vector<std::tuple<char, char, int, int>> list;
        for (const auto* c : project->RelativeConstraintsRef())
            list.emplace_back(name(c->GetLhs()), name(c->GetRhs()), c->GetEarliest(), c->GetLatest());
        // Sorting makes the result independent of the order in which the project keeps its
        // constraints, which a split may change. Expected lists therefore have to be written in
        // sorted order too.
        std::sort(list.begin(), list.end());
        return list;
    }

    std::string Dump() const { return plan_dump::Dump(plan, &plan.projects); }

    // The member order counts: the plan is given the address of the window, so the window must be
    // constructed before it. The team also comes before the plan and is destroyed after it.
    ScopedUserFolders folders;
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = WorkTeam(2);
    ModelPlan<TimeT> plan{&window, Cal::Period()};
    Task* task = nullptr;
    PlanSchemaRow<Task, Resource, TimeT>* row = nullptr;
    Project<TimeT>* project = nullptr;
    Activity* before = nullptr;
    Activity* activity = nullptr;
    Activity* after = nullptr;
};

template <class TimeT> class SplitCommands : public ::testing::Test
{
};
using TimeTypes = ::testing::Types<Time, TimeSpan>;
// Has to stand before the first TYPED_TEST, which is then run once for Time and once for TimeSpan.
TYPED_TEST_SUITE(SplitCommands, TimeTypes);
} // namespace

TYPED_TEST(SplitCommands, LaterBarsAndSuccessorsGoToAnActivityThatFollowsTheFirstPart)
{
    using Cal = Calendar<TypeParam>;
    SplitPlan<TypeParam> p;
    p.AddBars(p.activity, 0, 5); // Monday to Friday
    const std::string start = p.Dump();
    const auto startConstraints = p.Constraints();
    EventLog log;
    {
        // Splitting at day 2 leaves Monday and Tuesday with A and gives Wednesday to Friday to the
        // new part. The split day itself belongs to the second part.
        SplitProjectActivityCommand<TypeParam> split(p.activity, Day<TypeParam>(Cal::At(2)));
        EXPECT_EQ(split.Do(), 1);
        auto* second = split.GetSecondPart();
        EXPECT_EQ(log.Count<typename Cal::AddEvent>(), 1);
        EXPECT_EQ(p.BarDays(*p.activity), (std::vector<int>{0, 1}));
        EXPECT_EQ(p.BarDays(*second), (std::vector<int>{2, 3, 4}));
        EXPECT_STREQ(second->Title(), "Deck");
        EXPECT_STREQ(second->Site(), "Quay 4");
        EXPECT_EQ(second->RequirementsRef().size(), 2u);
        using C = std::tuple<char, char, int, int>;
        // The link to C moves to the second part with its window 2 to 5, a new link with no gap
        // ties A to B, and the link from P stays where it was.
        const std::vector<C> split_constraints{C{'A', 'B', 0, 0}, C{'B', 'C', 2, 5}, C{'P', 'A', 0, 0}};
        EXPECT_EQ(p.Constraints(second), split_constraints);
        EXPECT_TRUE(PlanInvariants(p.plan));
        const std::string done = p.Dump();

        // Empties the log so that the next count concerns Undo alone.
        log.Take();
        split.Undo();
        EXPECT_EQ(log.Count<typename Cal::RemoveEvent>(), 1);
        EXPECT_EQ(p.BarDays(*p.activity), (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(p.Constraints(), startConstraints);
        EXPECT_EQ(p.Dump(), start);

        split.Redo();
        // Redo has to bring back the same object and not a fresh copy, because pointers taken
        // after the first Do, such as second, are used again.
        EXPECT_EQ(split.GetSecondPart(), second);
        EXPECT_EQ(p.Constraints(second), split_constraints);
        EXPECT_EQ(p.Dump(), done);
        split.Undo();
    }
    EXPECT_EQ(p.Dump(), start);
    EXPECT_TRUE(PlanInvariants(p.plan));
    // Done and then dropped: the model keeps the new activity.
    {
        // The first block ended undone, so A has its five bars again. This command is dropped
        // while done, and the project keeps its three activities plus the new one.
        SplitProjectActivityCommand<TypeParam> split(p.activity, Day<TypeParam>(Cal::At(3)));
        split.Do();
    }
    EXPECT_EQ(p.project->GetActivities().Count(), 4u);
    EXPECT_TRUE(PlanInvariants(p.plan));
}

TYPED_TEST(SplitCommands, AbeSplitSharesItsWorkingDaysAndUndoesWhole)
{
    using Cal = Calendar<TypeParam>;
    using Days = Range<Day<TypeParam>>;
    // In the first case three days lie before the split and Thursday, Friday and the next Monday
    // to Wednesday after it, 3 and 5 of 8. In the second the length equals the seven calendar
    // days, so the weekend counts: 4 days before, then Friday to Sunday.
    const struct {
        const char* name;
        int from, to, workingDays; // the Abe's days [from, to) and its length
        int at;                    // the split day
        int first, second;
    } cases[] = {
        // Monday to Wednesday of the next week: 8 working days over 10 calendar days.
        {"counted in working days", 0, 10, 8, 3, 3, 5},
        {"planned over every day", 0, 7, 7, 4, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplitPlan<TypeParam> p;
        AddProjectActivityAbeCommand<TypeParam> add(
            p.row, p.project, Days(Day<TypeParam>(Cal::At(c.from)), Day<TypeParam>(Cal::At(c.to))),
            c.workingDays);
        add.Do();
        auto* abe = add.GetAbe();
        auto* successor = p.after;
        // Added before the starting dump is taken, so that Undo is also measured on giving this
        // link back to the Abe.
        p.project->AddRelativeConstraint(new RelativeConstraint<TypeParam>(0, abe, successor, 1, 4));
        const std::string start = p.Dump();
        EventLog log;
        {
            SplitProjectActivityAbeCommand<TypeParam> split(abe, Day<TypeParam>(Cal::At(c.at)));
            split.Do();
            auto* second = split.GetSecondPart();
            EXPECT_EQ(log.Count<typename Cal::AddAbeEvent>(), 1);
            EXPECT_EQ(abe->GetDays(), c.first);
            EXPECT_EQ(second->GetDays(), c.second);
            // The two parts touch: the end of the first, which is not included, is the start of
            // the second, so no day is lost or held twice.
            EXPECT_EQ(Cal::Of(abe->To()), c.at);
            EXPECT_EQ(Cal::Of(second->From()), c.at);
            EXPECT_EQ(Cal::Of(second->To()), c.to);
            ASSERT_EQ(second->OutgoingRef().size(), 1u);
            EXPECT_EQ(second->OutgoingRef().front()->GetRhs(), successor);
            EXPECT_EQ(second->OutgoingRef().front()->GetEarliest(), 1);
            EXPECT_EQ(second->OutgoingRef().front()->GetLatest(), 4);
            ASSERT_EQ(second->IncomingRef().size(), 1u);
            EXPECT_EQ(second->IncomingRef().front()->GetLhs(), abe);
            EXPECT_EQ(abe->OutgoingRef().size(), 1u);
            EXPECT_EQ(abe->OutgoingRef().front()->GetRhs(), second);
            EXPECT_TRUE(PlanInvariants(p.plan));
            const std::string done = p.Dump();

            log.Take();
            split.Undo();
            EXPECT_EQ(log.Count<typename Cal::RemoveAbeEvent>(), 1);
            EXPECT_EQ(abe->GetDays(), c.workingDays);
            EXPECT_EQ(Cal::Of(abe->To()), c.to);
            ASSERT_EQ(abe->OutgoingRef().size(), 1u);
            EXPECT_EQ(abe->OutgoingRef().front()->GetRhs(), successor);
            EXPECT_EQ(p.Dump(), start);

            split.Redo();
            EXPECT_EQ(split.GetSecondPart(), second);
            EXPECT_EQ(abe->GetDays(), c.first);
            EXPECT_EQ(p.Dump(), done);
            split.Undo();
        }
        EXPECT_EQ(p.Dump(), start);
        EXPECT_TRUE(PlanInvariants(p.plan));
    }
}

TYPED_TEST(SplitCommands, ConstraintFromTheGapCountsWorkingDaysOrTheOverlap)
{
    using Cal = Calendar<TypeParam>;
    using Days = Range<Day<TypeParam>>;
    // Day 5 is Saturday and day 8 Tuesday, so only Monday lies between and the gap is 1. In the
    // last case days 1 and 2 belong to both activities, and the overlap counts as minus 2.
    const struct {
        const char* name;
        int lhsFrom, lhsTo, rhsFrom, rhsTo;
        int gap;
    } cases[] = {
        {"Friday end to the next Tuesday", 0, 5, 8, 10, 1},
        {"touching", 0, 2, 2, 4, 0},
        {"two working days of overlap", 0, 3, 1, 5, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplitPlan<TypeParam> p;
        // Abes keep their days without bars, so the two may overlap on one row.
        auto abeOver = [&](int from, int to) {
            // This command is destroyed in the done state when the lambda returns. The Abe it made
            // stays in the project, which is why its pointer can be handed out.
            AddProjectActivityAbeCommand<TypeParam> add(
                p.row, p.project, Days(Day<TypeParam>(Cal::At(from)), Day<TypeParam>(Cal::At(to))),
                to - from);
            add.Do();
            return add.GetAbe();
        };
        ProjectActivity<TypeParam>* lhs = abeOver(c.lhsFrom, c.lhsTo);
        ProjectActivity<TypeParam>* rhs = abeOver(c.rhsFrom, c.rhsTo);
        const std::string start = p.Dump();
        EventLog log;
        {
            CreateConstraintCommand<TypeParam> command(lhs, rhs);
            // The constraint is there before Do, with its numbers worked out from the dates at
            // construction. Earliest and latest are equal, so it fixes exactly the gap found.
            auto* constraint = command.GetConstraint();
            EXPECT_EQ(constraint->GetEarliest(), c.gap);
            EXPECT_EQ(constraint->GetLatest(), c.gap);
            command.Do();
            EXPECT_EQ(log.Count<typename Cal::AddConstraintEvent>(), 1);
            EXPECT_EQ(lhs->OutgoingRef(), std::vector{constraint});
            EXPECT_EQ(rhs->IncomingRef(), std::vector{constraint});
            const std::string done = p.Dump();
            command.Undo();
            EXPECT_EQ(log.Count<typename Cal::RemoveConstraintEvent>(), 1);
            EXPECT_TRUE(lhs->OutgoingRef().empty());
            EXPECT_EQ(p.Dump(), start);
            command.Redo();
            EXPECT_EQ(p.Dump(), done);
        }
        // The command went out of scope after Redo, so the link must still be held by the model.
        EXPECT_EQ(lhs->OutgoingRef().size(), 1u);
        EXPECT_TRUE(PlanInvariants(p.plan));
    }
}
