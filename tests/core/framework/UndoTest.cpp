/*
 * Drives the undo registry with scripted commands and compares one shared text log with the
 * expected calls and deletions. Commands and observers add a line when they are called, and
 * commands also when they are deleted, so ownership is checked together with order. Run hands a
 * new command to DoCommand, which from then on owns it. Taken returns the lines so far and empties
 * the log, so each expectation covers only what happened since the previous one. The fixture
 * starts every test with an empty log and a depth of 20.
 */
#include "core/framework/Command.h"
#include "core/framework/CommandStack.h"
#include "core/framework/CommandSubscriber.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "platform/win/base/WaitCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

class TestPlan : public UndoClient
{
};

// A command whose three answers the test chooses; it logs what is done to it.
class Scripted : public Command
{
public:
    // The default answers describe a command that succeeds, has an effect and can be undone, which
    // is what gets it recorded.
    Scripted(const PlanInstance& plan, std::string name, int doResult = 1, int hasEffect = 1,
             int undoable = 1)
        : Command(PlanKeyOf(&plan)), name_(std::move(name)), do_(doResult), effect_(hasEffect),
          undoable_(undoable)
    {
    }
    ~Scripted() override { Log().push_back(name_ + "~"); }
    int Do() override
    {
        Log().push_back(name_ + ".do");
        return do_;
    }
    void Undo() override { Log().push_back(name_ + ".undo"); }
    void Redo() override { Log().push_back(name_ + ".redo"); }
    int IsUndoable() override { return undoable_; }
    int HasEffect() override { return effect_; }

private:
    std::string name_;
    int do_, effect_, undoable_;
};

// A command that keeps the base answers.
class Plain : public Command
{
public:
    explicit Plain(const PlanInstance& plan) : Command(PlanKeyOf(&plan)) {}
    ~Plain() override { Log().push_back("plain~"); }
    int Do() override { return 1; }
};

class Observer : public CommandSubscriber
{
public:
    explicit Observer(std::string name) : name_(std::move(name)) {}
    void BeforeDo() override { Log().push_back(name_ + ":beforeDo"); }
    void AfterDo() override { Log().push_back(name_ + ":afterDo"); }
    void BeforeUndo() override { Log().push_back(name_ + ":beforeUndo"); }
    void AfterUndo() override { Log().push_back(name_ + ":afterUndo"); }
    void BeforeRedo() override { Log().push_back(name_ + ":beforeRedo"); }
    void AfterRedo() override { Log().push_back(name_ + ":afterRedo"); }

private:
    std::string name_;
};

using Lines = std::vector<std::string>;

class Undo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Commands still held by the previous fixture's plan log their deletion when that plan
        // goes, which is after its TearDown, so leftovers are dropped here.
        Log().clear();
        SetUndoDepth(20);
    }
    void TearDown() override { SetUndoDepth(0); }

    Lines Taken() { return std::exchange(Log(), {}); }
    void Run(const std::string& name, int doResult = 1, int hasEffect = 1, int undoable = 1)
    {
        DoCommand(new Scripted(plan, name, doResult, hasEffect, undoable));
    }
    // Lookup gives null for a plan that is gone, so this may be used only while the fixture's plan
    // lives.
    CommandStack& Stack() { return *GetUndoRegistry().Lookup(&plan); }
    // Records a, b and c and undoes the last two.
    void TwoUndone()
    {
        Run("a");
        Run("b");
        Run("c");
        GetUndoRegistry().Undo(&plan);
        GetUndoRegistry().Undo(&plan);
        // The position now lies behind a, with b and c ahead of it; their lines are thrown away so
        // that the caller starts with an empty log.
        Taken();
    }

    TestPlan plan;
};
} // namespace

