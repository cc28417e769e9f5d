/*
 * Provides plans that can be written to and read from the test database, and a fixture that
 * prepares its tables. StoredPlan registers its task and resource in lookups by id, and Save and
 * Load run the storage calls in the order their references demand. Loaded pieces stay in the two
 * assignment lookups until a test attaches them. PairedPlan is a ready example with one paired
 * activity and duty.
 */
#pragma once

#include "../core/ModelFixture.h"
#include "ActivityWithId.h"
#include "CatalogueFixture.h"

#include "db/framework/IdSequence.h"
#include "db/plan-items/AssignmentPairs.h"
#include "db/plan-items/AssignmentStorage.h"
#include "db/plan-items/LoadedAssignments.h"
#include "db/plan-items/PlanItemLoading.h"
#include "db/plan-items/PlanItemSaving.h"
#include "db/plan-items/RequirementSaving.h"
#include "db/projects/ProjectLoading.h"
#include "db/projects/ProjectSaving.h"

#include <vector>

// A year plan whose task and resource have stored ids, saved and loaded in the open plan's order.
struct StoredPlan : model_fixture::YearPlan {
    TaskLookup tasks;
    ResourceLookup resources;
    RequirementsById<Task, Resource, Time> requirements;
    RequirementsById<Resource, Task, Time> applications;

    StoredPlan()
    {
        task->SetId(7);
        // The loaders find existing rows here by an id and a time: 1 January 2025 for the task,
        // EndOfTime for the resource. Both entries must exist before Load, or stored items would
        // have no row to go to.
        tasks[{7, model_fixture::Date(2025, 1, 1)}] = task;
        Time open;
        resources[{resource->GetId(), EndOfTime(open)}] = resource;
    }

    LoadedAssignments<Task, Resource, Time> activityAssignments;
    LoadedAssignments<Resource, Task, Time> dutyAssignments;

    void Save()
    {
        // One hold on the sequence covers the whole save, and all inserts number their rows from
        // its counter.
        SequenceSave save;
        // Removals go from the referring rows to those referred to: pair links, pieces,
        // requirements, then items. The remembered ids are cleared only after the last of these
        // calls has used them.
        DeletePlanAssignmentRelations(plan);
        DeleteRemovedPlanAssignments(plan);
        DeleteRemovedPlanRequirements(plan);
        DeleteRemovedPlanItems(plan);
        plan.ClearRemovedIds();
        SavePlanProjects(plan.projects, save.Counter());
        SavePlanProjectActivities(plan.projects, save.Counter());
        SavePlanActivities(plan.GetActivitySchema(), save.Counter());
        SavePlanActivityRequirements(plan.GetActivitySchema(), save.Counter());
        // Collects the activity pieces written now. Their links to duty pieces can be stored only
        // at the end, when both sides have ids.
        std::vector<Assignment<Task, Resource, Time>*> inserted;
        SavePlanActivityAssignments(plan.GetActivitySchema(), save.Counter(), inserted);
        SavePlanDuties(plan.GetDutySchema(), save.Counter());
        SavePlanDutyApplications(plan.GetDutySchema(), save.Counter());
        SavePlanDutyAssignments(plan.GetDutySchema(), save.Counter());
        SavePlanAssignmentRelations(inserted);
        // Without End the sequence would go back to its old value, although ids above it are now
        // in use.
        save.End();
    }

    void Load(const Range<Time>& period)
    {
        LoadPlanProjects(plan.GetActivitySchema(), plan.projects, period);
        // Fills requirements, which the next call uses to find where each piece belongs; the duty
        // calls do the same with applications.
        LoadPlanActivities(plan.GetActivitySchema(), tasks, requirements, plan.projects, period);
        LoadPlanActivityAssignments(requirements, activityAssignments, period);
        LoadPlanDuties(plan.GetDutySchema(), resources, applications, period);
        LoadPlanDutyAssignments(applications, dutyAssignments, period);
        // Links pieces from both lookups, so it has to follow both assignment loads.
        LoadPlanAssignmentRelations(activityAssignments, dutyAssignments, period);
        MatchLoadedPlanActivities(plan.GetActivitySchema());
    }
};

// Every plan table exists once a plan has been loaded; the id sequence exists as the program makes
// it at start-up.
class PlanStorageTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        if (!SequenceTableExists()) CreateSequenceTable();
        StoredPlan empty;
        empty.Load(empty.window);
    }
};

// A stored plan with one activity and one duty on the same day, paired for two hours.
struct PairedPlan : StoredPlan {
    PlanItem<Task, Resource, Time>* activity = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;

    PairedPlan()
    {
        using model_fixture::Date;
        using model_fixture::Period;
        const Range<Time> day = Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 16));
        activity = AddActivity(day);
        duty = AddDuty(day);
        // Pairing 10 to 12 leaves each side free from 8 to 10 and from 12 to 16.
        model_fixture::Pair(*activity->GetRequirements().Front(), *duty->GetRequirements().Front(),
                            Period(Date(2024, 3, 4, 10), Date(2024, 3, 4, 12)));
        taskRow->SetFlag(1);
        resourceRow->SetFlag(1);
    }
};
