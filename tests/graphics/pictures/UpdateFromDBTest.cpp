#include "../PlanPaneFixture.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/DBObjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/ReportChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/SQLBroker.h"
#include "db/projects/MaterialStorage.h"
#include "graphics/Decorator.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/broker/Connection.h"
#include "views/planview/RedrawItemEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace plan_pane;

// What the views are told about changed activities, in order.
class ChangeLog : public EventSubscriber
{
public:
    ChangeLog()
    {
        AddEntry(new TypedOnEventEntry<ChangeLog, ReportChangedEvent>(this, &ChangeLog::OnReport));
        AddEntry(
            new TypedOnEventEntry<ChangeLog, PlanProjectActivityChangedEvent>(this, &ChangeLog::OnChanged));
        AddEntry(new TypedOnEventEntry<ChangeLog, RedrawItemEvent>(this, &ChangeLog::OnRedraw));
    }
    void OnReport(ReportChangedEvent* event) { Add("report", event->GetActivity()); }
    void OnChanged(PlanProjectActivityChangedEvent* event) { Add("changed", event->GetActivity()); }
    void OnRedraw(RedrawItemEvent* event)
    {
        seen.push_back("redraw " + std::to_string(event->GetRowKey()));
        views.push_back(event->GetView());
    }
    void Add(const char* what, ProjectActivity<Time>* activity)
    {
        seen.push_back(std::string(what) + " " + std::to_string(activity->GetId()));
    }

    std::vector<std::string> seen;
    std::vector<CWnd*> views;
};

class UpdateFromDBTest : public PlanPaneTest
{
protected:
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
    }
    void TearDown() override
    {
        DeleteActivityMaterials(ActivityId);
        GetODBCConnection()->Close();
        PlanPaneTest::TearDown();
    }

    static constexpr int ActivityId = 4711;
};

// An outside change of a stored activity reaches the bar that shows it: the activity's materials
// are read again into its status, and the views hear of it once; another id changes nothing.
TEST_F(UpdateFromDBTest, TheBarOfTheChangedActivityReloadsItsMaterialStatus)
{
    auto* project = new Project<Time>(&model.plan, &model.plan.projects);
    model.plan.projects.Append(project);
    auto* activity =
        new ProjectActivity<Time>(project, ActivityId, "Walls", "", Time(), Time(), 0, Time(), 0);
    project->AddActivity(activity);
    model.AddItem(1, Days(2, 3))->SetProjectActivity(activity);
    Show(false);
    // As the open plan's rows have it: the activity's bar on the row of its item.
    // Two bars of the activity in the picture: the first met refreshes it, once.
    for (int bar = 0; bar < 2; ++bar)
        static_cast<Decorator*>(pane->reps[1]->GetPicture())
            ->GetInner()
            ->AddChild(new PlanProjectGraphic(activity));

    ChangeLog log;
    PublishEvent(new DBObjectChangedEvent(ActivityId));
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 0) << "nothing stored yet";
    log.seen.clear();
    log.views.clear();

    {
        SQLBroker broker;
        broker.Execute(
            "INSERT INTO PlanProjectActivityMaterial (id, projectActivity, state, delivery, offset, "
            "deliveryTimeSpan) VALUES (9001, 4711, 2, '2024-03-01 00:00:00', 0, 0)");
    }
    PublishEvent(new DBObjectChangedEvent(ActivityId + 1));
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 0);

    // A material editor's answer that waits for the next save survives the reload.
    auto pending = std::make_unique<MaterialRecord>();
    pending->title = SimpleString("Pending");
    activity->MaterialsRef().push_back(std::move(pending));
    PublishEvent(new DBObjectChangedEvent(ActivityId));
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 1) << "from the stored row";
    ASSERT_EQ(activity->MaterialsRef().size(), 1u) << "the stored rows are not kept, the pending one is";
    EXPECT_STREQ(activity->MaterialsRef()[0]->title.Chars(), "Pending");
    const std::string row = std::to_string(pane->reps[1]->GetRow());
    EXPECT_EQ(log.seen, (std::vector<std::string>{"report 4711", "changed 4711", "redraw " + row}));
    EXPECT_EQ(log.views, std::vector<CWnd*>{pane.get()});
}
} // namespace
