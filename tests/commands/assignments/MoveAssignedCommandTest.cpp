/*
 * Checks that a command grouping several child moves passes each call on to them in the order they
 * were added, and derives its answer from their results. Scripted children write their calls into
 * a shared log, so whole call sequences are compared without building a plan.
 */
#include "commands/assignments/MoveAssignedCommand.h"
#include "core/framework/ModelForward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;
using MoveCommand = MoveAssignedCommand<Task, Resource, Time>;

// Each call appends a line to a log the child does not own. The log must outlive the child,
// because the destructor writes to it too.
class Move : public Command
{
public:
    Move(std::string name, Log* log, int result = 1)
        : Command(0), name_(std::move(name)), log_(log), result_(result)
    {
    }
    ~Move() override { log_->push_back(name_ + "~"); }
    int Do() override
    {
        log_->push_back(name_ + ".do");
        return result_;
    }
    void Undo() override { log_->push_back(name_ + ".undo"); }
    void Redo() override { log_->push_back(name_ + ".redo"); }

private:
    std::string name_;
    Log* log_;
    int result_;
};
} // namespace

TEST(MoveAssignedCommandTest, ThePieceAndItsCounterpartRunInTheOrderTheyWereAddedInEveryDirection)
{
    Log log;
    {
        MoveCommand command(42);
        command.Add(std::make_unique<Move>("piece", &log));
        command.Add(std::make_unique<Move>("counterpart", &log));
        EXPECT_EQ(2, command.Do());
        command.Undo();
        command.Redo();
        EXPECT_EQ(42, command.GetPlanKey());
        EXPECT_EQ(1, command.IsUndoable());
        EXPECT_EQ(1, command.HasEffect());
    }
    // Undo follows the order of Do rather than its reverse; only destruction runs last added
    // first. The comparison waits for the inner block to end so that the destructor lines are in
    // the log.
    EXPECT_EQ((Log{"piece.do", "counterpart.do", "piece.undo", "counterpart.undo", "piece.redo",
                   "counterpart.redo", "counterpart~", "piece~"}),
              log);
}

TEST(MoveAssignedCommandTest, AGestureWithoutAnEffectiveMoveIsNotRecorded)
{
    struct Case {
        std::vector<int> results;
        int done;
    };
    // One effective child is enough: results 0 and 1 give 1, while no children or only zeros give
    // 0.
    const Case cases[] = {{{}, 0}, {{0, 0}, 0}, {{0, 1}, 1}};
    for (const Case& c : cases) {
        Log log;
        MoveCommand command(1);
        for (int result : c.results)
            command.Add(std::make_unique<Move>("m", &log, result));
        EXPECT_EQ(c.done, command.Do()) << c.results.size();
        EXPECT_EQ(1, command.IsUndoable());
        EXPECT_EQ(c.done > 0 ? 1 : 0, command.HasEffect()) << c.results.size();
    }
}
