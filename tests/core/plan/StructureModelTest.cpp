/*
 * Builds small task trees and resource lists by hand and checks what the plan structure does with
 * them: which period a task takes effect in, how its plan periods are trimmed, the order in which
 * tasks are walked, and what is left behind when tasks or resources are destroyed or retired. The
 * fixture supplies one window, one task type and one task structure. That structure is also the
 * cleanup manager handed to tasks and plan periods, so its deleted-id lists are where most tests
 * read the outcome. An id of 0 marks an object that was not stored, and such an object must not
 * appear in those lists.
 */
#include "../ModelFixture.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/Structure.h"
#include "core/plan/StructureTraversal.h"
#include "core/plan/Task.h"
#include "core/plan/TaskStructureVisitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
// Hands the loaded task the periods it was told to make.
class FixedPeriods : public ConfigurePlanPerioder
{
public:
    // The cleanup manager is kept by reference and passed on to every period made, so it must
    // outlive this object.
    FixedPeriods(StructureCleanupManager& cleanup, std::vector<std::pair<Range<Time>, int>> periods)
        : cleanup_(cleanup), periods_(std::move(periods))
    {
    }
    // Ignores the structure periods and fills the map from the fixed list alone. Each entry is
    // keyed by its own start, which is how the tests look a period up again.
    void Configure(Task& task, const StructurePeriodMap&, PlanPeriodMap& out) override
    {
        for (const auto& [period, id] : periods_)
            out.Insert(period.From(), new PlanPeriode(&task, cleanup_, period, id));
    }

private:
    StructureCleanupManager& cleanup_;
    std::vector<std::pair<Range<Time>, int>> periods_;
};

StructurePeriodMap Map(const std::vector<Range<Time>>& periods)
{
    StructurePeriodMap map;
    for (const Range<Time>& p : periods)
        map.emplace(p.From(), std::make_unique<Range<Time>>(p));
    return map;
}

class StructureModel : public ::testing::Test
{
protected:
    // Declared before the structure, which is given its address. Members are destroyed in reverse
    // order, so the tasks still in the structure go before the task type they count as users of
    // and before this window.
    Range<Time> window{Date(2024, 1, 1), Date(2025, 1, 1)};
    std::unique_ptr<TaskType> team = WorkTeam(1);
    Structure<Task> tasks{nullptr, nullptr, &window};

    // Makes a task over the whole window without plan periods and hangs it under the parent, or at
    // the top level if there is none. The pointer returned is only for looking at the task: the
    // tree holds it, and destroying a parent destroys its children too.
    Task* NewTask(int id, Task* parent = nullptr)
    {
        FixedPeriods none(tasks, {});
        auto* task = new Task(&tasks, tasks, id, team.get(), window, Map({window}), none);
        if (parent)
            parent->AddChild(task);
        else
            tasks.Append(task);
        return task;
    }
};
} // namespace

TEST_F(StructureModel, NewTaskHasOneStructurePeriodAndItsOwnEffectivePeriod)
{
    // Never appended to the structure: the constructor alone must count the use of the task type.
    Task task(&tasks, tasks, team.get(), Period(Date(2024, 3, 1), Date(2024, 6, 1)));
    ASSERT_EQ(task.GetStructurePeriods().size(), 1u);
    EXPECT_EQ(task.GetStructurePeriods().begin()->first, Date(2024, 3, 1));
    EXPECT_EQ(task.GetEffectivePeriod(), Period(Date(2024, 3, 1), Date(2024, 6, 1)));
    EXPECT_EQ(team->GetUseCount(), 1);
    EXPECT_EQ(task.GetId(), 0);
}

// The effective period is the overlap with the first structure period that overlaps the task;
// later ones are not joined to it. If none overlaps, the task keeps its whole period. Ends are
// exclusive, so a structure period ending on 1 January does not overlap a task starting that day.
TEST_F(StructureModel, LoadedTaskClipsToTheFirstOverlappingStructurePeriod)
{
    struct Case {
        const char* name;
        std::vector<Range<Time>> structure;
        Range<Time> effective;
    } cases[] = {
        {"first of two",
         {Period(Date(2024, 2, 1), Date(2024, 3, 1)), Period(Date(2024, 5, 1), Date(2024, 8, 1))},
         Period(Date(2024, 2, 1), Date(2024, 3, 1))},
        {"all outside",
         {Period(Date(2023, 1, 1), Date(2023, 6, 1))},
         Period(Date(2024, 1, 1), Date(2024, 12, 31))},
        {"touching only",
         {Period(Date(2023, 6, 1), Date(2024, 1, 1))},
         Period(Date(2024, 1, 1), Date(2024, 12, 31))},
    };
    for (const Case& c : cases) {
        FixedPeriods none(tasks, {});
        Task task(&tasks, tasks, 3, team.get(), Period(Date(2024, 1, 1), Date(2024, 12, 31)),
                  Map(c.structure), none);
        EXPECT_EQ(task.GetEffectivePeriod(), c.effective) << c.name;
    }
}

