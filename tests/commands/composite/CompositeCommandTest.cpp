#include "commands/composite/CompositeCommand.h"
#include "commands/composite/CommandHooks.h"
#include "commands/projects/PlanProjectChangedEvent.h"
#include "commands/projects/PostProjectMovedEvent.h"
#include "commands/projects/PreProjectMovedEvent.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "commands/projects/TemplateProjectChangedEvent.h"
#include "core/framework/CommandStack.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

Lines& Log()
{
    static Lines log;
    return log;
}

Lines Taken()
{
    return std::exchange(Log(), {});
}

class Child : public Command
{
public:
    Child(std::string name, int result = 1) : Command(0), name_(std::move(name)), result_(result) {}
    ~Child() override { Log().push_back(name_ + "~"); }
    int Do() override
    {
        Log().push_back(name_ + ".do");
        return result_;
    }
    void Undo() override { Log().push_back(name_ + ".undo"); }
    void Redo() override { Log().push_back(name_ + ".redo"); }

private:
    std::string name_;
    int result_;
};

class Hooked : public CompositeCommand
{
public:
    explicit Hooked(PlanKey key = 0) : CompositeCommand(key) {}
    void BeforeHook() override { Log().push_back("before"); }
    void AfterHook() override { Log().push_back("after"); }
};

class TestPlan : public UndoClient
{
};
} // namespace

TEST(CompositeCommand, BaseCommandAnswersZero)
{
    Child plain("c");
    EXPECT_EQ(plain.IsUndoable(), 0);
    EXPECT_EQ(plain.HasEffect(), 0);
    EXPECT_EQ(plain.GetPlanKey(), 0);
    EXPECT_EQ(plain.GetContext(), nullptr);
    Taken();
}

TEST(CompositeCommand, ChildrenRunInOrderBetweenTheHooks)
{
    Taken();
    {
        Hooked composite;
        composite.Add(new Child("a"));
        composite.Add(new Child("b", 0));
        composite.Add(new Child("c"));
        EXPECT_EQ(composite.IsUndoable(), 1);
        EXPECT_EQ(composite.Do(), 2);
        EXPECT_EQ(composite.HasEffect(), 1);
        composite.Undo();
        composite.Redo();
        EXPECT_EQ(Taken(), (Lines{"before", "a.do", "b.do", "c.do", "after", "before", "c.undo", "b.undo",
                                  "a.undo", "after", "before", "a.redo", "b.redo", "c.redo", "after"}));
    }
    EXPECT_EQ(Taken(), (Lines{"a~", "b~", "c~"}));
}

TEST(CompositeCommand, NothingDoneSkipsTheAfterHook)
{
    Taken();
    Hooked empty;
    EXPECT_EQ(empty.Do(), 0);
    EXPECT_EQ(empty.HasEffect(), 0);
    Hooked failing;
    failing.Add(new Child("x", 0));
    EXPECT_EQ(failing.Do(), 0);
    EXPECT_EQ(Taken(), (Lines{"before", "before", "x.do"}));
}

TEST(CompositeCommand, HasEffectOnlyWhenAChildTookEffect)
{
    struct Case {
        std::vector<int> results;
        int done;
    };
    for (const Case& c : {Case{{}, 0}, Case{{0}, 0}, Case{{0, 0}, 0}, Case{{0, 1}, 1}, Case{{1, 1}, 2}}) {
        Hooked composite;
        for (int result : c.results)
            composite.Add(new Child("c", result));
        EXPECT_EQ(composite.Do(), c.done);
        EXPECT_EQ(composite.HasEffect(), c.done > 0 ? 1 : 0) << c.results.size() << " children, " << c.done;
    }
    Taken();
}

TEST(CompositeCommand, ThroughDoCommand)
{
    TestPlan plan;
    SetUndoDepth(20);
    Taken();
    DoCommand(new Hooked(PlanKeyOf(&plan)));
    EXPECT_EQ(Taken(), (Lines{"before"}));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));

    auto* failing = new Hooked(PlanKeyOf(&plan));
    failing->Add(new Child("x", 0));
    DoCommand(failing);
    EXPECT_EQ(Taken(), (Lines{"before", "x.do", "x~"}));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));

    auto* working = new Hooked(PlanKeyOf(&plan));
    working->Add(new Child("a"));
    DoCommand(working);
    EXPECT_EQ(Taken(), (Lines{"before", "a.do", "after"}));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Taken(), (Lines{"before", "a.undo", "after"}));
    SetUndoDepth(0);
    EXPECT_EQ(Taken(), Lines{});
    GetUndoRegistry().Clear(&plan);
    EXPECT_EQ(Taken(), Lines{"a~"});
}

