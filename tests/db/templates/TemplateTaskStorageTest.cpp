#include "../CatalogueFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "db/templates/TemplateTaskStorage.h"

#include <vector>

namespace
{

class TemplateTaskStorageTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        team = new TaskType(7, "Welders", "WE", 0);
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
    }

    TaskType* team = nullptr;
};

std::vector<std::vector<int>> StoredRows()
{
    return IntRows("SELECT id, template, parent, seq FROM TemplateTaskStructure ORDER BY id", 4);
}

} // namespace

TEST_F(TemplateTaskStorageTest, TheTreeComesBackInSequenceAndRemovedTasksLoseTheirRows)
{
    {
        Structure<Task> tree(nullptr, nullptr, nullptr);
        LoadTemplateTasks(3, tree);
        EXPECT_TRUE(tree.IsEmpty());
        auto* top = new Task(&tree, tree, team);
        tree.Append(top);
        top->AddChild(new Task(&tree, tree, team));
        top->AddChild(new Task(&tree, tree, team));
        SaveTemplateTasks(3, tree);
    }
    EXPECT_EQ(StoredRows(), (std::vector<std::vector<int>>{{1, 3, 0, 1}, {2, 3, 1, 2}, {3, 3, 1, 3}}));
    // Another template's rows are not read.
    RunSql("INSERT INTO TemplateTaskStructure (id, template, taskType, parent, seq) VALUES (9, 4, 7, 0, 1)");
    Structure<Task> tree(nullptr, nullptr, nullptr);
    LoadTemplateTasks(3, tree);
    ASSERT_EQ(tree.Count(), 1u);
    Task* top = tree.Front();
    ASSERT_EQ(top->GetChildren().Count(), 2u);
    EXPECT_EQ(top->GetChildren().At(0)->GetId(), 2);
    EXPECT_EQ(top->GetChildren().At(1)->GetId(), 3);
    // The first child is destroyed: its id reaches the deletions, the other rows keep their places.
    top->RemoveChild(top->GetChildren().At(0)).reset();
    SaveTemplateTasks(3, tree);
    EXPECT_EQ(StoredRows(), (std::vector<std::vector<int>>{{1, 3, 0, 1}, {3, 3, 1, 3}, {9, 4, 0, 1}}));
}

// Every list of a template's tree comes back in the order of its positions: a child moved before
// its sibling takes a position above it only where it must, the rows left in their order keep
// theirs, and a new child takes one after its last sibling.
TEST_F(TemplateTaskStorageTest, OnlyTheTasksThatMoveTakeNewPositions)
{
    {
        // Makes the table.
        Structure<Task> none(nullptr, nullptr, nullptr);
        LoadTemplateTasks(3, none);
    }
    RunSql("INSERT INTO TemplateTaskStructure (id, template, taskType, parent, seq) VALUES (1, 3, 7, 0, 10)");
    RunSql("INSERT INTO TemplateTaskStructure (id, template, taskType, parent, seq) VALUES (2, 3, 7, 1, 20)");
    RunSql("INSERT INTO TemplateTaskStructure (id, template, taskType, parent, seq) VALUES (3, 3, 7, 1, 30)");
    RunSql("INSERT INTO TemplateTaskStructure (id, template, taskType, parent, seq) VALUES (4, 3, 7, 1, 40)");
    {
        Structure<Task> tree(nullptr, nullptr, nullptr);
        LoadTemplateTasks(3, tree);
        ASSERT_EQ(tree.Count(), 1u);
        Task* top = tree.Front();
        ASSERT_EQ(top->GetChildren().Count(), 3u);
        // 4 before 2 and 3, and a new child at the end.
        Task* last = top->GetChildren().At(2);
        top->GetChildren().InsertAfter(nullptr, top->GetChildren().Remove(last).release());
        top->AddChild(new Task(&tree, tree, team));
        SaveTemplateTasks(3, tree);
    }
    EXPECT_EQ(StoredRows(), (std::vector<std::vector<int>>{
                                {1, 3, 0, 10}, {2, 3, 1, 20}, {3, 3, 1, 30}, {4, 3, 1, 1}, {5, 3, 1, 31}}));
    Structure<Task> tree(nullptr, nullptr, nullptr);
    LoadTemplateTasks(3, tree);
    std::vector<int> children;
    for (const Task* task : tree.Front()->GetChildren())
        children.push_back(task->GetId());
    EXPECT_EQ(children, (std::vector<int>{4, 2, 3, 5}));
}
