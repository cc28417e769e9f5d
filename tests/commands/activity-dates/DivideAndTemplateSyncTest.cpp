/*
 * Checks how a project activity whose range began before the plan is divided, and how changes to a
 * structure reach the rows of a plan, a project template and a duty template. DividePlan,
 * TemplateTree and DutyTemplateStaff each build a small model by hand. RoundTrip takes such a
 * model through Do, Undo and Redo of one command, compares text dumps of the model at each stage
 * and then destroys the command while it is either done or undone. The commands find projects
 * through a global hook that LookupInstalled holds for the lifetime of a DividePlan, so two of
 * those plans must not be alive at once.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/CreateDivideProjectActivityCommand.h"
#include "commands/activity-dates/DivideProjectActivityCommand.h"
#include "commands/projects/ProjectListLookup.h"
#include "commands/structure/InstallSchemaCommands.h"
#include "commands/structure/StructureMoveTaskCommand.h"
#include "commands/structure/StructureRemoveResourceCommand.h"
#include "commands/structure/StructureRemoveTaskCommand.h"
#include "commands/structure/SyncSchemaCommandImpl.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
// Lets the commands find the projects of one test plan, and forgets them again.
template <class TimeT> struct LookupInstalled {
    // The hook is a lambda without captures, so the list it returns has to be static. A second
    // instance alive at the same time would overwrite it, and the first one destroyed would clear
    // it for both.
    static inline ProjectList<TimeT>* projects = nullptr;
    explicit LookupInstalled(ProjectList<TimeT>* list) : saved(ProjectListLookup<TimeT>())
    {
        projects = list;
        ProjectListLookup<TimeT>() = [](Plan<TimeT>*) { return projects; };
    }
    ~LookupInstalled()
    {
        ProjectListLookup<TimeT>() = saved;
        projects = nullptr;
    }
    // The hook found at construction, put back by the destructor so that a test leaves the global
    // as it met it.
    ProjectListLookupFn<TimeT> saved;
};

// Reads the day of the month from the key of each bar, in the order the activity keeps them. The
// month is lost: bars on January 2 to 4 give {2, 3, 4}, and so would bars on March 2 to 4.
std::vector<int> BarDays(const ProjectActivity<Time>& activity)
{
    std::vector<int> days;
    for (const auto& entry : activity.PlanItemsRef())
        days.push_back(entry.first.Day());
    return days;
}

// Inside this unnamed namespace the name hides model_fixture::Days, which takes a number of days.
// The template fixtures further down therefore have to write that one with its namespace.
Range<Day<Time>> Days(const Time& from, const Time& to)
{
    return Range<Day<Time>>(Day<Time>(from), Day<Time>(to));
}

// A plan over 2024 with a second top-level task. On the first task's row, the stored activity
// has bars on January 2 to 4 and a range that began in December; it has a predecessor and two
// successors. A later activity and one without a range share the row.
struct DividePlan {
    // Declared before the plan so that it is destroyed after it; the group task in the plan's tree
    // is built with a pointer to this team.
    std::unique_ptr<TaskType> otherTeam = WorkTeam(1, 2);
    YearPlan year;
    Task* group = nullptr;
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* early = nullptr;
    ProjectActivity<Time>* predecessor = nullptr;
    ProjectActivity<Time>* later = nullptr;
    ProjectActivity<Time>* unranged = nullptr;
    std::vector<ProjectActivity<Time>*> successors;
    // Takes the address of a list inside year, so it must be declared after year. It is then
    // destroyed first, and the hook is gone before the list is.
    LookupInstalled<Time> lookup{&year.plan.projects};

    DividePlan()
    {
        InstallSchemaCommands();
        auto& tasks = year.plan.GetActivitySchema().GetStructure();
        group = new Task(&tasks, tasks, otherTeam.get(), year.window);
        tasks.Append(group);
        auto& schema = year.plan.GetActivitySchema();
        // The group's row is added by hand, which gives the schema one row for each of the two
        // top-level tasks. Moving the task under the group makes this row go again.
        schema.Append(new PlanSchemaRow<Task, Resource, Time>(&schema, group));
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        // The order of the Add calls fixes the positions in the project: the predecessor is at
        // index 0 and the early activity at index 1, which the Undo check of the first test relies
        // on.
        predecessor = Add();
        early = Add();
        // The id tells the old activity from the one that replaces it, which must have id 0.
        early->IdRef() = 41;
        early->TitleRef().AssignChars("Foundation");
        // The end is exclusive: the last bar covers January 4 and ends on January 5. The start
        // lies two weeks before January 1, and this is what makes the activity one to divide,
        // although its bars are all inside the plan.
        early->PeriodRef() = Days(Date(2023, 12, 18), Date(2024, 1, 5));
        for (int day = 2; day <= 4; ++day)
            year.AddActivity(Period(Date(2024, 1, day), Date(2024, 1, day + 1)))->SetProjectActivity(early);
        // This activity and the unranged one are the counterexamples: one starts inside the plan
        // and the other is given no range, so a move of the row must leave both in the project.
        later = Add();
        later->PeriodRef() = Days(Date(2024, 3, 4), Date(2024, 3, 5));
        year.AddActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)))->SetProjectActivity(later);
        unranged = Add();
        year.AddActivity(Period(Date(2024, 3, 6), Date(2024, 3, 7)))->SetProjectActivity(unranged);
        // The last two arguments are the earliest and the latest distance, here 1 and 2. This
        // constraint points to the early activity, so it is the one that must vanish when the
        // activity is divided.
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, predecessor, early, 1, 2));
        // The distances become 3 to 4 for the first successor and 4 to 5 for the second. As they
        // differ, a check can tell whether each constraint kept its own values and its place in
        // the order.
        for (int gap : {3, 4}) {
            successors.push_back(Add());
            project->AddRelativeConstraint(
                new RelativeConstraint<Time>(0, early, successors.back(), gap, gap + 1));
        }
    }

    ProjectActivity<Time>* Add()
    {
        auto* activity = new ProjectActivity<Time>(project, year.team->GetRequirements());
        project->AddActivity(activity);
        return activity;
    }

    Structure<Task>& Tasks() { return year.plan.GetActivitySchema().GetStructure(); }
    std::string Dump() const { return plan_dump::Dump(year.plan, &year.plan.projects); }
};

// The model must offer Dump() and plan(). With destroyDone the command dies after Redo and the
// model must keep the state after it; without it the command is undone first and the state before
// must remain. Destroying the command may not change the model in either case. A failed ASSERT
// leaves only this function or the callback it stands in, so the caller's later checks still run.
template <class Model>
void RoundTrip(Model& m, const std::function<std::unique_ptr<Command>()>& build, bool destroyDone,
               const std::function<void()>& checkDone)
{
    // Taken before the command is built, so a change made by merely building it and not reverted
    // by Undo shows up in the comparison below.
    const std::string before = m.Dump();
    auto command = build();
    ASSERT_EQ(command->Do(), 1);
    EXPECT_TRUE(PlanInvariants(m.plan()));
    // Runs after the first Do only. Redo is covered by comparing dumps, and since the dump to
    // compare with is taken after this call, the callback must only read the model.
    checkDone();
    const std::string after = m.Dump();
    command->Undo();
    EXPECT_TRUE(PlanInvariants(m.plan()));
    EXPECT_EQ(m.Dump(), before);
    command->Redo();
    EXPECT_EQ(m.Dump(), after);
    if (!destroyDone) command->Undo();
    command.reset();
    EXPECT_TRUE(PlanInvariants(m.plan()));
    EXPECT_EQ(m.Dump(), destroyDone ? after : before);
}

// Adds the plan() accessor that RoundTrip needs for its invariant checks.
struct DivideModel : DividePlan {
    const Plan<Time>& plan() const { return year.plan; }
};
} // namespace

// Divides the activity directly through its factory, without a move in the structure, so that the
// effects of the division can be checked one by one.
TEST(Divide, TheNewActivityTakesTheBarsAndSuccessorsAndThePredecessorGoes)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        DivideModel p;
        ProjectActivity<Time>* fresh = nullptr;
        // Created after the model, so the activities added while building it do not enter the
        // counts below.
        EventLog log;
        RoundTrip(
            p,
            [&] {
                auto command = CreateDivideProjectActivityCommand<Time>(p.early).TakeCommand();
                // The command already has its new activity before it runs. The pointer is kept for
                // the checks, which read it while the command is done and still alive.
                fresh = static_cast<DivideProjectActivityCommand<Time>*>(command.get())->GetNewActivity();
                return command;
            },
            destroyDone,
            [&] {
                EXPECT_FALSE(p.project->GetActivities().Contains(p.early));
                EXPECT_TRUE(p.project->GetActivities().Contains(fresh));
                EXPECT_EQ(BarDays(*fresh), (std::vector<int>{2, 3, 4}));
                EXPECT_TRUE(p.early->PlanItemsRef().empty());
                EXPECT_STREQ(fresh->Title(), "Foundation");
                EXPECT_EQ(fresh->GetId(), 0);
                ASSERT_EQ(fresh->OutgoingRef().size(), 2u);
                // Index 0 expects the distances 3 and 4, index 1 expects 4 and 5, as the fixture
                // set them with its gaps.
                for (std::size_t i = 0; i < 2; ++i) {
                    EXPECT_EQ(fresh->OutgoingRef()[i]->GetRhs(), p.successors[i]);
                    EXPECT_EQ(fresh->OutgoingRef()[i]->GetEarliest(), static_cast<int>(3 + i));
                    EXPECT_EQ(fresh->OutgoingRef()[i]->GetLatest(), static_cast<int>(4 + i));
                }
                // The plan starts with three constraints, one from the predecessor and two to the
                // successors. The first is not handed on, neither to the new activity nor left
                // behind at the predecessor, so two remain.
                EXPECT_TRUE(fresh->IncomingRef().empty());
                EXPECT_TRUE(p.predecessor->OutgoingRef().empty());
                EXPECT_EQ(p.project->GetRelativeConstraints().Count(), 2u);
                EXPECT_EQ(log.Count<PlanRemoveProjectActivityEvent>(), 1);
                EXPECT_EQ(log.Count<PlanAddProjectActivityEvent>(), 1);
            });
        // Undo puts the old activity back where it stood in its project.
        if (!destroyDone) {
            // An Undo that appended the activity instead of inserting it at its old index would
            // fail here, since seven others could not all come before it at index 1.
            EXPECT_EQ(p.project->GetActivities().At(1), p.early);
        }
        // A stored activity that was divided for good is rewritten with its part before the plan.
        EXPECT_EQ(p.year.plan.projects.GetHandedOverActivities().Contains(p.early), destroyDone);
    }
}

// Moving the task below the group changes its parent, and the command brings the rows into line as
// part of the same step. Of the three activities on the row only the one from December 18 is
// replaced; the one from March 4 and the one without a range stay the same objects.
TEST(Divide, AMoveBetweenParentsDividesOnlyActivitiesThatBeganBeforeThePlan)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        DivideModel p;
        RoundTrip(
            p, [&] { return std::make_unique<StructureMoveTaskCommand>(&p.Tasks(), p.year.task, p.group); },
            destroyDone,
            [&] {
                EXPECT_FALSE(p.project->GetActivities().Contains(p.early));
                EXPECT_TRUE(p.project->GetActivities().Contains(p.later));
                EXPECT_TRUE(p.project->GetActivities().Contains(p.unranged));
                // The move does not hand out the new activity, so it is found by its position: it
                // was added last and stands at the end of the project.
                EXPECT_EQ(BarDays(*p.project->GetActivities().Back()), (std::vector<int>{2, 3, 4}));
                // The task's row stayed; the group's row went.
                EXPECT_EQ(p.year.plan.GetActivitySchema().Count(), 1u);
                EXPECT_EQ(p.year.plan.GetActivitySchema().Front(), p.year.taskRow);
            });
    }
}

// A constraint between the stored activity and a second activity or Abe on the moved row, both
// divided, ends up between their new activities with its distances, whichever way it points.
TEST(Divide, AConstraintBetweenTwoDividedActivitiesIsCarriedToTheNewOnes)
{
    for (bool abe : {false, true}) {
        for (bool fromEarly : {true, false}) {
            for (bool destroyDone : {false, true}) {
                SCOPED_TRACE(testing::Message() << "Abe " << abe << " from the stored one " << fromEarly
                                                << " destroy done " << destroyDone);
                DivideModel p;
                ProjectActivity<Time>* second = p.Add();
                // The second activity is wrapped in an Abe that takes its place. It has no bars,
                // only a range, a number of working days and a row.
                if (abe) {
                    auto* wrapper = new ProjectActivityAbe<Time>(second, p.year.taskRow);
                    wrapper->TakeOver();
                    wrapper->SetRange(Days(Date(2023, 12, 1), Date(2024, 1, 10)));
                    wrapper->WorkingDays() = 5;
                    // From here on the name stands for the wrapper, so the constraint added below
                    // is tied to the Abe and not to the activity inside it.
                    second = wrapper;
                } else {
                    // Like the Abe's range this one begins in December, so both ends of the
                    // constraint are divided by the same move. The single bar on January 8 is what
                    // identifies the new activity later.
                    second->PeriodRef() = Days(Date(2023, 12, 27), Date(2024, 1, 9));
                    p.year.AddActivity(Period(Date(2024, 1, 8), Date(2024, 1, 9)))
                        ->SetProjectActivity(second);
                }
                ProjectActivity<Time>* lhs = fromEarly ? p.early : second;
                ProjectActivity<Time>* rhs = fromEarly ? second : p.early;
                // No other constraint in the plan has the distances 2 and 3, so a mix-up with a
                // neighbour would be noticed.
                p.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, lhs, rhs, 2, 3));
                RoundTrip(
                    p,
                    [&] {
                        return std::make_unique<StructureMoveTaskCommand>(&p.Tasks(), p.year.task, p.group);
                    },
                    destroyDone,
                    [&] {
                        EXPECT_FALSE(p.project->GetActivities().Contains(p.early));
                        EXPECT_FALSE(p.project->GetActivities().Contains(second));
                        // The two successors outside the row and the carried one.
                        EXPECT_EQ(p.project->GetRelativeConstraints().Count(), 3u);
                        int carried = 0;
                        for (const auto* constraint : p.project->GetRelativeConstraints()) {
                            // Both ends must be activities still in the project; a constraint left
                            // pointing at a divided activity would fail here.
                            EXPECT_TRUE(p.project->GetActivities().Contains(constraint->GetLhs()));
                            EXPECT_TRUE(p.project->GetActivities().Contains(constraint->GetRhs()));
                            const auto* newEarly = fromEarly ? constraint->GetLhs() : constraint->GetRhs();
                            const auto* newSecond = fromEarly ? constraint->GetRhs() : constraint->GetLhs();
                            // The new activities are known only by their content. Constraints to
                            // the two plain successors are skipped: with the early activity on the
                            // left, their right end has no bars and is no Abe; with it on the
                            // right, the end compared with days 2 to 4 is a successor without
                            // bars.
                            const bool secondKind =
                                abe ? dynamic_cast<const ProjectActivityAbe<Time>*>(newSecond) != nullptr
                                    : newSecond->HasPlanItems();
                            if (!secondKind || BarDays(*newEarly) != std::vector<int>{2, 3, 4}) continue;
                            ++carried;
                            if (abe)
                                EXPECT_EQ(newSecond->GetDays(), 5);
                            else
                                EXPECT_EQ(BarDays(*newSecond), (std::vector<int>{8}));
                            EXPECT_EQ(constraint->GetEarliest(), 2);
                            EXPECT_EQ(constraint->GetLatest(), 3);
                        }
                        // Exactly one match is required, since without this the loop could skip
                        // every constraint and still pass, and a constraint carried twice would go
                        // unnoticed.
                        EXPECT_EQ(carried, 1);
                    });
            }
        }
    }
}

// A null parent stands for the top level, where the task already is. Its parent does not change,
// so the activity must stay the same object with the same bars in spite of its December start.
TEST(Divide, AMoveAmongTopLevelTasksDividesNothing)
{
    DivideModel p;
    const std::string before = p.Dump();
    StructureMoveTaskCommand move(&p.Tasks(), p.year.task, nullptr);
    move.Do();
    EXPECT_TRUE(p.project->GetActivities().Contains(p.early));
    EXPECT_EQ(BarDays(*p.early), (std::vector<int>{2, 3, 4}));
    move.Undo();
    EXPECT_EQ(p.Dump(), before);
}

TEST(Divide, AnAbeHandsItsRangeLengthAndSuccessorsToANewAbe)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        DivideModel p;
        auto* inner = p.Add();
        // The id is set on the wrapped activity, not on the Abe, and it is the one looked for
        // among the deleted ids at the end.
        inner->IdRef() = 57;
        // Both constraints are added while the activity is still unwrapped. The checks expect them
        // at the Abe, so taking over has to redirect them as well.
        p.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, inner, p.later, 2, 5));
        p.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, p.predecessor, inner, 0, 0));
        auto* abe = new ProjectActivityAbe<Time>(inner, p.year.taskRow);
        abe->TakeOver();
        const auto range = Days(Date(2023, 12, 1), Date(2024, 1, 10));
        abe->SetRange(range);
        abe->WorkingDays() = 5;
        ProjectActivityAbe<Time>* fresh = nullptr;
        RoundTrip(
            p,
            [&] {
                auto command = CreateDivideProjectActivityCommand<Time>(abe).TakeCommand();
                EXPECT_NE(command, nullptr);
                // Nothing changes before it runs.
                EXPECT_EQ(abe->GetDayRange(), range);
                return command;
            },
            destroyDone,
            [&] {
                // The new Abe is looked up after Do as the last activity of the project, where it
                // was appended.
                fresh = dynamic_cast<ProjectActivityAbe<Time>*>(p.project->GetActivities().Back());
                ASSERT_NE(fresh, nullptr);
                EXPECT_NE(fresh, abe);
                EXPECT_FALSE(p.project->GetActivities().Contains(abe));
                EXPECT_FALSE(p.project->GetActivities().Contains(inner));
                // The range is handed over whole, from December 1 to January 10, and is not cut at
                // the start of the plan.
                EXPECT_EQ(fresh->GetDayRange(), range);
                EXPECT_EQ(fresh->GetDays(), 5);
                EXPECT_EQ(fresh->GetRow(), p.year.taskRow);
                // The old Abe keeps its start but is left with an empty range, December 1 to
                // December 1, and no working days.
                EXPECT_EQ(abe->GetDayRange(), Days(Date(2023, 12, 1), Date(2023, 12, 1)));
                EXPECT_EQ(abe->GetDays(), 0);
                ASSERT_EQ(fresh->OutgoingRef().size(), 1u);
                EXPECT_EQ(fresh->OutgoingRef()[0]->GetLhs(), fresh);
                EXPECT_EQ(fresh->OutgoingRef()[0]->GetRhs(), p.later);
                EXPECT_EQ(fresh->OutgoingRef()[0]->GetEarliest(), 2);
                EXPECT_EQ(fresh->OutgoingRef()[0]->GetLatest(), 5);
                EXPECT_TRUE(fresh->IncomingRef().empty());
                // The predecessor had two outgoing constraints, one to the early activity and one
                // to the wrapped one. Only the second goes, because the early activity is not
                // divided here.
                EXPECT_EQ(p.predecessor->OutgoingRef().size(), 1u);
            });
        // After an Undo the Abe must have its range, its five days and both constraints back, and
        // not just its place in the project.
        if (!destroyDone) {
            EXPECT_TRUE(p.project->GetActivities().Contains(abe));
            EXPECT_EQ(abe->GetDayRange(), range);
            EXPECT_EQ(abe->GetDays(), 5);
            ASSERT_EQ(abe->OutgoingRef().size(), 1u);
            EXPECT_EQ(abe->OutgoingRef()[0]->GetLhs(), abe);
            EXPECT_EQ(abe->IncomingRef().size(), 1u);
        }
        // The stored row of an Abe divided for good is deleted at the next save.
        const IdList& removed = p.year.plan.projects.GetDeletedProjectActivityIds();
        // Counting instead of searching also catches an id that is entered twice.
        EXPECT_EQ(std::count(removed.begin(), removed.end(), 57), destroyDone ? 1 : 0);
    }
}

namespace
{
// A project template with two task rows; the first holds an activity tied by one constraint to
// an activity on the second row and to a bar-less one.
struct TemplateTree {
    // The plan takes the address of this window, so it is declared before the plan and outlives
    // it; the same order keeps the team alive for the tasks.
    Range<Time> window{Date(1980, 1, 1), Date(2099, 12, 31)};
    std::unique_ptr<TaskType> team = WorkTeam(1);
    // Times in a template are spans from its start and not dates, so the period runs from zero to
    // 14 days.
    ModelPlan<TimeSpan> templatePlan{&window, Range<TimeSpan>(TimeSpan(), model_fixture::Days(14))};
    Task* first = nullptr;
    ProjectActivity<TimeSpan>* onFirst = nullptr;
    ProjectActivity<TimeSpan>* onSecond = nullptr;

    TemplateTree()
    {
        InstallSchemaCommands();
        auto& tasks = templatePlan.GetActivitySchema().GetStructure();
        first = new Task(&tasks, tasks, 1, team.get());
        tasks.Append(first);
        tasks.Append(new Task(&tasks, tasks, 2, team.get()));
        // Called once both tasks are in the tree, so that there is a row for each; the loop below
        // reaches them by index 0 and 1.
        templatePlan.GetActivitySchema().CreateRows();
        auto* project = new Project<TimeSpan>(&templatePlan, &templatePlan.projects);
        templatePlan.projects.Append(project);
        onFirst = new ProjectActivity<TimeSpan>(project, team->GetRequirements());
        onSecond = new ProjectActivity<TimeSpan>(project, team->GetRequirements());
        project->AddActivity(onFirst);
        project->AddActivity(onSecond);
        for (int i = 0; i < 2; ++i) {
            auto* row = templatePlan.GetActivitySchema().At(i);
            // Each row gets bars on day 0 and day 1. Both bars of a row belong to one activity, so
            // removing the row meets the same activity twice.
            for (int day = 0; day < 2; ++day) {
                auto* bar = new PlanItem<Task, Resource, TimeSpan>(
                    row, Range<TimeSpan>(model_fixture::Days(day), model_fixture::Days(day + 1)),
                    first->GetTypeEntries());
                row->Insert(bar->GetPeriod().From(), bar);
                bar->SetProjectActivity(i == 0 ? onFirst : onSecond);
            }
        }
        project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, onFirst, onSecond, 0, 0));
    }

    const Plan<TimeSpan>& plan() const { return templatePlan; }
    std::string Dump() const { return plan_dump::Dump(templatePlan, &templatePlan.projects); }
};

// A duty template of one week with two employees, the first with two duties.
struct DutyTemplateStaff {
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 30)};
    // The persons are declared before the template so that they outlive it, as its resources are
    // built with pointers to them.
    std::unique_ptr<Person> anna = std::make_unique<Person>(5, "Anna", "AN", 0);
    std::unique_ptr<Person> bo = std::make_unique<Person>(6, "Bo", "BO", 0);
    ModelPlan<TimeSpan> dutyTemplate{&window, Range<TimeSpan>(TimeSpan(), model_fixture::Days(7))};
    Resource* first = nullptr;

    DutyTemplateStaff()
    {
        InstallSchemaCommands();
        auto& resources = dutyTemplate.GetDutySchema().GetStructure();
        first = new Resource(&resources, 1, 1, anna.get(), window);
        resources.Append(first);
        resources.Append(new Resource(&resources, 2, 2, bo.get(), window));
        dutyTemplate.GetDutySchema().CreateRows();
        auto* row = dutyTemplate.GetDutySchema().Front();
        // The duties run from 6 to 14 hours into day 0 and day 1; the second one starts at one day
        // and six hours.
        for (int day : {0, 1}) {
            auto* duty = new PlanItem<Resource, Task, TimeSpan>(
                row,
                Range<TimeSpan>(model_fixture::Days(day).Plus(Hours(6)),
                                model_fixture::Days(day).Plus(Hours(14))),
                anna->GetRequirements());
            row->Insert(duty->GetPeriod().From(), duty);
        }
    }

    const Plan<TimeSpan>& plan() const { return dutyTemplate; }
    std::string Dump() const { return plan_dump::Dump(dutyTemplate); }
};
} // namespace

// The constraint hangs on the deleted activity, on the project and on the surviving activity of
// the other row, and it must be gone from each of them.
TEST(TemplateSync, RemovingATaskOfATemplateDeletesItsActivitiesAndTheirConstraintOnce)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        TemplateTree t;
        auto* project = t.templatePlan.projects.Front();
        RoundTrip(
            t,
            [&] {
                return std::make_unique<StructureRemoveTaskCommand>(
                    &t.templatePlan.GetActivitySchema().GetStructure(), t.first);
            },
            destroyDone,
            [&] {
                EXPECT_FALSE(project->GetActivities().Contains(t.onFirst));
                EXPECT_TRUE(project->GetActivities().Contains(t.onSecond));
                EXPECT_TRUE(project->GetRelativeConstraints().IsEmpty());
                EXPECT_TRUE(t.onSecond->IncomingRef().empty());
                EXPECT_EQ(t.templatePlan.GetActivitySchema().Count(), 1u);
            });
    }
}

TEST(TemplateSync, RemovingAnEmployeeOfADutyTemplateDropsTheRowWithItsDuties)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        DutyTemplateStaff t;
        // Fetched before the removal, because afterwards the front row is that of the other
        // employee. It is read again only while the command is done and alive.
        auto* row = t.dutyTemplate.GetDutySchema().Front();
        RoundTrip(
            t,
            [&] {
                return std::make_unique<StructureRemoveResourceCommand>(
                    &t.dutyTemplate.GetDutySchema().GetStructure(), t.first);
            },
            destroyDone,
            [&] {
                EXPECT_EQ(t.dutyTemplate.GetDutySchema().Count(), 1u);
                EXPECT_FALSE(t.dutyTemplate.GetDutySchema().Contains(row));
                // No command deleted the duties: the dropped row still holds them.
                EXPECT_EQ(row->Count(), 2u);
            });
    }
}

// The synchronisation for one item divides only on the activity side of a plan: a template
// activity whose range begins before the template's period, and a duty template's rows, are kept.
TEST(TemplateSync, ASynchronisationForAnItemDividesOnlyPlanActivities)
{
    {
        DivideModel p;
        SyncSchemaCommandImpl<Task, Resource, Time> sync(&p.year.plan.GetActivitySchema());
        // This carries out the commands at once and does not just collect them: the next checks
        // already find the activity replaced. The single command is the division of the early
        // activity.
        sync.ExecuteForItem(p.year.task);
        ASSERT_EQ(sync.GetCommands().Count(), 1u);
        EXPECT_FALSE(p.project->GetActivities().Contains(p.early));
        sync.Undo();
        EXPECT_TRUE(p.project->GetActivities().Contains(p.early));
    }
    {
        TemplateTree t;
        // The range starts three days before the template's zero point and ends at day 2, the
        // counterpart of an activity that began before the plan. Even so no command may result.
        t.onFirst->PeriodRef() =
            Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(-3, 0, 0, 0)), Day<TimeSpan>(model_fixture::Days(2)));
        const std::string before = t.Dump();
        SyncSchemaCommandImpl<Task, Resource, TimeSpan> sync(&t.templatePlan.GetActivitySchema());
        sync.ExecuteForItem(t.first);
        EXPECT_EQ(sync.GetCommands().Count(), 0u);
        EXPECT_EQ(t.Dump(), before);
    }
    {
        DutyTemplateStaff t;
        const std::string before = t.Dump();
        SyncSchemaCommandImpl<Resource, Task, TimeSpan> sync(&t.dutyTemplate.GetDutySchema());
        // The duty side of a template has no activities to divide, so the call must leave the dump
        // as it was.
        sync.ExecuteForItem(t.first);
        EXPECT_EQ(sync.GetCommands().Count(), 0u);
        EXPECT_EQ(t.Dump(), before);
    }
}