// Every case starts with a done and b and c undone. If x fails or has no effect, it is deleted and
// the three old commands stay. If it has an effect but cannot be undone, the whole history goes
// with it. If it is recorded, only the redo tail b and c is dropped, leaving a and x, so the count
// is 2.
TEST_F(Undo, DecisionTable)
{
    struct Case {
        int doResult, hasEffect, undoable;
        Lines log;
        bool canUndo, canRedo;
        std::size_t count;
    } cases[] = {
        {0, 1, 1, {"x.do", "x~"}, true, true, 3},
        {1, 0, 1, {"x.do", "x~"}, true, true, 3},
        {1, 1, 0, {"x.do", "a~", "b~", "c~", "x~"}, false, false, 0},
        {1, 1, 1, {"x.do", "b~", "c~"}, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.doResult << c.hasEffect << c.undoable);
        // The deletions this causes are logged too, but TwoUndone discards them before x runs.
        GetUndoRegistry().Clear(&plan);
        TwoUndone();
        Run("x", c.doResult, c.hasEffect, c.undoable);
        EXPECT_EQ(Taken(), c.log);
        EXPECT_EQ(GetUndoRegistry().CanUndo(&plan), c.canUndo);
        EXPECT_EQ(GetUndoRegistry().CanRedo(&plan), c.canRedo);
        EXPECT_EQ(Stack().Count(), c.count);
    }
    GetUndoRegistry().Clear(&plan);
    Taken();
    // With the base answers a successful command is deleted after Do and leaves no history.
    DoCommand(new Plain(plan));
    EXPECT_EQ(Taken(), Lines{"plain~"});
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
}

TEST_F(Undo, UndoAndRedoWalkThePosition)
{
    Run("a");
    Run("b");
    Taken();
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    // Nothing is left behind the position, so this call adds no line; the third redo below
    // likewise finds nothing ahead.
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Redo(&plan);
    GetUndoRegistry().Redo(&plan);
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Taken(), (Lines{"b.undo", "a.undo", "a.redo", "b.redo"}));
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_FALSE(GetUndoRegistry().CanRedo(&plan));
}

TEST_F(Undo, DepthDropsTheOldest)
{
    // With room for three, recording D pushes out A, the oldest.
    SetUndoDepth(3);
    for (const char* name : {"A", "B", "C", "D"})
        Run(name);
    EXPECT_EQ(Taken(), (Lines{"A.do", "B.do", "C.do", "D.do", "A~"}));
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    // Only B is behind the position here. E replaces the undone C and D, so the history is B and
    // E, and the last of the three undos below finds nothing.
    Run("E");
    EXPECT_EQ(Taken(), (Lines{"D.undo", "C.undo", "E.do", "C~", "D~"}));
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Taken(), (Lines{"E.undo", "B.undo"}));
}

TEST_F(Undo, LoweringTheDepthTrimsBehindThePosition)
{
    SetUndoDepth(5);
    for (const char* name : {"1", "2", "3", "4", "5"})
        Run(name);
    Taken();
    SetUndoDepth(2);
    EXPECT_EQ(Taken(), (Lines{"1~", "2~", "3~"}));
    EXPECT_EQ(Stack().Count(), 2u);

    GetUndoRegistry().Clear(&plan);
    SetUndoDepth(5);
    for (const char* name : {"1", "2", "3", "4", "5"})
        Run(name);
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    Taken();
    // Only commands behind the position count against the depth. Those are 1, 2 and 3, so just 1
    // is deleted, while 4 and 5 stay ahead. Redoing them does not trim again, which is why four
    // undos succeed below at a depth of 2.
    SetUndoDepth(2);
    EXPECT_EQ(Taken(), Lines{"1~"});
    GetUndoRegistry().Redo(&plan);
    GetUndoRegistry().Redo(&plan);
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Taken(), (Lines{"4.redo", "5.redo", "5.undo", "4.undo", "3.undo", "2.undo"}));
}

TEST_F(Undo, DepthZeroKeepsNothingButTheRedoTail)
{
    Run("a");
    Run("b");
    GetUndoRegistry().Undo(&plan);
    Taken();
    // The done command a exceeds the depth and goes, but the undone b can still be redone.
    SetUndoDepth(0);
    EXPECT_EQ(Taken(), Lines{"a~"});
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_TRUE(GetUndoRegistry().CanRedo(&plan));
    // Recording c first drops the tail b; then c itself exceeds the depth of zero and is deleted,
    // in that order.
    Run("c");
    EXPECT_EQ(Taken(), (Lines{"c.do", "b~", "c~"}));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_FALSE(GetUndoRegistry().CanRedo(&plan));
}