// The start of a plan period decides its fate. One that starts before the range and reaches into
// it is cut at the range's start: 1 to 10 January trimmed from 8 January leaves 1 to 8 January,
// and its id is not reported. One that starts inside the range goes entirely, even if it ends
// later: 10 to 20 March trimmed by 1 to 15 March leaves nothing.
TEST_F(StructureModel, TrimmingPlanPeriodsRemovesEnclosedAndLaterOnesAndCutsEarlierOnes)
{
    struct Case {
        std::vector<Range<Time>> periods;
        Range<Time> trim;
        std::vector<Range<Time>> left;
        std::vector<int> deleted;
    } cases[] = {
        {{Period(Date(2024, 1, 1), Date(2024, 1, 10)), Period(Date(2024, 3, 5), Date(2024, 3, 20)),
          Period(Date(2024, 3, 25), Date(2024, 3, 28))},
         Period(Date(2024, 3, 1), Date(2024, 4, 1)),
         {Period(Date(2024, 1, 1), Date(2024, 1, 10))},
         {2, 3}},
        {{Period(Date(2024, 1, 1), Date(2024, 1, 10))},
         Period(Date(2024, 1, 8), Date(2024, 4, 1)),
         {Period(Date(2024, 1, 1), Date(2024, 1, 8))},
         {}},
        {{Period(Date(2024, 3, 10), Date(2024, 3, 20))},
         Period(Date(2024, 3, 1), Date(2024, 3, 15)),
         {},
         {1}},
        // Reaching over the whole range: what lies after it goes with the range.
        {{Period(Date(2024, 2, 1), Date(2024, 5, 1))},
         Period(Date(2024, 3, 1), Date(2024, 4, 1)),
         {Period(Date(2024, 2, 1), Date(2024, 3, 1))},
         {}},
        // Touching the range at either end: untouched.
        {{Period(Date(2024, 2, 1), Date(2024, 3, 1)), Period(Date(2024, 4, 1), Date(2024, 4, 9))},
         Period(Date(2024, 3, 1), Date(2024, 4, 1)),
         {Period(Date(2024, 2, 1), Date(2024, 3, 1)), Period(Date(2024, 4, 1), Date(2024, 4, 9))},
         {}},
    };
    for (const Case& c : cases) {
        // A structure for each case, so that the deleted ids of one case do not show up in the
        // next.
        Structure<Task> structure(nullptr, nullptr, &window);
        std::vector<std::pair<Range<Time>, int>> stored;
        // Ids count from 1, because a period with id 0 would be removed without being reported.
        for (std::size_t i = 0; i < c.periods.size(); ++i)
            stored.emplace_back(c.periods[i], static_cast<int>(i) + 1);
        FixedPeriods periods(structure, stored);
        auto* task = new Task(&structure, structure, 9, team.get(), window, Map({window}), periods);
        structure.Append(task);
        task->TrimPlanPeriods(c.trim);
        std::vector<Range<Time>> left;
        for (const auto& entry : task->GetPlanPeriods())
            left.push_back(*entry.second);
        EXPECT_EQ(left, c.left);
        // Read while the task is still alive, so the ids come from the trimming and not from the
        // task's destruction.
        EXPECT_EQ(structure.GetDeletedPeriodIds(), c.deleted);
    }
}

TEST_F(StructureModel, DestroyingATaskReportsTheStoredIdsOfItsSubtreeOnly)
{
    auto* parent = NewTask(0);
    NewTask(7, parent);
    NewTask(9, parent);
    EXPECT_EQ(team->GetUseCount(), 3);
    // Removing only hands over ownership; the ids are reported and the task type released when the
    // subtree is destroyed by the reset. The parent has id 0 and is therefore missing from the
    // list.
    std::unique_ptr<Task> taken = tasks.Remove(parent);
    taken.reset();
    EXPECT_EQ(tasks.GetDeletedItemIds(), (IdList{7, 9}));
    EXPECT_EQ(team->GetUseCount(), 0);
}

