/*
 * Exercises adding, removing, moving and renumbering employees in the duty plan, with the plan's
 * rows and duties expected to follow. StaffPlan builds a plan of two employees and keeps a third
 * person spare; RoundTrip drives a command through Do, Undo and Redo, then destroys it done or
 * undone, comparing dumps along the way. DutyView answers the reorder event with the order it
 * shows, which the move command takes over. FakeGeneration is put into the global generation hook
 * to record when duties are generated and taken back in relation to the employee's row.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/structure/InstallSchemaCommands.h"
#include "commands/structure/PersonAssignedEvent.h"
#include "commands/structure/PersonReleasedEvent.h"
#include "commands/structure/ResourceDutyGeneration.h"
#include "commands/structure/ResourceStructureReorderEvent.h"
#include "commands/structure/ResourceStructureSteps.h"
#include "commands/structure/StructureAddResourceCommand.h"
#include "commands/structure/StructureMoveResourceCommand.h"
#include "commands/structure/StructureRemoveResourceCommand.h"
#include "core/catalogues/WorkHourProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
// A duty view of one structure: it visits its rows in the order it shows them.
class DutyView : public EventSubscriber
{
public:
    explicit DutyView(Structure<Resource>* structure) : structure_(structure)
    {
        AddEntry(new TypedOnEventEntry<DutyView, ResourceStructureReorderEvent>(this, &DutyView::OnReorder));
    }
    void OnReorder(ResourceStructureReorderEvent* event)
    {
        // A view may hear a reorder of a structure it does not show; without this check it would
        // add its own rows to the order. A view built with nullptr, as in the move test, stays
        // silent.
        if (event->GetStructure() != structure_) return;
        for (Resource* resource : shown)
            event->GetVisitor().VisitResource(*resource);
    }
    std::vector<Resource*> shown;

private:
    Structure<Resource>* structure_;
};

// Two employees, the first with a duty paired with an activity.
struct StaffPlan {
    // The people outlive the plan, whose resources count their uses.
    std::unique_ptr<Person> second = std::make_unique<Person>(6, "Bo", "BO", 0);
    std::unique_ptr<Person> third = std::make_unique<Person>(7, "Cy", "CY", 0);
    YearPlan year;
    Resource* other = nullptr;

    StaffPlan()
    {
        InstallSchemaCommands();
        auto& resources = Resources();
        other = new Resource(&resources, 2, 2, second.get(), year.window);
        resources.Append(other);
        auto& duties = year.plan.GetDutySchema();
        duties.Append(new PlanSchemaRow<Resource, Task, Time>(&duties, other));
        auto* duty = year.AddDuty(Period(Date(2024, 6, 3, 6), Date(2024, 6, 3, 18)));
        auto* bar = year.AddActivity(Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 16)));
        Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
             Period(Date(2024, 6, 3, 10), Date(2024, 6, 3, 12)));
    }
    Structure<Resource>& Resources() { return year.plan.GetDutySchema().GetStructure(); }
    std::string Dump() const
    {
        std::string text = plan_dump::Dump(year.plan);
        // End dates are added to the text because removing an employee shortens the resource's
        // period, and Undo has to give the old end back.
        for (const Resource* resource : year.plan.GetDutySchema().GetStructure())
            text += " resource " + plan_invariants::Text(resource->GetPeriod().To());
        return text;
    }
};

// Takes a builder, not a command, so that the first dump is made before the command exists. The
// dumps must differ after Do, or a command that does nothing would pass the rest. At the end
// destroyDone chooses whether the command dies after Redo, when the change must stay, or after one
// more Undo, when the first dump must come back.
void RoundTrip(StaffPlan& p, const std::function<std::unique_ptr<Command>()>& build, bool destroyDone)
{
    const std::string before = p.Dump();
    auto command = build();
    EXPECT_EQ(command->Do(), 1);
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    const std::string after = p.Dump();
    EXPECT_NE(after, before);
    command->Undo();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(p.Dump(), before);
    command->Redo();
    EXPECT_EQ(p.Dump(), after);
    if (!destroyDone) command->Undo();
    command.reset();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(p.Dump(), destroyDone ? after : before);
}
} // namespace

TEST(ResourceStructure, RemovingAnEmployeeDropsTheRowAndItsDutiesAndFreesTheActivity)
{
    for (bool destroyDone : {false, true}) {
        StaffPlan p;
        Resource* resource = p.year.resource;
        RoundTrip(
            p, [&] { return std::make_unique<StructureRemoveResourceCommand>(&p.Resources(), resource); },
            destroyDone);
        if (destroyDone) {
            EXPECT_EQ(p.year.plan.GetDutySchema().Count(), 1u);
            // The activity's segment is open again.
            EXPECT_EQ(p.year.taskRow->begin()->second->GetRequirements().At(0)->GetAssignments().Count(), 1u);
            // Its period began at the structure's start: now empty, so it is dropped at the save.
            EXPECT_TRUE(p.Resources().GetRetiredToDelete().Contains(resource));
        }
    }
}

TEST(ResourceStructure, AResourceThatStartsLaterEndsEmptyNotInverted)
{
    StaffPlan p;
    // The structure starts earlier than March 1, so cutting the period at the structure's start
    // would put its end before its beginning. The end stops at March 1 instead, which leaves an
    // empty period.
    p.other->GetPeriodRef().FromRef() = Date(2024, 3, 1);
    StructureRemoveResourceCommand command(&p.Resources(), p.other);
    command.Do();
    EXPECT_EQ(p.other->GetPeriod().To(), Date(2024, 3, 1));
    command.Undo();
    EXPECT_EQ(p.other->GetPeriod().To(), Date(2024, 12, 31));
}

TEST(ResourceStructure, AddingAnEmployeeAddsAnEmptyRowAndOwnsTheResourceWhileUndone)
{
    for (bool destroyDone : {false, true}) {
        StaffPlan p;
        auto* resource = new Resource(&p.Resources(), 0, 3, p.third.get(), p.year.window);
        // Opened before the round trip to cover all its steps: Do and Redo assign the person, two
        // in all, while releases number one for the first Undo, or two when destroyDone is false.
        EventLog log;
        RoundTrip(
            p, [&] { return std::make_unique<StructureAddResourceCommand>(&p.Resources(), resource); },
            destroyDone);
        EXPECT_EQ(log.Count<PersonAssignedEvent>(), 2);
        EXPECT_EQ(log.Count<PersonReleasedEvent>(), destroyDone ? 1 : 2);
        EXPECT_EQ(p.year.plan.GetDutySchema().Count(), destroyDone ? 3u : 2u);
    }
}

TEST(ResourceStructure, MovingTakesTheViewsOrderAndUndoPutsItBack)
{
    StaffPlan p;
    DutyView view(&p.Resources());
    DutyView otherView(nullptr);
    otherView.shown = {p.other};
    auto* firstRow = p.year.plan.GetDutySchema().At(0);
    view.shown = {p.other, p.year.resource};
    StructureMoveResourceCommand command(&p.Resources(), p.year.resource);
    command.Do();
    EXPECT_EQ(p.Resources().At(0), p.other);
    EXPECT_EQ(p.year.plan.GetDutySchema().At(1), firstRow);
    EXPECT_EQ(p.other->GetPrecedingResource(), nullptr);
    // The view still shows the new order here, so Undo has to go back to the former order without
    // following the view.
    command.Undo();
    EXPECT_EQ(p.Resources().At(0), p.year.resource);
    EXPECT_EQ(p.year.plan.GetDutySchema().At(0), firstRow);
    command.Redo();
    EXPECT_EQ(p.Resources().At(0), p.other);
    EXPECT_TRUE(PlanInvariants(p.year.plan));
}

TEST(ResourceStructure, RenumberingEndsWhenTheChainBreaks)
{
    StaffPlan p;
    auto* extra = new Resource(&p.Resources(), 3, 3, p.third.get(), p.year.window);
    p.Resources().Append(extra);
    // A chain other -> (none continues) with two resources nobody links to.
    p.other->SetPrecedingResource(nullptr);
    // These two name each other as predecessor and form a ring that other does not lead into. The
    // order goes from resource, other, extra to other, resource, extra: the chain's head first,
    // then the unreached ones in their former order, with none lost and no endless walk.
    p.year.resource->SetPrecedingResource(extra);
    extra->SetPrecedingResource(p.year.resource);
    resource_structure::RenumberResources(p.Resources());
    ASSERT_EQ(p.Resources().Count(), 3u);
    EXPECT_EQ(p.Resources().At(0), p.other);
    EXPECT_EQ(p.Resources().At(1), p.year.resource);
    EXPECT_EQ(p.Resources().At(2), extra);
}

namespace
{
// Stands in for the duty generation: puts one duty on the employee's row and logs what it is
// asked to do, noting whether the row is still in the plan when it is undone.
class FakeGeneration : public Command
{
public:
    // Static because Make is called through a plain function pointer and gets nothing but the
    // resource.
    static inline PlanSchema<Resource, Task, Time>* schema = nullptr;
    static inline std::vector<std::string> log;

    explicit FakeGeneration(Resource* resource) : Command(0), resource_(resource) {}
    ~FakeGeneration() override { log.push_back("destroyed"); }

    static Command* Make(Resource* resource) { return new FakeGeneration(resource); }

    int Do() override
    {
        // The row must already be in the schema when Do runs, as the duty is put on it straight
        // away. The row takes the duty over; duty_ stays as a plain pointer, used later to find it
        // again by its start.
        auto* row = schema->FindRow(resource_);
        duty_ = new PlanItem<Resource, Task, Time>(row, Period(Date(2024, 6, 4, 6), Date(2024, 6, 4, 14)),
                                                   resource_->GetPerson()->GetRequirements());
        row->Insert(duty_->GetPeriod().From(), duty_);
        log.push_back("do");
        return 1;
    }
    void Undo() override
    {
        log.push_back(schema->FindRow(resource_) ? "undo on row" : "undo without row");
        held_ = schema->FindRow(resource_)->Remove(duty_->GetPeriod().From());
        held_->MarkHeld();
    }
    void Redo() override
    {
        // Has to come before release(), which leaves held_ null.
        held_->MarkUnheld();
        schema->FindRow(resource_)->Insert(duty_->GetPeriod().From(), held_.release());
        log.push_back("redo");
    }

private:
    Resource* resource_;
    PlanItem<Resource, Task, Time>* duty_ = nullptr;
    std::unique_ptr<PlanItem<Resource, Task, Time>> held_;
};

// Installs the fake generation for one test and takes it away again.
struct FakeGenerationInstalled {
    explicit FakeGenerationInstalled(PlanSchema<Resource, Task, Time>* schema)
    {
        FakeGeneration::schema = schema;
        FakeGeneration::log.clear();
        ResourceDutyGeneration() = &FakeGeneration::Make;
    }
    // The log is left alone so that it can still be read. The schema pointer is cleared because
    // the plan behind it is destroyed after this object.
    ~FakeGenerationInstalled()
    {
        ResourceDutyGeneration() = nullptr;
        FakeGeneration::schema = nullptr;
    }
};
} // namespace

TEST(ResourceStructure, AnEmployeeWithAProfileGetsGeneratedDutiesInTheSameStep)
{
    for (bool destroyDone : {false, true}) {
        SCOPED_TRACE(destroyDone);
        StaffPlan p;
        WorkHourProfile profile(1, 1);
        p.third->SetWorkHourProfile(&profile);
        FakeGenerationInstalled installed(&p.year.plan.GetDutySchema());
        auto* resource = new Resource(&p.Resources(), 0, 3, p.third.get(), p.year.window);
        RoundTrip(
            p, [&] { return std::make_unique<StructureAddResourceCommand>(&p.Resources(), resource); },
            destroyDone);
        // With destroyDone false the log reads: do, undo on row, redo, undo on row, destroyed. The
        // generated duty must leave while the row is still there, so the generation is undone
        // before the row is dropped.
        std::vector<std::string> expected{"do", "undo on row", "redo"};
        if (!destroyDone) expected.push_back("undo on row");
        expected.push_back("destroyed");
        EXPECT_EQ(FakeGeneration::log, expected);
        if (destroyDone) {
            EXPECT_EQ(p.year.plan.GetDutySchema().Back()->Count(), 1u);
        }
        // The person outlives the local profile, so its pointer is cleared before profile goes.
        p.third->SetWorkHourProfile(nullptr);
    }
}

TEST(ResourceStructure, NoProfileOrNoInstalledGenerationGeneratesNothing)
{
    for (bool withProfile : {false, true}) {
        SCOPED_TRACE(withProfile);
        // Cleared by hand, since the run with a profile builds no installer to do it and the log
        // may hold entries of an earlier test.
        FakeGeneration::log.clear();
        StaffPlan p;
        WorkHourProfile profile(1, 1);
        if (withProfile) p.third->SetWorkHourProfile(&profile);
        std::unique_ptr<FakeGenerationInstalled> installed;
        // One half of the condition at a time: first the generation without a profile, then a
        // profile without the generation.
        if (!withProfile) installed = std::make_unique<FakeGenerationInstalled>(&p.year.plan.GetDutySchema());
        StructureAddResourceCommand command(&p.Resources(),
                                            new Resource(&p.Resources(), 0, 3, p.third.get(), p.year.window));
        command.Do();
        EXPECT_TRUE(p.year.plan.GetDutySchema().Back()->IsEmpty());
        EXPECT_TRUE(FakeGeneration::log.empty());
        command.Undo();
        p.third->SetWorkHourProfile(nullptr);
    }
}
