/*
 * Puts a small duty plan and a grid view over it into real windows, so that a test can work on
 * employee rows through their behaviours. SetUp makes the windows and columns, then the resources,
 * then the schema rows, and last one view row per resource. A test adds duties with AddDuty,
 * counts them with Duties and reaches the behaviour of a view row through Of. TearDown drops the
 * plan's undo steps and destroys the frame while plan and view still exist.
 */
#pragma once

#include "../core/ModelFixture.h"
#include "TestPlanView.h"

#include "commands/InstallSchemaCommands.h"
#include "controls/PlanGrid.h"
#include "core/ActualPlan.h"
#include "core/PlanID.h"
#include "core/Qualification.h"
#include "core/ResourceRequirement.h"
#include "core/UndoRegistry.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/WinStyles.h"
#include "views/PlanVagtItemBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// An open plan of June 2024 with the employees Anna (competence "Welder") and Bo (none), shown in
// a stand-in view: one employee row each, in the order of the resource list.
class DutyRowsFixture : public ::testing::Test
{
protected:
    static Time Day(int day, int hour = 0) { return model_fixture::Date(2024, 6, day, hour); }

    void SetUp() override
    {
        InstallSchemaCommands();
        SetUndoDepth(20);
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(view.CreateInParent(&frame));
        view.MoveWindow(0, 0, 400, 300);
        view.SetColumnWidth(30);
        for (int c = 0; c < 30; ++c)
            view.AddColumn(0);

        anna->GetRequirements().front()->GetAccepted().push_back(&welder);
        auto& resources = Resources();
        resources.Append(new Resource(&resources, 1, 1, anna.get(), window));
        resources.Append(new Resource(&resources, 2, 2, bo.get(), window));
        // The schema makes its rows from the resource list, so both resources are appended first;
        // AddDuty and Duties look those rows up by resource.
        plan.GetDutySchema().CreateRows();
        annaRep = AddRow(EmployeeAt(0));
        boRep = AddRow(EmployeeAt(1));
    }
    void TearDown() override
    {
        GetUndoRegistry().Clear(&plan);
        frame.DestroyWindow();
    }

    PlanItemRep* AddRow(Resource* resource)
    {
        // The pointer to the rep goes into the grid as the data of the new row, and the index of
        // that row goes back into the rep, so each leads to the other.
        auto* rep = new PlanItemRep(&view);
        rep->SetRow(view.AddRow(0, reinterpret_cast<LPARAM>(rep)));
        rep->SetBehaviour(new PlanVagtItemBehaviour(&view, rep, &plan, resource));
        return rep;
    }
    PlanItem<Resource, Task, Time>* AddDuty(Resource* resource, const Range<Time>& period)
    {
        auto* row = plan.GetDutySchema().FindRow(resource);
        auto* duty =
            new PlanItem<Resource, Task, Time>(row, period, resource->GetPerson()->GetRequirements());
        (void)row->Insert(period.From(), duty);
        return duty;
    }
    Structure<Resource>& Resources() { return plan.GetDutySchema().GetStructure(); }
    Resource* EmployeeAt(int index) { return Resources().At(static_cast<std::size_t>(index)); }
    int Duties(Resource* resource)
    {
        return static_cast<int>(plan.GetDutySchema().FindRow(resource)->Count());
    }
    PlanItemRepBehaviour& Of(PlanItemRep* rep) { return *rep->GetBehaviour(); }

    Range<Time> window{Day(1), Day(29)};
    Qualification welder{1, 1, "Welder", "WE"};
    // The people outlive the plan, whose resources count their uses.
    std::unique_ptr<Person> anna = std::make_unique<Person>(5, "Anna Berg", "AB", 0);
    std::unique_ptr<Person> bo = std::make_unique<Person>(6, "Bo Lind", "BL", 0);
    // Declared before the plan, which is built on its address: members are destroyed in reverse
    // order, so the record outlives the plan.
    PlanID record{1, "June", window, 0, PlanID::UnchangedPeriod()};
    ActualPlan plan{&record};
    CWnd frame;
    TestPlanView view;
    PlanItemRep* annaRep = nullptr;
    PlanItemRep* boRep = nullptr;
};