TEST_F(Undo, ObserversAreToldInTheirOrders)
{
    // X subscribes first. Do and redo are announced last to first and reported first to last; undo
    // goes the other way round in both.
    Observer x("X"), y("Y");
    Run("a");
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Taken(), (Lines{"Y:beforeDo", "X:beforeDo", "a.do", "X:afterDo", "Y:afterDo", "X:beforeUndo",
                              "Y:beforeUndo", "a.undo", "Y:afterUndo", "X:afterUndo", "Y:beforeRedo",
                              "X:beforeRedo", "a.redo", "X:afterRedo", "Y:afterRedo"}));
    // With an empty history, undo and redo do not notify the observers at all.
    GetUndoRegistry().Clear(&plan);
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Taken(), Lines{"a~"});
    // A failing command is still announced.
    Run("f", 0);
    EXPECT_EQ(Taken(), (Lines{"Y:beforeDo", "X:beforeDo", "f.do", "f~", "X:afterDo", "Y:afterDo"}));
}

TEST_F(Undo, AnObserverLeavingDuringANotification)
{
    auto x = std::make_unique<Observer>("X");
    struct Leaver : CommandSubscriber {
        std::unique_ptr<Observer>* other;
        // Deletes X in the middle of the walk over the subscribers. X has been told already, and
        // Z, which comes later, must not be skipped. On the second run the pointer is empty and
        // the reset does nothing.
        void AfterDo() override { other->reset(); }
    } leaver;
    leaver.other = &x;
    Observer z("Z");
    Run("a");
    // Before-do runs last to first; after-do first to last, and X is gone by then.
    EXPECT_EQ(Taken(), (Lines{"Z:beforeDo", "X:beforeDo", "a.do", "X:afterDo", "Z:afterDo"}));
    Run("b");
    EXPECT_EQ(Taken(), (Lines{"Z:beforeDo", "b.do", "Z:afterDo"}));
}

TEST_F(Undo, WaitCursorAroundEveryStep)
{
    // Static because the lambdas capture nothing; statics keep their values, so they are set to
    // zero before use.
    static int shown, hidden;
    shown = hidden = 0;
    CWaitCursor::InstallHooks([] { ++shown; }, [] { ++hidden; }, nullptr);
    Run("a");
    GetUndoRegistry().Undo(&plan);
    GetUndoRegistry().Redo(&plan);
    // There is nothing left to redo, so no cursor is shown: do, undo and redo make three.
    GetUndoRegistry().Redo(&plan);
    CWaitCursor::InstallHooks(nullptr, nullptr, nullptr);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(hidden, 3);
}

TEST_F(Undo, ACommandOfAPlanWithoutHistoryRunsAndIsDeleted)
{
    auto gone = std::make_unique<TestPlan>();
    // The address serves only as a key once the plan is gone; it is not dereferenced here.
    const PlanInstance* key = gone.get();
    gone.reset();
    EXPECT_EQ(GetUndoRegistry().Lookup(key), nullptr);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(key));
    GetUndoRegistry().Undo(key);
    DoCommand(new Scripted(plan, "n", 1));
    Taken();
    struct NoPlan : Command {
        // Key 0 belongs to no plan, so the command is run and deleted although it claims an effect
        // and can be undone.
        NoPlan() : Command(0) {}
        ~NoPlan() override { Log().push_back("none~"); }
        int Do() override
        {
            Log().push_back("none.do");
            return 1;
        }
        int IsUndoable() override { return 1; }
        int HasEffect() override { return 1; }
    };
    DoCommand(new NoPlan);
    EXPECT_EQ(Taken(), (Lines{"none.do", "none~"}));
    // A null command is ignored, and the earlier n can still be undone.
    DoCommand(nullptr);
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&plan));
}

TEST_F(Undo, EachPlanHasItsOwnHistory)
{
    auto other = std::make_unique<TestPlan>();
    Run("a");
    DoCommand(new Scripted(*other, "o1"));
    DoCommand(new Scripted(*other, "o2"));
    Taken();
    GetUndoRegistry().Undo(other.get());
    EXPECT_EQ(Taken(), Lines{"o2.undo"});
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&plan));
    // Each plan has a single done command, a and o1, and the undone o2 does not count, so a depth
    // of 1 deletes nothing.
    SetUndoDepth(1);
    EXPECT_EQ(Taken(), Lines{});
    ClearUndoHistory(plan);
    EXPECT_EQ(Taken(), Lines{"a~"});
    // Destroying a plan deletes its history, the undone o2 included.
    other.reset();
    EXPECT_EQ(Taken(), (Lines{"o1~", "o2~"}));
}