TEST(CompositeCommand, EmptyAspectDoesNothing)
{
    EmptyCommandAspect aspect;
    aspect.Before();
    aspect.After();
    SUCCEED();
}

namespace
{
// Plays an activity view: writes its picture's rectangle into the area before the change and
// keeps what the events carried.
class ViewBehaviour : public EventSubscriber
{
public:
    ViewBehaviour()
    {
        AddEntry(new TypedOnEventEntry<ViewBehaviour, PreProjectMovedEvent>(this, &ViewBehaviour::OnPre));
        AddEntry(new TypedOnEventEntry<ViewBehaviour, PlanProjectChangedEvent>(this, &ViewBehaviour::OnPlan));
        AddEntry(new TypedOnEventEntry<ViewBehaviour, TemplateProjectChangedEvent>(
            this, &ViewBehaviour::OnTemplate));
        AddEntry(new TypedOnEventEntry<ViewBehaviour, PostProjectMovedEvent>(this, &ViewBehaviour::OnPost));
    }
    void OnPre(PreProjectMovedEvent* e)
    {
        Log().push_back("pre");
        contexts.push_back(e->GetContext());
        *e->GetArea() = picture;
    }
    void OnPlan(PlanProjectChangedEvent* e)
    {
        Log().push_back("plan");
        planProjects.push_back(e->GetProject());
    }
    void OnTemplate(TemplateProjectChangedEvent* e)
    {
        Log().push_back("template");
        templateProjects.push_back(e->GetProject());
    }
    void OnPost(PostProjectMovedEvent* e)
    {
        Log().push_back("post");
        contexts.push_back(e->GetContext());
        areas.push_back(e->GetArea());
    }

    RECT picture{1, 2, 3, 4};
    std::vector<Project<Time>*> planProjects;
    std::vector<Project<TimeSpan>*> templateProjects;
    std::vector<RECT> areas;
    std::vector<PlanKey> contexts;
};
} // namespace

TEST(ProjectCompositeCommand, PlanSideFramesEveryStepWithItsEvents)
{
    ViewBehaviour view;
    auto* project = reinterpret_cast<Project<Time>*>(0x100);
    ProjectCompositeCommand<Time> command(project, 0x300);
    command.Add(new Child("move"));
    Taken();
    EXPECT_EQ(command.Do(), 1);
    view.picture = RECT{5, 6, 7, 8};
    command.Undo();
    view.picture = RECT{9, 10, 11, 12};
    command.Redo();
    EXPECT_EQ(Taken(), (Lines{"pre", "move.do", "plan", "post", "pre", "move.undo", "plan", "post", "pre",
                              "move.redo", "plan", "post"}));
    EXPECT_EQ(view.planProjects, (std::vector<Project<Time>*>(3, project)));
    EXPECT_TRUE(view.templateProjects.empty());
    ASSERT_EQ(view.areas.size(), 3u);
    // Each event carried a copy of the area at its time.
    EXPECT_EQ(view.areas[0].left, 1);
    EXPECT_EQ(view.areas[1].left, 5);
    EXPECT_EQ(view.areas[2].bottom, 12);
    EXPECT_EQ(command.GetArea().left, 9);
    // Both events name the plan of the command, so only that plan's views answer them.
    EXPECT_EQ(view.contexts, (std::vector<PlanKey>(6, 0x300)));
}

TEST(ProjectCompositeCommand, TemplateSideAnnouncesTheTemplateProject)
{
    ViewBehaviour view;
    auto* project = reinterpret_cast<Project<TimeSpan>*>(0x200);
    ProjectCompositeCommand<TimeSpan> command(project, 0);
    command.Add(new Child("resize"));
    Taken();
    command.Do();
    EXPECT_EQ(Taken(), (Lines{"pre", "resize.do", "template", "post"}));
    EXPECT_EQ(view.templateProjects, (std::vector<Project<TimeSpan>*>{project}));
    EXPECT_TRUE(view.planProjects.empty());
}

TEST(ProjectCompositeCommand, AllChildrenFailingAnnouncesOnlyTheStart)
{
    ViewBehaviour view;
    ProjectCompositeCommand<Time> command(nullptr, 0);
    command.Add(new Child("x", 0));
    Taken();
    EXPECT_EQ(command.Do(), 0);
    EXPECT_EQ(Taken(), (Lines{"pre", "x.do"}));
    ProjectCompositeCommand<Time> quiet(nullptr, 0);
    EXPECT_EQ(quiet.GetArea().right, 0);
}
