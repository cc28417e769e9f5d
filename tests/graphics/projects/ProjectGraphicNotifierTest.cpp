/*
 * Publishes plan, project and row events on the event bus and checks what the notifier makes of
 * them: which bars it marks for refresh and which redraw events it publishes in turn. The bars are
 * clients that answer the notifier by comparing pointers and count their marks, while a subscriber
 * logs the redraw events. Results are read straight after PublishEvent, so the tests count on the
 * whole chain running inside that call. The notifier server is shared, so a bar that outlived its
 * case would take part in the next one.
 */
#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "commands/projects/PlanProjectChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/events/ProjectPlanChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "graphics/pictures/PlanProjectsChangedEvent.h"
#include "graphics/pictures/PlanRowChangedEvent.h"
#include "graphics/projects/ProjectActivityAttribEvent.h"
#include "graphics/projects/ProjectActivityTextEvent.h"
#include "graphics/projects/ProjectGraphicNotifierClient.h"
#include "graphics/projects/ProjectGraphicNotifierServer.h"
#include "graphics/pictures/TaskRowChangedEvent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Stand-ins for model objects that the notifier only compares.
template <class T> T* Fake(int n)
{
    // The result is an address to compare and must not be dereferenced: n = 2 gives 0x2000.
    // Different numbers give different pointers, and n must not be 0, which would give null.
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(0x1000 * n));
}

class Client : public ProjectGraphicNotifierClient
{
public:
    Client(Task* task, Project<Time>* project, ProjectActivity<Time>* activity)
        : task_(task), project_(project), activity_(activity)
    {
    }
    Task* GetRowTask() override { return task_; }
    bool BelongsToProject(Project<Time>* project) override { return project == project_; }
    // Compares by identity, so a bar built with a null activity matches none of the fake ones.
    bool ShowsActivity(ProjectActivity<Time>* activity) override { return activity == activity_; }
    // Counts rather than sets a flag, so that a bar marked twice for one event is noticed.
    void MarkForRefresh() override { ++marks; }
    int marks = 0;

private:
    Task* task_;
    Project<Time>* project_;
    ProjectActivity<Time>* activity_;
};

// Writes down what the notifier publishes, as "attrib", "text", "projects" or "row".
class Log : public EventSubscriber
{
public:
    Log()
    {
        AddEntry(new TypedOnEventEntry<Log, ProjectActivityAttribEvent>(this, &Log::Attrib));
        AddEntry(new TypedOnEventEntry<Log, ProjectActivityTextEvent>(this, &Log::Text));
        AddEntry(new TypedOnEventEntry<Log, PlanProjectsChangedEvent>(this, &Log::Projects));
        AddEntry(new TypedOnEventEntry<Log, PlanRowChangedEvent>(this, &Log::Row));
    }
    std::vector<std::string> seen;
    std::vector<Task*> tasks;

private:
    void Attrib(ProjectActivityAttribEvent*) { seen.push_back("attrib"); }
    void Text(ProjectActivityTextEvent* e)
    {
        seen.push_back("text");
        tasks.push_back(e->GetTask());
    }
    void Projects(PlanProjectsChangedEvent*) { seen.push_back("projects"); }
    void Row(PlanRowChangedEvent* e)
    {
        seen.push_back("row");
        tasks.push_back(e->GetTask());
    }
};
} // namespace

TEST(ProjectGraphicNotifierTest, EventsMarkTheBarsConcernedAndPublishOneRedrawEach)
{
    Task* taskA = Fake<Task>(1);
    Task* taskB = Fake<Task>(2);
    ProjectList<Time> projects(nullptr);
    Project<Time> houseProject(nullptr, &projects);
    Project<Time> barnProject(nullptr, &projects);
    Project<Time> otherProject(nullptr, &projects);
    Project<Time>* house = &houseProject;
    Project<Time>* barn = &barnProject;
    ProjectActivity<Time>* walls = Fake<ProjectActivity<Time>>(5);
    ProjectActivity<Time>* roof = Fake<ProjectActivity<Time>>(6);
    ProjectActivity<Time>* shed = Fake<ProjectActivity<Time>>(7);
    ProjectActivity<Time>* unshown = Fake<ProjectActivity<Time>>(8);
    // The event member is a factory that runs only when the loop publishes, so each case gets its
    // own event object. The marks are the expected counts in the order the bars are built, and
    // their number also decides whether the fourth bar exists.
    struct Case {
        const char* name;
        std::function<Event*()> event;
        std::vector<int> marks;
        std::vector<std::string> seen;
    };
    // Only the second bar shows roof, hence 0, 1, 0. The third and fourth bars lie on taskB, hence
    // 0, 0, 1, 1, yet one row event is enough for both. A row event goes out even for a task
    // without bars, while an activity or project without bars publishes nothing.
    const Case cases[] = {
        {"activity", [&] { return new PlanProjectActivityChangedEvent(roof); }, {0, 1, 0}, {"attrib"}},
        {"activity without a bar",
         [&] { return new PlanProjectActivityChangedEvent(unshown); },
         {0, 0, 0},
         {}},
        {"plan item of no activity", [&] { return new PlanAddTaskEvent(taskA, nullptr); }, {0, 0, 0}, {}},
        // Three bars of the project, two of them on one task: one text event per task.
        {"project", [&] { return new PlanProjectChangedEvent(house); }, {1, 1, 1}, {"text", "text"}},
        {"project without bars", [&] { return new PlanProjectChangedEvent(&otherProject); }, {0, 0, 0}, {}},
        {"every bar", [&] { return new ProjectPlanChangedEvent; }, {1, 1, 1, 1}, {"projects"}},
        {"row", [&] { return new TaskRowChangedEvent(taskB); }, {0, 0, 1, 1}, {"row"}},
        {"row without bars", [&] { return new TaskRowChangedEvent(Fake<Task>(10)); }, {0, 0, 0, 0}, {"row"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Client>> bars;
        bars.push_back(std::make_unique<Client>(taskA, house, walls));
        bars.push_back(std::make_unique<Client>(taskA, house, roof));
        bars.push_back(std::make_unique<Client>(taskB, house, shed));
        if (c.marks.size() > 3) bars.push_back(std::make_unique<Client>(taskB, barn, nullptr));
        // Subscribed before the publish and built anew for each case, so seen starts empty.
        Log log;
        PublishEvent(c.event());
        for (std::size_t i = 0; i < bars.size(); ++i)
            EXPECT_EQ(bars[i]->marks, c.marks[i]) << "bar " << i;
        EXPECT_EQ(log.seen, c.seen);
    }
    // Each pass of the loop destroys its own bars, so a client still listed here would be a
    // dangling pointer for the next event.
    EXPECT_TRUE(GetProjectGraphicNotifierServer().GetClients().empty()) << "the bars left with their end";
}

TEST(ProjectGraphicNotifierTest, AnActivityIsMarkedOnceAndLeavesWithItsBar)
{
    ProjectActivity<Time>* walls = Fake<ProjectActivity<Time>>(5);
    // Built before second so that the walk meets it first, and held by pointer so that it can end
    // while second lives on.
    auto first = std::make_unique<Client>(nullptr, nullptr, walls);
    Client second(nullptr, nullptr, walls);
    PublishEvent(new PlanProjectActivityChangedEvent(walls));
    EXPECT_EQ(first->marks, 1);
    EXPECT_EQ(second.marks, 0) << "the walk stops at the first bar of the activity";
    first.reset();
    PublishEvent(new PlanProjectActivityChangedEvent(walls));
    EXPECT_EQ(second.marks, 1);
}
