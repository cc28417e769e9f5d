/*
 * Builds an opened plan with one task row, one project and its activities on top of the database
 * fixture, for dialog tests to derive from. SetUp follows the dependencies: message box answers,
 * plan, task row, project, and last the activities, whose items go into that row. Employees are
 * added separately by AddEmployees, which a derived SetUp calls once this one has run.
 */
#pragma once

#include "PlanDatabase.h"

#include "allocation/AllocationTypes.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

#include <deque>
#include <memory>

namespace open_plan
{
// The open plan from Monday 3 June 2024 for a fortnight with the employees Anna and Bo and the
// project P1 Bridge: "Piles" with plan items on 3, 5 and 7 June and "Deck" with one over 10 to 13 June.
class OpenPlanTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        // Message boxes are answered without a user: each text is recorded and the front of the
        // queue is returned. With answers {IDNO, IDYES} the first box gets IDNO, the second IDYES
        // and a third IDOK, because the queue is then empty.
        SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            if (answers.empty()) return IDOK;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        // The end of a range is the first day no longer covered: 3 to 17 June is 14 days, the last
        // being 16 June. The items below follow the same rule, so 3 to 4 June is the single day 3
        // June.
        row = std::make_unique<PlanID>(1, "Plan", Range<Time>(Date(2024, 6, 3), Date(2024, 6, 17)), 0,
                                       PlanID::UnchangedPeriod());
        GetActualPlanPtr().Open(*row);
        plan = GetActualPlan();
        // A null plan ends this SetUp here, before the lines below dereference it.
        ASSERT_NE(plan, nullptr);
        auto& tasks = plan->GetActivitySchema().GetStructure();
        auto* task = new Task(&tasks, tasks, &team, row->period);
        tasks.Append(task);
        // The task goes into the structure and a row for it into the schema. All plan items of the
        // fixture share this one row.
        activityRow = new ActivityRow(&plan->GetActivitySchema(), task);
        plan->GetActivitySchema().Append(activityRow);
        auto* project = new Project<Time>(plan, &plan->GetProjectList());
        project->ShortTitleRef() = SimpleString("P1");
        project->TitleRef() = SimpleString("Bridge");
        plan->GetProjectList().Append(project);
        piles = AddActivity(project, 101, "Piles", Date(2024, 6, 3), Date(2024, 6, 4));
        AddItem(piles, Date(2024, 6, 5), Date(2024, 6, 6));
        AddItem(piles, Date(2024, 6, 7), Date(2024, 6, 8));
        deck = AddActivity(project, 102, "Deck", Date(2024, 6, 10), Date(2024, 6, 14));
    }
    // An activity starts with one item over the given range; further items are added with AddItem,
    // as for "Piles".
    ProjectActivity<Time>* AddActivity(Project<Time>* project, int id, const char* title, const Time& from,
                                       const Time& to)
    {
        auto* activity = new ProjectActivity<Time>(project);
        activity->IdRef() = id;
        activity->TitleRef() = SimpleString(title);
        project->AddActivity(activity);
        AddItem(activity, from, to);
        return activity;
    }
    // Needs activityRow, so it can be called only after SetUp has made the row. The item is filed
    // in the row under its start and then tied to its project activity.
    Activity* AddItem(ProjectActivity<Time>* activity, const Time& from, const Time& to)
    {
        auto* item = new Activity(activityRow, Range<Time>(from, to), team.GetRequirements());
        activityRow->Insert(from, item);
        item->SetProjectActivity(activity);
        return item;
    }
    void AddEmployees()
    {
        auto& resources = plan->GetDutySchema().GetStructure();
        // Bo comes first although Anna has the lower id and the earlier name, so a test can tell
        // plan order from a sorted one. Each person gets both a structure entry and a duty row.
        for (Person* person : {&bo, &anna}) {
            auto* resource = new Resource(&resources, person->GetId(), person->GetId(), person, row->period);
            resources.Append(resource);
            plan->GetDutySchema().Append(new DutyRow(&plan->GetDutySchema(), resource));
        }
    }
    // These are members and not locals because resources and the task are given their addresses,
    // which must stay valid after the set-up methods return.
    Person anna{1, "Anna", "AN", 0};
    Person bo{2, "Bo", "BO", 0};
    TaskType team{1, "Team", "TT", 0};
    std::unique_ptr<PlanID> row;
    ActualPlan* plan = nullptr;
    ActivityRow* activityRow = nullptr;
    ProjectActivity<Time>* piles = nullptr;
    ProjectActivity<Time>* deck = nullptr;
    std::deque<int> answers;
};
} // namespace open_plan
