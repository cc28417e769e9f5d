#include "commands/structure/IsTaskInStructure.h"
#include "../../core/ModelFixture.h"
#include "commands/structure/InstallSchemaCommands.h"
#include "commands/structure/StructureRemoveTaskCommand.h"

#include <gtest/gtest.h>

#include <memory>

using namespace model_fixture;

// The tree Team { Child { Grandchild } } beside the year plan's own task: every task of it is in
// the structure, at any depth; a task taken out by a removal, with its subtree, and one never put
// in are not.
TEST(IsTaskInStructure, FindsTasksAtAnyDepthAndNotThoseTakenOut)
{
    InstallSchemaCommands();
    YearPlan year;
    auto& tasks = year.plan.GetActivitySchema().GetStructure();
    auto* root = new Task(&tasks, tasks, year.team.get(), year.window);
    tasks.Append(root);
    auto* child = new Task(&tasks, tasks, year.team.get(), year.window);
    root->AddChild(child);
    auto* grandchild = new Task(&tasks, tasks, year.team.get(), year.window);
    child->AddChild(grandchild);
    const auto loose = std::make_unique<Task>(&tasks, tasks, year.team.get(), year.window);
    for (const Task* task : {year.task, root, child, grandchild})
        EXPECT_EQ(IsTaskInStructure(tasks, task), 1);
    EXPECT_EQ(IsTaskInStructure(tasks, loose.get()), 0);

    StructureRemoveTaskCommand remove(&tasks, child);
    remove.Do();
    EXPECT_EQ(IsTaskInStructure(tasks, root), 1);
    EXPECT_EQ(IsTaskInStructure(tasks, child), 0);
    EXPECT_EQ(IsTaskInStructure(tasks, grandchild), 0);
    remove.Undo();
    EXPECT_EQ(IsTaskInStructure(tasks, grandchild), 1);
}
