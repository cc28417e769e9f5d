/*
 * Runs a material editor callback through the protocol and follows its answer into the activity's
 * list, its status, the undo history and the database. The activity starts with three stored rows
 * and one unsaved material, so both sources have to reach the editor. Its answer changes memory at
 * once, while the stored rows stay as they were until the next save. Undo, redo, a reload and a
 * second run therefore happen in that gap, before the final save closes it.
 */
#include "../PlanPaneFixture.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/SQLBroker.h"
#include "db/projects/MaterialStorage.h"
#include "db/projects/ReloadActivityMaterialStatus.h"
#include "graphics/extensions/PlanMaterialEditorProtocol.h"
#include "platform/broker/Connection.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace plan_pane;

// A material editor that notes the titles it was given and answers with its own list.
struct Editor {
    std::vector<std::string> given;
    // Lent to the protocol, not copied: the record points into this vector, which must stay alive
    // and unchanged until the answer has been read.
    std::vector<ExtensionMaterialRecord> answer;

    // Static, so that it fits a plain function pointer; the editor itself comes back through
    // userData. Titles are copied into strings and so outlast the record.
    static void Entry(void* userData, void* record)
    {
        auto* editor = static_cast<Editor*>(userData);
        auto* material = static_cast<MaterialEditorRecord*>(record);
        for (std::int32_t i = 0; i < material->inputCount; ++i)
            editor->given.emplace_back(material->inputMaterials[i].title);
        material->outputMaterials = editor->answer.data();
        material->outputCount = static_cast<std::int32_t>(editor->answer.size());
    }
};

std::vector<std::string> StoredTitles(int activityId)
{
    std::vector<std::string> titles;
    for (const auto& material : StoredActivityMaterials(activityId))
        titles.emplace_back(material->title.Chars());
    return titles;
}

class PlanMaterialEditorProtocolTest : public PlanPaneTest
{
protected:
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
        auto* project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        activity = new ProjectActivity<Time>(project, ActivityId, "Walls", "", Time(), Time(), 0, Time(), 0);
        project->AddActivity(activity);
    }
    void TearDown() override
    {
        // Removes the test's rows while the connection is still open, or the next run would find
        // them under the same id.
        DeleteActivityMaterials(ActivityId);
        GetODBCConnection()->Close();
        PlanPaneTest::TearDown();
    }

    static constexpr int ActivityId = 4712;
    ProjectActivity<Time>* activity = nullptr;
};

// The editor is given the stored rows and the unsaved ones; its answer replaces them all, in
// the bar's status at once and in the stored rows at the save; Undo puts the old state back.
TEST_F(PlanMaterialEditorProtocolTest, TheAnswerReplacesTheStoredMaterials)
{
    unsigned counter = 7000;
    for (const char* title : {"Beams", "Bolts", "Plates"}) {
        auto material = std::make_unique<MaterialRecord>();
        material->title = SimpleString(title);
        // All three rows share state 2, which makes 2 the highest state and sets the on-site
        // status that the checks after Undo expect.
        material->state = 2;
        activity->MaterialsRef().push_back(std::move(material));
    }
    SaveActivityMaterials(*activity, counter);
    // As a plan load leaves it: the rows condensed into the status, the list empty.
    activity->MaterialStatusRef().Summarise(activity->MaterialsRef());
    // Must follow Summarise, which reads this list. The status now speaks for three materials that
    // are in the database alone.
    activity->MaterialsRef().clear();
    auto pending = std::make_unique<MaterialRecord>();
    pending->title = SimpleString("Pending");
    pending->state = 2;
    activity->MaterialsRef().push_back(std::move(pending));

    Editor editor;
    editor.answer.resize(2);
    editor.answer[0].title = "Concrete";
    // Rebar's 1 becomes the highest state of the answer, below the stored rows' 2, so the status
    // shows which list it came from.
    editor.answer[1].title = "Rebar";
    editor.answer[1].state = 1;
    PlanMaterialEditorProtocol& protocol = PlanMaterialEditorProtocol::Instance();
    // The protocol object is shared, so it has to be pointed at the activity before it is invoked.
    protocol.Prepare(activity);
    protocol.Invoke(&Editor::Entry, nullptr, &editor);
    // Stored rows come first, then the unsaved one: 3 + 1 = 4 titles.
    EXPECT_EQ(editor.given, (std::vector<std::string>{"Beams", "Bolts", "Plates", "Pending"}));
    EXPECT_EQ(activity->MaterialsRef().size(), 2u);
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 0) << "the bar shows the new list";
    EXPECT_EQ(activity->MaterialStatusRef().GetHighestState(), 1);

    GetUndoRegistry().Undo(model.Instance());
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 1);
    EXPECT_EQ(activity->MaterialStatusRef().GetHighestState(), 2);
    // Only the pending material returns to the list; the three stored ones are again represented
    // by the status.
    ASSERT_EQ(activity->MaterialsRef().size(), 1u);
    EXPECT_FALSE(activity->IsMaterialsReplaced());
    GetUndoRegistry().Redo(model.Instance());
    // The database still holds the three rows of state 2, so a status reloaded from them would be
    // 2 and not 1.
    ReloadActivityMaterialStatus(*activity);
    EXPECT_EQ(activity->MaterialStatusRef().GetHighestState(), 1)
        << "an outside change leaves the replaced list";

    // Before the save a second run starts from the replaced list alone.
    editor.given.clear();
    protocol.Prepare(activity);
    protocol.Invoke(&Editor::Entry, nullptr, &editor);
    EXPECT_EQ(editor.given, (std::vector<std::string>{"Concrete", "Rebar"}));

    // Only this save swaps the three old rows for the two new ones; the pending material, dropped
    // by the answer, is not stored.
    SaveActivityMaterials(*activity, counter);
    EXPECT_EQ(StoredTitles(ActivityId), (std::vector<std::string>{"Concrete", "Rebar"}));
}
} // namespace
