/*
 * Checks how a list of commands runs its children and what it tells the rest of the program.
 * Scripted children write their calls and their destruction into a shared log, so one comparison
 * covers order, refusal and lifetime together. Subscribers write down the selection events that
 * the kinds of list send. The last test passes lists through the undo registry to show which are
 * recorded and when they are deleted.
 */
#include "commands/composite/CommandList.h"
#include "commands/composite/ClearSelectionEvent.h"
#include "commands/composite/CopyCommandList.h"
#include "commands/composite/DeleteCommandList.h"
#include "commands/structure/MarkIndisposibleCommandList.h"
#include "commands/composite/SetSelectionEvent.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

// A result of 0 from Do stands for a refusal, which makes the list drop the child. The log is held
// by reference, and the destructor writes to it too, so the log must outlive every list that holds
// a child.
class Child : public Command
{
public:
    Child(Lines& log, std::string name, int result)
        : Command(0), log_(log), name_(std::move(name)), result_(result)
    {
    }
    ~Child() override { log_.push_back(name_ + "~"); }
    int Do() override
    {
        log_.push_back(name_ + ".do");
        return result_;
    }
    void Undo() override { log_.push_back(name_ + ".undo"); }
    void Redo() override { log_.push_back(name_ + ".redo"); }

private:
    Lines& log_;
    std::string name_;
    int result_;
};

// Puts the event into the same log as the children's calls, which shows where the list's hook
// falls among them.
class Clears : public EventSubscriber
{
public:
    explicit Clears(Lines& log) : log_(log)
    {
        AddEntry(new TypedOnEventEntry<Clears, ClearSelectionEvent>(this, &Clears::On));
    }
    void On(ClearSelectionEvent*) { log_.push_back("cleared"); }

private:
    Lines& log_;
};

TEST(CommandList, ARefusingChildIsDroppedAtOnceAndTheOthersRunInOrderBothWays)
{
    Lines log;
    Clears clears(log);
    {
        MarkIndisposibleCommandList list(0, nullptr);
        // Only the first element names std::pair; the braces after it take their type from it.
        for (auto [name, result] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}})
            list.GetCommands().push_back(std::make_unique<Child>(log, name, result));
        EXPECT_EQ(list.Do(), 1);
        // The refusing child b is destroyed before c runs, not at the end, and the selection is
        // cleared once, after the last child.
        EXPECT_EQ(log, (Lines{"a.do", "b.do", "b~", "c.do", "cleared"}));
        log.clear();
        list.Undo();
        list.Redo();
        // Undo goes backwards through the kept children and Redo forwards. The missing "cleared"
        // shows that this kind of list sends the event from Do alone.
        EXPECT_EQ(log, (Lines{"c.undo", "a.undo", "a.redo", "c.redo"}));
        log.clear();
    }
    EXPECT_EQ(log, (Lines{"a~", "c~"}));
}

TEST(CommandList, AListThatEndsEmptyAnswersNoneButHasRunItsHookAndAnEmptyOneRunsNothing)
{
    Lines log;
    Clears clears(log);
    DeleteCommandList failed(0, nullptr, RECT{0, 0, 1, 1});
    failed.GetCommands().push_back(std::make_unique<Child>(log, "a", 0));
    // The answer 0 reports that no child was kept, yet the hook ran because there was a child to
    // try. The empty list below skips the hook as well.
    EXPECT_EQ(failed.Do(), 0);
    EXPECT_EQ(log, (Lines{"a.do", "a~", "cleared"}));
    log.clear();
    DeleteCommandList empty(0, nullptr, RECT{0, 0, 1, 1});
    EXPECT_EQ(empty.Do(), 0);
    EXPECT_TRUE(log.empty());
}

// The selection events of every view, as text.
class Selections : public EventSubscriber
{
public:
    explicit Selections(Lines& log) : log_(log)
    {
        AddEntry(new TypedOnEventEntry<Selections, ClearSelectionEvent>(this, &Selections::OnClear));
        AddEntry(new TypedOnEventEntry<Selections, SetSelectionEvent>(this, &Selections::OnSet));
    }
    void OnClear(ClearSelectionEvent*) { log_.push_back("clear"); }
    void OnSet(SetSelectionEvent* e)
    {
        const RECT& r = e->GetSelection();
        log_.push_back("set " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                       std::to_string(r.right) + "," + std::to_string(r.bottom));
    }

private:
    Lines& log_;
};

