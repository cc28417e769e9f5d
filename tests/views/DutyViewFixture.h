#pragma once

#include "../core/ModelFixture.h"
#include "ActivityViewFixture.h"
#include "TempFolder.h"

#include "commands/structure/InstallSchemaCommands.h"
#include "controls/PlanGrid.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/catalogues/VagtType.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "views/behaviours/PlanVagtViewBehaviour.h"
#include "views/behaviours/TemplateVagtViewBehaviour.h"
#include "views/planview/PlanView.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/rows/PlanVagtItemBehaviour.h"
#include "views/rows/TemplateVagtItemBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// A duty view over the child-window host, as the duty plan view and the duty template window build
// it: one column per day, one employee row per resource in list order.
class DutyView : public PlanView<CPlanGridWnd>
{
public:
    ActualPlan* plan = nullptr;
    DutyTemplatePlan* dutyTemplate = nullptr;
    int days = 30;
    std::vector<PlanItemRep*> reps;

    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }
    // The client point x pixels into the cells of the day's column, in the employee's row.
    POINT At(int row, int day, int x = 5);

protected:
    PlanViewBehaviour* CreateViewBehaviour() override;
    void OnPlanAttached() override;
    void InitGrid() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}
    LRESULT OnDestroyMessage(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};

// The rows whose redraw was asked for, with the window that was asked.
using DutyRedraws = activity_view::RedrawLog;

// The open plan of June 2024 with a task of each of two work teams and the employees Anna (first
// competence "Welder") and Bo, and a one-week duty template with the same two employees, each in a
// duty view of its own; settings in a temporary folder.
class DutyViewFixture : public ::testing::Test
{
protected:
    static Time Day(int day, int hour = 0) { return model_fixture::Date(2024, 6, day, hour); }
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    void SetUp() override;
    void TearDown() override;

    template <class TimeT> static Resource* AddEmployee(Plan<TimeT>& plan, Person* person, int id);
    template <class TimeT>
    static PlanItem<Resource, Task, TimeT>* AddDuty(Plan<TimeT>& plan, Resource* resource,
                                                    const Range<TimeT>& period);
    // An activity item on the plan's task row of the given index (0: team, 1: otherTeam).
    PlanItem<Task, Resource, Time>* AddItem(int task, const Range<Time>& period);
    // The bars of duties in the view's row of the resource.
    static int Bars(PlanView<CPlanGridWnd>& view, Resource* resource);

    Range<Time> window{Day(1), Day(30)};
    Qualification welder{1, 1, "Welder", "WE"};
    std::unique_ptr<Person> anna = std::make_unique<Person>(5, "Anna Berg", "AB", 0);
    std::unique_ptr<Person> bo = std::make_unique<Person>(6, "Bo Lind", "BL", 0);
    // Work teams and people outlive the plans, whose tasks and resources count their uses.
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1, 4);
    std::unique_ptr<TaskType> otherTeam = model_fixture::WorkTeam(1, 5);
    VagtType early{
        1, 1, Range<TimeSpan>(TimeSpan(0, 6, 0, 0), TimeSpan(0, 14, 0, 0)), TimeSpan(0, 8, 0, 0), "Early", 0};
    PlanID record{1, "June", window, 0, PlanID::UnchangedPeriod()};
    ActualPlan plan{&record};
    DutyTemplateID templateRecord{7, SimpleString(), 1, window};
    DutyTemplatePlan dutyTemplate{templateRecord};
    Resource* annaPlan = nullptr;
    Resource* boPlan = nullptr;
    Resource* annaTemplate = nullptr;
    Resource* boTemplate = nullptr;
    CWnd frame;
    DutyView view;
    DutyView templateView;
    DutyRedraws redraws;

private:
    static std::unique_ptr<ScopedUserFolders> folders_;
};
