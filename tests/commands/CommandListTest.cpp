/*
 * Checks how a command list runs its children. The children and the event subscriber write to one
 * shared log, so a single comparison proves the order of runs, undos, redos, destructions and the
 * ClearSelectionEvent. The log has to be declared before the lists, because children still write
 * to it while they are destroyed.
 */
#include "commands/CommandList.h"
#include "commands/ClearSelectionEvent.h"
#include "commands/DeleteCommandList.h"
#include "commands/MarkIndisposibleCommandList.h"
#include "core/EventSubscriber.h"
#include "core/TypedOnEventEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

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
        for (auto [name, result] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}})
            list.GetCommands().push_back(std::make_unique<Child>(log, name, result));
        EXPECT_EQ(list.Do(), 1);
        // "b" answers 0 and its destructor line stands before "c.do": the list frees a refusing
        // child before it runs the next one. The event follows the last child.
        EXPECT_EQ(log, (Lines{"a.do", "b.do", "b~", "c.do", "cleared"}));
        log.clear();
        list.Undo();
        list.Redo();
        // Only the children that were kept take part, and neither direction publishes the event
        // again.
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
    EXPECT_EQ(failed.Do(), 0);
    // The event comes although no child is left; the list without children below publishes none.
    EXPECT_EQ(log, (Lines{"a.do", "a~", "cleared"}));
    log.clear();
    DeleteCommandList empty(0, nullptr, RECT{0, 0, 1, 1});
    EXPECT_EQ(empty.Do(), 0);
    EXPECT_TRUE(log.empty());
}
} // namespace
