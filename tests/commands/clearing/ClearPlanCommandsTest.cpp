/*
 * Clears three kinds of plan, an open plan, a project template and a duty template, and checks
 * what undo and redo make of it. A fixture builds a small plan with a paired bar and duty; a test
 * then clears it and compares text dumps, events and invariants at each stage. Equal dumps show
 * that the content came back, while pointer comparisons show that the very same objects did. Apart
 * from one test that drives a command directly and one that runs its own CommandStack, the tests
 * go through the global undo registry, whose depth they set before the first clearing.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/clearing/EmptyActualPlanCommand.h"
#include "commands/clearing/EmptyDutyTemplatePlanCommand.h"
#include "commands/clearing/EmptyTemplatePlanCommand.h"
#include "commands/clearing/PlanClearing.h"
#include "commands/composite/PlanChangedEvent.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/projects/ProjectListChangedEvent.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/TemplatePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
// The tests ask this of the deleted-id lists: an id turns up there once the history has destroyed
// the item, and not while a clearing merely holds it for undo.
bool Holds(const IdList& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Keeps the undo depth of the registry for the test and puts the former one back.
struct UndoDepth {
    // The initializer reads the former depth before the body overwrites it. Tests declare this
    // object ahead of their plans, so the depth goes back only after those plans are destroyed.
    explicit UndoDepth(unsigned depth) : saved(GetUndoRegistry().GetDepth()) { SetUndoDepth(depth); }
    ~UndoDepth() { SetUndoDepth(saved); }
    unsigned saved;
};

// Being a template, it serves bars and duties alike. A requirement may be cut into several pieces
// of time, some without a partner, so the search goes through them until one partner is found.
template <class Row, class Other, class TimeT> bool IsPaired(const PlanItem<Row, Other, TimeT>& item)
{
    for (const auto* requirement : item.GetRequirements())
        for (const auto& piece : requirement->GetAssignments())
            if (piece.second->GetPartner()) return true;
    return false;
}

// An open plan over 2024: one task row and one employee row, two projects, stored bars on June 3
// and 4 of an activity of the first project, the first bar paired with a stored duty.
struct OpenPlan {
    // The order of these members matters. The plan is given the address of the record, and its
    // rows are built from raw pointers to the team and the person. Members are destroyed in
    // reverse order, so the plan goes first while the others still exist.
    std::unique_ptr<TaskType> team = WorkTeam(2);
    std::unique_ptr<Person> person = std::make_unique<Person>(5, "Anna", "AN", 0);
    PlanID record{1, "Summer", Period(Date(2024, 1, 1), Date(2024, 12, 31)), 0, PlanID::UnchangedPeriod()};
    ActualPlan plan{&record};
    PlanSchemaRow<Task, Resource, Time>* taskRow = nullptr;
    PlanSchemaRow<Resource, Task, Time>* resourceRow = nullptr;
    Task* task = nullptr;
    Project<Time>* first = nullptr;
    Project<Time>* second = nullptr;

    OpenPlan()
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, team.get(), record.period);
        tasks.Append(task);
        plan.GetActivitySchema().CreateRows();
        taskRow = plan.GetActivitySchema().Front();
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, person.get(), record.period));
        plan.GetDutySchema().CreateRows();
        resourceRow = plan.GetDutySchema().Front();
        // The loop runs over the addresses of the two member pointers, so it fills them as well as
        // the list. Only the first project gets an activity below; the second stays without bars,
        // and a clearing has to move it all the same.
        for (auto** p : {&first, &second}) {
            *p = new Project<Time>(&plan, &plan.GetProjectList());
            plan.GetProjectList().Append(*p);
        }
        auto* activity = new ProjectActivity<Time>(first);
        first->AddActivity(activity);
        for (int day : {3, 4}) {
            auto* bar = AddBar(Period(Date(2024, 6, day, 8), Date(2024, 6, day, 16)));
            bar->SetProjectActivity(activity);
            // Gives ids 13 and 14 for June 3 and 4. Together with the duty's 20 they are the ids
            // that the tests later look for among the deleted ones.
            bar->SetId(10 + day);
        }
        auto* duty = AddDuty(Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
        duty->SetId(20);
        // The June 3 bar was inserted first and starts earliest, so begin() finds it. The paired
        // time, 10 to 12, lies within both the bar (8 to 16) and the duty (6 to 18).
        Pair(*taskRow->begin()->second->GetRequirements().At(0), *duty->GetRequirements().At(0),
             Period(Date(2024, 6, 3, 10), Date(2024, 6, 3, 12)));
    }

    // The row files the new bar under its start time and holds it through a smart pointer from
    // then on, so callers must not delete the result. No command is involved, so the set-up leaves
    // no undo step behind.
    PlanItem<Task, Resource, Time>* AddBar(const Range<Time>& period)
    {
        auto* item = new PlanItem<Task, Resource, Time>(taskRow, period, task->GetTypeEntries());
        taskRow->Insert(period.From(), item);
        return item;
    }

    // Works like AddBar for the other side of the plan, except that the requirements come from the
    // person instead of the task's type entries.
    PlanItem<Resource, Task, Time>* AddDuty(const Range<Time>& period)
    {
        auto* item = new PlanItem<Resource, Task, Time>(resourceRow, period, person->GetRequirements());
        resourceRow->Insert(period.From(), item);
        return item;
    }

    std::string Dump() const { return plan_dump::Dump(plan, &plan.GetProjectList()); }
};

// The id, title and site matter to the tests: the project that replaces the cleared one is
// expected to carry 7, "Bridge" and "North" again.
ProjectTemplateID BridgeRecord()
{
    ProjectTemplateID record;
    record.id = 7;
    record.title = "Bridge";
    record.site = "North";
    record.weeks = 2;
    return record;
}

// A project template of two weeks whose own project has an activity with a bar on day 1,
// paired with a duty of the template's duty side.
struct BridgeTemplate {
    std::unique_ptr<TaskType> team = WorkTeam(1);
    std::unique_ptr<Person> person = std::make_unique<Person>(5, "Anna", "AN", 0);
    TemplatePlan plan{BridgeRecord()};
    Project<TimeSpan>* project = nullptr;
    PlanItem<Task, Resource, TimeSpan>* bar = nullptr;
    PlanItem<Resource, Task, TimeSpan>* duty = nullptr;

    BridgeTemplate()
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto* task = new Task(&tasks, tasks, 1, team.get());
        tasks.Append(task);
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, person.get(), TemplatePlan::GetTemplateWindow()));
        plan.GetDutySchema().CreateRows();
        // The template already has a project in its list after construction, so the fixture works
        // with that one and appends none. Its address is kept to tell it from the fresh project
        // that a clearing puts in its place.
        project = plan.GetProjectList().Front();
        auto* activity = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(activity);
        auto* taskRow = plan.GetActivitySchema().Front();
        // Template times are spans, not dates. Days(1) to Days(2) covers the whole of day 1 for
        // both bar and duty, and the pairing below takes hours 8 to 12 of that day.
        bar = new PlanItem<Task, Resource, TimeSpan>(taskRow, Range<TimeSpan>(Days(1), Days(2)),
                                                     task->GetTypeEntries());
        taskRow->Insert(Days(1), bar);
        bar->SetProjectActivity(activity);
        auto* dutyRow = plan.GetDutySchema().Front();
        duty = new PlanItem<Resource, Task, TimeSpan>(dutyRow, Range<TimeSpan>(Days(1), Days(2)),
                                                      person->GetRequirements());
        dutyRow->Insert(Days(1), duty);
        Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
             Range<TimeSpan>(Days(1).Plus(Hours(8)), Days(1).Plus(Hours(12))));
    }

    std::string Dump() const { return plan_dump::Dump(plan, &plan.GetProjectList()); }
};

DutyTemplateID WeekRecord()
{
    DutyTemplateID record;
    record.id = 3;
    record.title = "Week";
    record.weeks = 1;
    record.period = Period(Date(2024, 1, 1), Date(2024, 12, 30));
    return record;
}

// A duty template of one week with two duties of one employee; the first is paired with a bar
// of the template's activity side.
struct WeekTemplate {
    std::unique_ptr<TaskType> team = WorkTeam(1);
    std::unique_ptr<Person> person = std::make_unique<Person>(5, "Anna", "AN", 0);
    DutyTemplatePlan plan{WeekRecord()};
    PlanItem<Task, Resource, TimeSpan>* bar = nullptr;

    WeekTemplate()
    {
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, person.get(), WeekRecord().period));
        plan.GetDutySchema().CreateRows();
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto* task = new Task(&tasks, tasks, 1, team.get());
        tasks.Append(task);
        plan.GetActivitySchema().CreateRows();
        auto* dutyRow = plan.GetDutySchema().Front();
        PlanItem<Resource, Task, TimeSpan>* first = nullptr;
        // Both duties run from hour 6 to 14. Only the one on day 0 is kept in first and paired, so
        // a clearing meets a paired and an unpaired duty in the same row.
        for (int day : {0, 2}) {
            auto* duty = new PlanItem<Resource, Task, TimeSpan>(
                dutyRow, Range<TimeSpan>(Days(day).Plus(Hours(6)), Days(day).Plus(Hours(14))),
                person->GetRequirements());
            dutyRow->Insert(duty->GetPeriod().From(), duty);
            if (!first) first = duty;
        }
        auto* taskRow = plan.GetActivitySchema().Front();
        // The bar covers hours 8 to 12 of day 0, and the paired hours 9 to 11 fall inside both it
        // and the first duty. It belongs to no project activity.
        bar = new PlanItem<Task, Resource, TimeSpan>(taskRow, Range<TimeSpan>(Hours(8), Hours(12)),
                                                     task->GetTypeEntries());
        taskRow->Insert(Hours(8), bar);
        Pair(*bar->GetRequirements().At(0), *first->GetRequirements().At(0),
             Range<TimeSpan>(Hours(9), Hours(11)));
    }

    std::string Dump() const { return plan_dump::Dump(plan); }
};
} // namespace

TEST(ClearPlan, ClearingTheOpenPlanIsOneUndoStepThatGivesEverythingBack)
{
    UndoDepth depth(20);
    // The two runs differ in the state of the clearing when its history is dropped: undone in the
    // first run, done in the second. That state decides who owns the removed items at that moment.
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        OpenPlan p;
        const std::string before = p.Dump();
        EventLog log;
        ClearActualPlan(&p.plan);
        // The comparison covers order as well as number: one project list event, then one plan
        // event. Undo and redo below must send the same pair in the same order, not the reverse.
        EXPECT_EQ(log.Take(), (Types<ProjectListChangedEvent, PlanChangedEvent>()));
        EXPECT_TRUE(PlanInvariants(p.plan));
        EXPECT_TRUE(p.taskRow->IsEmpty());
        EXPECT_TRUE(p.resourceRow->IsEmpty());
        EXPECT_TRUE(p.plan.GetProjectList().IsEmpty());
        // Clearing takes out the bars but leaves the row itself, which is why taskRow and
        // resourceRow may still be used here.
        EXPECT_EQ(p.plan.GetActivitySchema().Count(), 1u);
        EXPECT_EQ(p.plan.IsDirty(), 1);
        ASSERT_TRUE(GetUndoRegistry().CanUndo(&p.plan));
        const std::string after = p.Dump();

        GetUndoRegistry().Undo(&p.plan);
        EXPECT_EQ(log.Take(), (Types<ProjectListChangedEvent, PlanChangedEvent>()));
        EXPECT_TRUE(PlanInvariants(p.plan));
        EXPECT_EQ(p.Dump(), before);
        // Undo has to put back the original project object, not an equal copy, because other
        // objects may still point at it.
        EXPECT_EQ(p.plan.GetProjectList().At(0), p.first);
        EXPECT_EQ(p.plan.IsDirty(), 0);

        GetUndoRegistry().Redo(&p.plan);
        EXPECT_EQ(log.Take(), (Types<ProjectListChangedEvent, PlanChangedEvent>()));
        EXPECT_EQ(p.Dump(), after);

        // With destroyDone false this second undo returns the content to the plan, so dropping the
        // history afterwards has nothing of the plan's to destroy. With true the clearing still
        // holds the bars, duty and projects, and they go with it.
        if (!destroyDone) GetUndoRegistry().Undo(&p.plan);
        GetUndoRegistry().Clear(&p.plan);
        EXPECT_TRUE(PlanInvariants(p.plan));
        EXPECT_EQ(p.Dump(), destroyDone ? after : before);
        // The ids are listed as deleted only in the run where the clearing was dropped while done.
        // In the other run the items are back in the plan, and listing them would mark live items
        // as deleted.
        EXPECT_EQ(Holds(*p.plan.GetActivitySchema().GetDeletedPlanItemIds(), 13), destroyDone);
        EXPECT_EQ(Holds(*p.plan.GetDutySchema().GetDeletedPlanItemIds(), 20), destroyDone);
    }
}

TEST(ClearPlan, RedoUsesTheSpareRowsOfTheFirstClearing)
{
    OpenPlan p;
    // The command is run by hand, without the registry, so that its inner parts can be inspected
    // between the steps. Declared after the plan, it is destroyed first, while the plan it works
    // on still exists.
    EmptyActualPlanCommand command(&p.plan);
    command.Do();
    const auto& spare = command.GetActivitySide().GetSchemaEmptier().GetSpareSchema();
    ASSERT_EQ(spare.Count(), 1u);
    // The address is remembered to show below that Redo fills this same row again instead of
    // making another. After Do it holds the two bars of June 3 and 4.
    const auto* spareRow = spare.Front();
    EXPECT_EQ(spareRow->Count(), 2u);
    EXPECT_EQ(command.GetActivitySide().GetProjectEmptier().GetSpareList().Count(), 2u);
    command.Undo();
    // After Undo the bars are back in the plan, and the spare row is left empty but still in place
    // for the next Redo.
    EXPECT_EQ(command.GetActivitySide().GetSchemaEmptier().IsMoved(), 0);
    EXPECT_TRUE(spareRow->IsEmpty());
    command.Redo();
    EXPECT_EQ(spare.Count(), 1u);
    EXPECT_EQ(spare.Front(), spareRow);
    EXPECT_EQ(command.GetDutySide().GetSchemaEmptier().GetSpareSchema().Front()->Count(), 1u);
}

// A clearing is recorded even when there is nothing to take out, so the user's undo count grows by
// one; undoing it must leave the dump as it was.
TEST(ClearPlan, AnEmptyPlanStillRecordsAClearingThatChangesNothing)
{
    UndoDepth depth(20);
    PlanID record{2, "Empty", Period(Date(2024, 1, 1), Date(2024, 2, 1)), 0, PlanID::UnchangedPeriod()};
    ActualPlan plan(&record);
    const std::string before = plan_dump::Dump(plan, &plan.GetProjectList());
    ClearActualPlan(&plan);
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(plan_dump::Dump(plan, &plan.GetProjectList()), before);
}

TEST(ClearPlan, AClearingPushedOutOfTheHistoryDeletesWhatItTookOut)
{
    // Two steps fit into the history, so the third clearing below pushes out the first, the only
    // one that found anything to remove.
    UndoDepth depth(2);
    OpenPlan p;
    ClearActualPlan(&p.plan);
    ClearActualPlan(&p.plan);
    // Both clearings still fit, so the first one keeps bar 13 for a possible undo and nothing is
    // reported as deleted yet.
    EXPECT_FALSE(Holds(*p.plan.GetActivitySchema().GetDeletedPlanItemIds(), 13));
    ClearActualPlan(&p.plan);
    EXPECT_TRUE(Holds(*p.plan.GetActivitySchema().GetDeletedPlanItemIds(), 13));
    EXPECT_TRUE(Holds(*p.plan.GetActivitySchema().GetDeletedPlanItemIds(), 14));
    EXPECT_TRUE(Holds(*p.plan.GetDutySchema().GetDeletedPlanItemIds(), 20));
    // The two remaining steps are clearings of an already empty plan. Undoing them uses up the
    // history but brings no bar back, since the bars went with the first step.
    GetUndoRegistry().Undo(&p.plan);
    GetUndoRegistry().Undo(&p.plan);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&p.plan));
    EXPECT_TRUE(p.taskRow->IsEmpty());
    EXPECT_TRUE(PlanInvariants(p.plan));
}

TEST(ClearPlan, AClearedTemplateKeepsOneFreshProjectAndNoPairDangles)
{
    UndoDepth depth(20);
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        BridgeTemplate t;
        const std::string before = t.Dump();
        EventLog log;
        ClearTemplatePlan(&t.plan);
        EXPECT_EQ(log.Count<ProjectListChangedEvent>(), 1);
        EXPECT_EQ(log.Count<PlanChangedEvent>(), 1);
        EXPECT_TRUE(PlanInvariants(t.plan));
        ASSERT_EQ(t.plan.GetProjectList().Count(), 1u);
        // A template is not left without a project: clearing swaps the old one for a new, empty
        // one that takes its id, title and site from the template's record.
        Project<TimeSpan>* fresh = t.plan.GetProjectList().Front();
        EXPECT_NE(fresh, t.project);
        EXPECT_EQ(fresh->GetId(), 7);
        EXPECT_STREQ(fresh->Title().Chars(), "Bridge");
        EXPECT_STREQ(fresh->Site(), "North");
        EXPECT_TRUE(fresh->GetActivities().IsEmpty());
        EXPECT_TRUE(t.plan.GetActivitySchema().Front()->IsEmpty());
        // The duty stays, with its time open again.
        EXPECT_FALSE(IsPaired(*t.duty));
        const std::string after = t.Dump();

        // Empties the log, so that the count after Undo covers the undo alone and not the clearing
        // before it.
        log.Take();
        GetUndoRegistry().Undo(&t.plan);
        EXPECT_EQ(log.Count<ProjectListChangedEvent>(), 1);
        EXPECT_TRUE(PlanInvariants(t.plan));
        ASSERT_EQ(t.plan.GetProjectList().Count(), 1u);
        EXPECT_EQ(t.plan.GetProjectList().Front(), t.project);
        EXPECT_TRUE(IsPaired(*t.duty));
        EXPECT_EQ(t.Dump(), before);

        GetUndoRegistry().Redo(&t.plan);
        // Redo must bring back the project made by the first clearing rather than build another,
        // so that pointers to it from later steps stay valid.
        EXPECT_EQ(t.plan.GetProjectList().Front(), fresh);
        EXPECT_EQ(t.Dump(), after);
        // As with the open plan, the history is dropped once with the clearing undone and once
        // with it done; either way the plan must keep its current content and stay consistent.
        if (!destroyDone) GetUndoRegistry().Undo(&t.plan);
        GetUndoRegistry().Clear(&t.plan);
        EXPECT_TRUE(PlanInvariants(t.plan));
        EXPECT_EQ(t.Dump(), destroyDone ? after : before);
    }
}

TEST(ClearPlan, ClearingADutyTemplateTouchesNoProjectList)
{
    UndoDepth depth(20);
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        WeekTemplate t;
        const std::string before = t.Dump();
        EventLog log;
        ClearDutyTemplatePlan(&t.plan);
        EXPECT_EQ(log.Count<ProjectListChangedEvent>(), 0);
        EXPECT_EQ(log.Count<PlanChangedEvent>(), 1);
        EXPECT_TRUE(PlanInvariants(t.plan));
        EXPECT_TRUE(t.plan.GetDutySchema().Front()->IsEmpty());
        // The bar is on the activity side and survives the clearing of the duties, but it must
        // lose its partner, which is no longer in the plan.
        EXPECT_FALSE(IsPaired(*t.bar));
        EXPECT_EQ(t.plan.GetDutySchema().IsDirty(), 1);
        const std::string after = t.Dump();
        GetUndoRegistry().Undo(&t.plan);
        // The log has not been emptied since the clearing, so zero here covers both the clearing
        // and its undo.
        EXPECT_EQ(log.Count<ProjectListChangedEvent>(), 0);
        EXPECT_TRUE(IsPaired(*t.bar));
        EXPECT_EQ(t.Dump(), before);
        GetUndoRegistry().Redo(&t.plan);
        EXPECT_EQ(t.Dump(), after);
        if (!destroyDone) GetUndoRegistry().Undo(&t.plan);
        GetUndoRegistry().Clear(&t.plan);
        EXPECT_TRUE(PlanInvariants(t.plan));
        EXPECT_EQ(t.Dump(), destroyDone ? after : before);
    }
}

TEST(ClearPlan, ARandomSequenceWithClearingsKeepsEveryInvariant)
{
    // The raw output of std::mt19937 is fixed by the standard, so a seed replays the same steps
    // everywhere, and the trace names the seed of a failing run.
    for (unsigned seed : {3u, 19u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        OpenPlan p;
        // Adds sixteen paired days to the fixture's content, which makes 18 bars and 17 duties to
        // start from. These bars have no project activity, so the filter below lets each of them
        // be deleted alone.
        for (int day = 10; day <= 25; ++day) {
            auto* bar = p.AddBar(Period(Date(2024, 6, day, 8), Date(2024, 6, day, 16)));
            auto* duty = p.AddDuty(Period(Date(2024, 6, day, 6), Date(2024, 6, day, 18)));
            Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
                 Period(Date(2024, 6, day, 10), Date(2024, 6, day, 12)));
        }
        {
            // The inner block destroys the stack, and with it the commands it still holds, before
            // the plan. The last check then sees whether that clean-up left the plan consistent.
            CommandStack stack;
            for (int step = 0; step < 300; ++step) {
                const unsigned choice = random() % 8;
                // Collected anew in each step, because any undo, redo, clearing or deletion may
                // have changed the row and made earlier pointers useless.
                std::vector<PlanItem<Task, Resource, Time>*> bars;
                // An activity's last bar is not deleted alone: that would leave an activity
                // without bars, which no step may.
                for (const auto& entry : *p.taskRow)
                    if (const auto* owner = entry.second->GetProjectActivity();
                        !owner || owner->PlanItemsRef().size() > 1)
                        bars.push_back(entry.second.get());
                Command* command = nullptr;
                // Of the eight values, 0 and 1 undo, 2 redoes, 3 clears, 4 deletes a bar, 5
                // deletes a duty, and 6 and 7 remove a pairing. A 5 that meets an empty duty row
                // falls through to the last branch, while a 4 without bars does nothing.
                if (choice < 2) {
                    stack.Undo();
                } else if (choice < 3) {
                    stack.Redo();
                } else if (choice == 3) {
                    command = new EmptyActualPlanCommand(&p.plan);
                } else if (choice == 4 && !bars.empty()) {
                    command =
                        new DeletePlanItemCommand<Task, Resource, Time>(bars[random() % bars.size()], 0);
                } else if (choice == 5 && !p.resourceRow->IsEmpty()) {
                    auto it = p.resourceRow->begin();
                    std::advance(it, random() % p.resourceRow->Count());
                    command = new DeletePlanItemCommand<Resource, Task, Time>(it->second.get(), 0);
                } else if (!bars.empty()) {
                    auto* bar = bars[random() % bars.size()];
                    // The pairings were made on the first requirement, so searching that one is
                    // enough. If the chosen bar has no partner left, command stays null and the
                    // step only checks the invariants.
                    for (const auto& piece : bar->GetRequirements().Front()->GetAssignments())
                        if (piece.second->GetPartner()) {
                            command = new DeleteAssignmentExCommand<Task, Resource, Time>(piece.second.get());
                            break;
                        }
                }
                if (command) stack.Execute(command, 20);
                ASSERT_TRUE(PlanInvariants(p.plan)) << "step " << step;
            }
        }
        EXPECT_TRUE(PlanInvariants(p.plan));
    }
}
