/*
 * Exercises a tree of graphics and the registry of delete actions, using stub classes that write
 * what happens to them into a shared string log. The tests build a small tree under a root box on
 * the stack, call one operation, and compare the log, the child order or the returned pointer.
 * Entries appear in call order, so a single comparison checks both what ran and when. The log
 * belongs to the fixture and therefore outlives the root boxes, whose destructors still write to
 * it.
 */
#include "graphics/Decorator.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/selection/OnDeleteAction.h"
#include "graphics/selection/OnDeleteActionRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A named rectangle that logs its destruction and the visits it receives.
class Box : public RectangleGraphic
{
public:
    Box(std::string name, RECT rect, std::vector<std::string>* log) : name_(std::move(name)), log_(log)
    {
        SetRect(rect);
    }
    ~Box() override { log_->push_back("~" + name_); }
    int Accept(Visitor*) override
    {
        // Logged before the answer is decided, so the box that stops a walk is itself the last
        // entry.
        log_->push_back(name_);
        return name_ == stopAt ? 1 : 0;
    }
    // No cursor of its own, so that the question travels on to the container.
    int GetCursorId(POINT) override { return 0; }
    const std::string& Name() const { return name_; }
    // Accept answers 1 only if this equals the box's own name; a test sets it to choose where a
    // walk ends.
    std::string stopAt;

private:
    std::string name_;
    std::vector<std::string>* log_;
};

std::vector<Graphic*> Children(Graphic& g)
{
    return g.GetChildren();
}

class GraphicTest : public ::testing::Test
{
protected:
    Box* Add(Graphic& parent, const std::string& name, RECT rect = RECT{0, 0, 10, 10})
    {
        auto* box = new Box(name, rect, &log);
        parent.AddChild(box);
        return box;
    }
    std::vector<std::string> log;
    Visitor visitor;
};

TEST_F(GraphicTest, AcceptAllWalksPreOrderAndStopsAtTheFirstAnswer)
{
    Box root("root", RECT{}, &log);
    Box* a = Add(root, "a");
    Add(*a, "a1");
    Box* b = Add(root, "b");
    Add(root, "c");
    b->stopAt = "b";
    // Root, a and a1 answer 0 and b answers 1, which AcceptAll returns; c is never visited and so
    // is missing from the log.
    EXPECT_EQ(1, root.AcceptAll(&visitor));
    EXPECT_EQ((std::vector<std::string>{"root", "a", "a1", "b"}), log);
}

TEST_F(GraphicTest, TheLaterOfTwoOverlappingChildrenIsHitAndAChildOutsideItsParentStillIs)
{
    Box root("root", RECT{0, 0, 5, 5}, &log);
    Box* under = Add(root, "under");
    Box* over = Add(root, "over");
    Box* outside = Add(*under, "outside", RECT{50, 50, 60, 60});
    // (2,2) lies inside root, under and over alike, and the child added last wins. (55,55) lies
    // only in outside, beyond the bounds of both its ancestors.
    EXPECT_EQ(over, root.FindAt(POINT{2, 2}));
    EXPECT_EQ(outside, root.FindAt(POINT{55, 55}));
    EXPECT_EQ(nullptr, root.FindAt(POINT{30, 30}));
}

TEST_F(GraphicTest, WrappingAndUnwrappingPutTheGraphicLastAndKeepItAlive)
{
    Box root("root", RECT{}, &log);
    Box* first = Add(root, "first");
    Box* second = Add(root, "second");
    // The decorator takes first out of root's list and is itself appended, which turns {first,
    // second} into {second, frame}.
    auto* frame = new Decorator(first);
    EXPECT_EQ((std::vector<Graphic*>{second, frame}), Children(root));
    EXPECT_EQ(frame, first->GetParent());
    EXPECT_EQ(&root, first->GetParentContainer());
    EXPECT_EQ(first, root.FindAt(POINT{1, 1})) << "a plain decorator is never hit itself";
    // Unwrap must come before the delete: it hands first back to root, at the end of the list, so
    // that deleting the frame leaves first alive.
    frame->Unwrap();
    delete frame;
    EXPECT_EQ((std::vector<Graphic*>{second, first}), Children(root));
    EXPECT_EQ(&root, first->GetParent());
    EXPECT_TRUE(log.empty());
}

TEST_F(GraphicTest, DeletingTheInnerGraphicDeletesItsDecoratorWithIt)
{
    Box root("root", RECT{}, &log);
    Box* bar = Add(root, "bar");
    new Decorator(bar);
    bar->Delete();
    EXPECT_TRUE(Children(root).empty());
    // Only boxes log their destruction, so the decorator's removal shows in root's empty child
    // list instead.
    EXPECT_EQ((std::vector<std::string>{"~bar"}), log);
}

TEST_F(GraphicTest, APressBubblesPastDecoratorsToTheContainer)
{
    struct Starter : Box {
        using Box::Box;
        Scenario* OnButtonDown(UINT, POINT, IPlanView*, ScenarioActivated*) override
        {
            // The box's own address serves as a recognisable token; the test only compares the
            // pointer and never uses it as a scenario.
            return reinterpret_cast<Scenario*>(this);
        }
        int GetCursorId(POINT) override { return 211; }
    };
    Starter root("root", RECT{}, &log);
    Box* bar = Add(root, "bar");
    new Decorator(bar);
    EXPECT_EQ(reinterpret_cast<Scenario*>(&root), GraphicBubbleButtonDown(bar, 0, POINT{}, nullptr, nullptr));
    EXPECT_EQ(211, GraphicBubbleCursorId(bar, POINT{}));
}

class Action : public OnDeleteAction
{
public:
    explicit Action(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void Run() override { log_->push_back(name_); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST_F(GraphicTest, TheDeleteKeyRunsTheCurrentActionThenFallsBackOnce)
{
    OnDeleteActionRegistry& registry = OnDeleteActionRegistry::Instance();
    {
        Action single(&log, "single");
        Action multi(&log, "multi");
        registry.Push(&single);
        registry.Push(&multi);
        registry.Fire();
        EXPECT_EQ(&single, registry.GetCurrent());
        // The first Fire ran multi, the last one pushed; this one runs single, and the third finds
        // nothing left, so the log holds two entries.
        registry.Fire();
        registry.Fire();
        EXPECT_EQ((std::vector<std::string>{"multi", "single"}), log);
        // Pushed again so that an action is still registered when the block ends and its
        // destructor has something to withdraw.
        registry.Push(&single);
    }
    EXPECT_EQ(nullptr, registry.GetCurrent()) << "an action leaves the registry when it goes";
}
} // namespace