TEST_F(StructureModel, UnavailablePeriodsReportOnlyStoredIds)
{
    FixedPeriods periods(tasks, {{Period(Date(2024, 2, 1), Date(2024, 2, 5)), 7}});
    // Kept out of the structure, so that it can be deleted directly below without leaving a
    // dangling entry there.
    auto* task = new Task(&tasks, tasks, 4, team.get(), window, Map({window}), periods);
    // Made without an id, so only the period with id 7 may be reported.
    task->GetPlanPeriods().Insert(Date(2024, 3, 1),
                                  new PlanPeriode(task, tasks, Date(2024, 3, 1), Date(2024, 3, 2)));
    EXPECT_EQ(task->GetPlanPeriods().Find(Date(2024, 2, 1))->GetNext(), task);
    delete task;
    EXPECT_EQ(tasks.GetDeletedPeriodIds(), (IdList{7}));
    EXPECT_EQ(tasks.GetDeletedItemIds(), (IdList{4}));
}

TEST_F(StructureModel, ResourcesReportNothingAndReleaseTheirPerson)
{
    Structure<Resource> resources(nullptr, nullptr, &window);
    Person person(1, "Anna", "AN", 0);
    resources.Append(new Resource(&resources, 12, 1, &person, window));
    EXPECT_EQ(person.GetUseCount(), 1);
    EXPECT_TRUE(resources.HasPerson(&person));
    std::unique_ptr<Resource> taken = resources.Remove(resources.Front());
    EXPECT_EQ(resources.FindResource(taken.get()), nullptr);
    taken.reset();
    EXPECT_EQ(person.GetUseCount(), 0);
    // Unlike a task, a destroyed resource leaves no id in these lists, although it was built with
    // nonzero numbers.
    EXPECT_TRUE(resources.GetDeletedItemIds().empty());
    EXPECT_TRUE(resources.GetDeletedPeriodIds().empty());
}

TEST_F(StructureModel, LeavesAndPrecedingTasksFollowTheTreeOrder)
{
    // A(B, C(D)), E
    Task* a = NewTask(1);
    Task* b = NewTask(2, a);
    Task* c = NewTask(3, a);
    Task* d = NewTask(4, c);
    Task* e = NewTask(5);
    std::vector<Task*> leaves;
    CollectLeafTasks(tasks, leaves);
    EXPECT_EQ(leaves, (std::vector<Task*>{b, d, e}));

    // The preceding task is the previous sibling under the same parent, not the previous one in
    // the walk: E follows A although D is visited just before it, and D, as a first child, has
    // none.
    AssignPrecedingTasks(tasks);
    EXPECT_EQ(a->GetPrecedingTask(), nullptr);
    EXPECT_EQ(b->GetPrecedingTask(), nullptr);
    EXPECT_EQ(c->GetPrecedingTask(), b);
    EXPECT_EQ(d->GetPrecedingTask(), nullptr);
    EXPECT_EQ(e->GetPrecedingTask(), a);
}

TEST_F(StructureModel, ASingleTaskIsItsOwnLeaf)
{
    Task* only = NewTask(1);
    std::vector<Task*> leaves;
    CollectLeafTasks(tasks, leaves);
    EXPECT_EQ(leaves, std::vector<Task*>{only});
}

TEST_F(StructureModel, RetiringTasksDestroysEmptyOnesAndKeepsTheRestToRewrite)
{
    Task* parent = NewTask(1);
    Task* child = NewTask(2, parent);
    // As the remove command leaves them: the parent began inside the window, the child before it.
    parent->GetPeriodRef() = Period(window.From(), window.From());
    child->GetPeriodRef() = Period(Date(2023, 1, 1), window.From());
    // The parent is destroyed in this call, so its pointer must not be used afterwards.
    tasks.Retire(tasks.Remove(parent));
    EXPECT_TRUE(tasks.IsEmpty());
    EXPECT_EQ(tasks.GetDeletedItemIds(), IdList{1});
    ASSERT_EQ(tasks.GetRetiredToRewrite().Count(), 1u);
    EXPECT_EQ(tasks.GetRetiredToRewrite().Front(), child);
    // The child outlives its parent here, so a parent link left in place would dangle.
    EXPECT_EQ(child->GetParent(), nullptr);
}

TEST_F(StructureModel, RetiredResourcesAreListedForDeletionOrRewriting)
{
    Structure<Resource> resources(nullptr, nullptr, &window);
    Person person(1, "Anna", "AN", 0);
    auto* gone = new Resource(&resources, 1, 1, &person, Period(window.From(), window.From()));
    auto* cut = new Resource(&resources, 2, 2, &person, Period(Date(2023, 1, 1), window.From()));
    resources.Append(gone);
    resources.Append(cut);
    resources.Retire(resources.Remove(gone));
    resources.Retire(resources.Remove(cut));
    EXPECT_TRUE(resources.IsEmpty());
    // A resource with an empty period is itself put on a list for deletion, where an empty task is
    // destroyed at once and leaves only its id.
    EXPECT_EQ(resources.GetRetiredToDelete().Front(), gone);
    EXPECT_EQ(resources.GetRetiredToRewrite().Front(), cut);
}