// What each kind of list tells the view after Do, Undo and Redo, and after a Do whose every child
// refused. A copy that made nothing selects nothing; a delete that took nothing still clears.
TEST(CommandList, TheSelectionFollowsEachKindOfListThroughDoUndoAndRedo)
{
    const RECT built{2, 1, 4, 3};
    // The case holds a factory, not a list, because each kind is needed twice: once with a child
    // that accepts and once with children that all refuse.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CommandList>()> make;
        Lines done, undone, redone, allRefused;
    };
    // The four columns after the factory are the events expected after Do, Undo, Redo and a fully
    // refused Do. For the copy, the rectangle 2,1,4,3 moved by 3,2 gives 5,3,7,5; its undo selects
    // the source again.
    const Case cases[] = {
        {"plain", [] { return std::make_unique<CommandList>(0); }, {}, {}, {}, {}},
        {"copy",
         [&built] {
             return std::make_unique<CopyCommandList>(0, nullptr, built, POINT{3, 2});
         },
         {"set 5,3,7,5"},
         {"set 2,1,4,3"},
         {"set 5,3,7,5"},
         {}},
        {"delete",
         [&built] { return std::make_unique<DeleteCommandList>(0, nullptr, built); },
         {"clear"},
         {"set 2,1,4,3"},
         {"clear"},
         {"clear"}},
        {"mark",
         [] { return std::make_unique<MarkIndisposibleCommandList>(0, nullptr); },
         {"clear"},
         {},
         {},
         {"clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both logs are declared ahead of the lists, so children destroyed at the end of the round
        // still have a log to write to.
        Lines children, seen;
        Selections selections(seen);
        auto list = c.make();
        list->GetCommands().push_back(std::make_unique<Child>(children, "a", 1));
        EXPECT_EQ(list->Do(), 1);
        EXPECT_EQ(seen, c.done);
        seen.clear();
        list->Undo();
        EXPECT_EQ(seen, c.undone);
        seen.clear();
        list->Redo();
        EXPECT_EQ(seen, c.redone);
        seen.clear();

        auto refused = c.make();
        refused->GetCommands().push_back(std::make_unique<Child>(children, "x", 0));
        refused->GetCommands().push_back(std::make_unique<Child>(children, "y", 0));
        EXPECT_EQ(refused->Do(), 0);
        EXPECT_EQ(seen, c.allRefused);
    }
}

struct HistoryPlan : UndoClient {
};

// Through the undo history: a list is one step however many children it keeps; a list left
// without children is not recorded and is deleted with them at once.
TEST(CommandList, AListIsOneUndoStepAndAListLeftEmptyIsDeletedUnrecorded)
{
    HistoryPlan plan;
    SetUndoDepth(20);
    Lines log;
    auto* list = new CommandList(PlanKeyOf(&plan));
    for (auto [name, result] : {std::pair{"a", 1}, {"b", 0}, {"c", 0}, {"d", 1}})
        list->GetCommands().push_back(std::make_unique<Child>(log, name, result));
    DoCommand(list);
    EXPECT_EQ(log, (Lines{"a.do", "b.do", "b~", "c.do", "c~", "d.do"}));
    log.clear();
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(log, (Lines{"d.undo", "a.undo"}));
    // One undo reached both kept children and used up the history, so the list counted as a single
    // step.
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Redo(&plan);
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&plan));
    log.clear();

    auto* refused = new CommandList(PlanKeyOf(&plan));
    refused->GetCommands().push_back(std::make_unique<Child>(log, "x", 0));
    // DoCommand takes over the list. As its only child refuses, the list is deleted within this
    // call, so refused must not be used afterwards.
    DoCommand(refused);
    EXPECT_EQ(log, (Lines{"x.do", "x~"}));
    GetUndoRegistry().Undo(&plan);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan)) << "only the first list was recorded";
    log.clear();
    // Dropping the history destroys the recorded list with the children it kept. Only a and d are
    // left to report; b and c went during Do.
    GetUndoRegistry().Clear(&plan);
    SetUndoDepth(0);
    EXPECT_EQ(log, (Lines{"a~", "d~"}));
}
} // namespace
