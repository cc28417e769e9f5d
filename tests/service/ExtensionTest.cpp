/*
 * Loads extension libraries and runs them as the application would: loading publishes menu items,
 * and a command event or a menu command then calls into the library while a server runs. The test
 * libraries expose a state through which a test sets the answer and reads back what was passed in
 * and how often they were called. A subscriber has to exist before loading to see the menu items.
 * The plan tests also follow the returned materials into the activity and through undo and redo.
 */
#include "FreePort.h"
#include "TestExtensionAccess.h"

#include "app/ToolBarEvents.h"
#include "app/settings/Options.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/PlanID.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "graphics/extensions/MenuPlanMaterialCommand.h"
#include "graphics/extensions/MenuTemplateMaterialCommand.h"
#include "graphics/extensions/ObjectExtensionKinds.h"
#include "service/ExtensionLoading.h"
#include "service/HTTPServer.h"
#include "service/OribastAppExtensionContextProvider.h"
#include "service/UpdateCandidateRegister.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

// Equality compares popup, text and id, which lets a whole list of items be checked at once, order
// included.
struct MenuItem {
    int popup;
    std::string text;
    int id;
    bool operator==(const MenuItem&) const = default;
};

// Records each menu item event published while the object lives, so it must be created before the
// libraries are loaded.
class MenuItemLog : public EventSubscriber
{
public:
    MenuItemLog() { AddEntry(new TypedOnEventEntry<MenuItemLog, AddMenuItemEvent>(this, &MenuItemLog::On)); }
    void On(AddMenuItemEvent* e) { items.push_back({e->GetPopup(), e->GetText(), e->GetId()}); }
    std::vector<MenuItem> items;
};

class ExtensionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A free port is chosen for each test, since running a command starts a server.
        GetOptions().SetServerPort(FreePort());
        // Emptied so that the candidates counted later come from the libraries this test loads.
        GetUpdateCandidateRegister().Cleanup();
    }
    void TearDown() override { GetUpdateCandidateRegister().Cleanup(); }

    OribastAppExtensionContextProvider provider;
};

// Menu extensions get their ids in loading order; a file that cannot be loaded or lacks a
// required export is skipped; one without an entry still gets its item, which then runs nothing.
TEST_F(ExtensionTest, MenuExtensionsGetTheirCommandsInLoadingOrderAndRunWithTheServerHeld)
{
    MenuItemLog log;
    for (const char* path : {EXTENSION_FIRST_LIBRARY, "/nonexistent/extension.so", EXTENSION_NO_KIND_LIBRARY,
                             EXTENSION_THIRD_LIBRARY, EXTENSION_NO_ENTRY_LIBRARY})
        LoadExtension(path, provider);
    // Ids run on from 3100 without gaps: the two skipped files use up none, so the third library
    // gets 3101 and the one without an entry 3102.
    EXPECT_EQ(log.items, (std::vector<MenuItem>{{0, "First extension", 3100},
                                                {2, "Third popup extension", 3101},
                                                {3, "Without entry", 3102}}));
    const auto candidates = GetUpdateCandidateRegister().Candidates();
    ASSERT_EQ(candidates.size(), 1u) << "only the third announces a version";
    EXPECT_EQ(candidates[0].ProductId(), "testext");
    EXPECT_EQ(candidates[0].GetTime().DayNumber(), 9000);

    TestExtensionState& third = StateOf(EXTENSION_THIRD_LIBRARY);
    TestExtensionState& first = StateOf(EXTENSION_FIRST_LIBRARY);
    // 3102 belongs to the extension without an entry and 3150 to no extension. Neither may call a
    // library or start a server.
    for (int id : {3102, 3150})
        PublishEvent(new ExtensionCommandEvent(id));
    EXPECT_EQ(third.entryCalls + first.entryCalls, 0);
    EXPECT_FALSE(HTTPServer::Exists()) << "no entry, no server";

    // The extension is handed this address and must reach the server while its entry runs, so it
    // has to be one that works on the local machine.
    GetOptions().SetServerAddress("127.0.0.1");
    PublishEvent(new ExtensionCommandEvent(3101));
    EXPECT_EQ(third.entryCalls, 1);
    EXPECT_EQ(first.entryCalls, 0);
    EXPECT_STREQ(third.address, "127.0.0.1");
    EXPECT_EQ(third.port, GetOptions().GetServerPort());
    EXPECT_EQ(third.reachedServer, 1) << "the server runs during the call";
    EXPECT_FALSE(HTTPServer::Exists()) << "and stops after it";
}

// An object extension answers for its kind only once it is loaded; the material editor entry of
// the activity menus depends on that answer.
TEST_F(ExtensionTest, ObjectExtensionsAnswerForTheirKindOnly)
{
    // Asked before loading, so this test depends on kind 10 not being loaded yet.
    EXPECT_EQ(IsObjectExtensionLoaded(10), 0);
    LoadExtension(EXTENSION_PLAN_MATERIALS_LIBRARY, provider);
    EXPECT_EQ(IsObjectExtensionLoaded(10), 10);
    // A loaded kind answers with its own number; a neighbouring kind still answers 0.
    EXPECT_EQ(IsObjectExtensionLoaded(11), 0);
}

// A plan activity with three materials, in an open plan with an undo history.
class PlanMaterialEditorTest : public ExtensionTest
{
protected:
    void SetUp() override
    {
        ExtensionTest::SetUp();
        // Undo steps need a history with room for them; TearDown sets the depth back to 0.
        SetUndoDepth(10);
        project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef() = SimpleString("Harbour");
        project->IdRef() = 31;
        plan.GetProjectList().Append(project);
        activity = new ProjectActivity<Time>(project);
        activity->IdRef() = 5;
        // The blank title is deliberate: with it, the extension must be handed the project's
        // title.
        activity->TitleRef() = SimpleString(" ");
        project->AddActivity(activity);
        for (const char* title : {"Bricks", "Mortar", "Sand"}) {
            auto material = std::make_unique<MaterialRecord>();
            material->title = SimpleString(title);
            material->state = 1;
            activity->MaterialsRef().push_back(std::move(material));
        }
        // The flags are reset once the plan is built, so a modified mark seen later stems from the
        // command and not from this setup.
        plan.SetFlag(0);
        activity->SetFlag(0);
        LoadExtension(EXTENSION_PLAN_MATERIALS_LIBRARY, provider);
    }
    void TearDown() override
    {
        // The history is kept per plan. It has to be cleared while the plan still exists, and the
        // members are destroyed after TearDown.
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
        ExtensionTest::TearDown();
    }
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (const auto& material : activity->MaterialsRef())
            titles.push_back(material->title.Chars());
        return titles;
    }

    // Must stay declared before the plan, which is built from its address: members are created in
    // this order and destroyed in reverse.
    PlanID record{1, "Summer", Range<Time>(Date(2024, 1, 1), Date(2024, 12, 31)), 0,
                  PlanID::UnchangedPeriod()};
    ActualPlan plan{&record};
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
};

// What the extension returns replaces the materials as one undo step that marks the activity
// modified; deliveries are kept as the day at midnight.
TEST_F(PlanMaterialEditorTest, TheReturnedMaterialsReplaceTheActivitysAsOneUndoStep)
{
    TestExtensionState& state = StateOf(EXTENSION_PLAN_MATERIALS_LIBRARY);
    const int march5 = Date(2024, 3, 5).ToMinutes();
    // Deliveries are passed in minutes. 13 * 60 + 30 = 810 minutes after midnight is 13:30 on
    // March 5 and is kept as March 5; one minute before midnight is 23:59 on March 4 and is kept
    // as March 4.
    state.output[0] = {7, "X-1", "Tiles", "m2", "40", -2, 2, march5 + 13 * 60 + 30, 3};
    state.output[1] = {7, "X-2", "Glue", "kg", "5", 0, 0, march5 - 1, 0};
    state.outputCount = 2;

    // The command does its work before Execute returns, so the calls, the new materials and the
    // stopped server can be checked directly below.
    MenuPlanMaterialCommand(10, activity, 0).Execute();
    EXPECT_EQ(state.entryCalls, 1);
    EXPECT_EQ(state.objectEntryCalls, 1);
    EXPECT_EQ(state.inputCount, 3);
    EXPECT_STREQ(state.firstInputTitle, "Bricks");
    EXPECT_EQ(state.activityId, 5);
    EXPECT_STREQ(state.title, "Harbour") << "a blank title hands over the project's";
    EXPECT_EQ(state.reachedServer, 1);
    EXPECT_FALSE(HTTPServer::Exists());

    ASSERT_EQ(Titles(), (std::vector<std::string>{"Tiles", "Glue"}));
    const MaterialRecord& tiles = *activity->MaterialsRef()[0];
    EXPECT_EQ(tiles.provider, 7);
    EXPECT_STREQ(tiles.externalId.Chars(), "X-1");
    EXPECT_STREQ(tiles.unit.Chars(), "m2");
    EXPECT_STREQ(tiles.amount.Chars(), "40");
    EXPECT_EQ(tiles.offset, -2);
    EXPECT_EQ(tiles.state, 2);
    EXPECT_EQ(tiles.delivery, Date(2024, 3, 5));
    EXPECT_EQ(tiles.leadTime, 3);
    EXPECT_EQ(activity->MaterialsRef()[1]->delivery, Date(2024, 3, 4)) << "a minute before midnight";
    EXPECT_EQ(activity->IsDirty(), 1);
    EXPECT_EQ(plan.IsDirty(), 1);

    // One undo has to bring back all three materials and the unmodified mark together; one redo
    // has to apply the whole replacement again.
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Bricks", "Mortar", "Sand"}));
    EXPECT_EQ(activity->IsDirty(), 0);
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Tiles", "Glue"}));
}

TEST_F(PlanMaterialEditorTest, AnEmptyAnswerLeavesTheActivityWithoutMaterials)
{
    TestExtensionState& state = StateOf(EXTENSION_PLAN_MATERIALS_LIBRARY);
    // No returned materials is an answer in its own right: the list is emptied rather than left as
    // it was, and one undo restores all three.
    state.outputCount = 0;
    MenuPlanMaterialCommand(10, activity, 0).Execute();
    EXPECT_TRUE(activity->MaterialsRef().empty());
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Titles().size(), 3u);
}

// The template editor gets the record and its two calls; nothing is taken back.
TEST_F(ExtensionTest, TheTemplateMaterialEditorRunsBothEntriesAndTakesNothingBack)
{
    LoadExtension(EXTENSION_TEMPLATE_MATERIALS_LIBRARY, provider);
    ProjectList<TimeSpan> projects(nullptr);
    // Templates are measured in time spans instead of dates, hence the other type argument; this
    // project belongs to a list without a plan.
    auto* project = new Project<TimeSpan>(nullptr, &projects);
    projects.Append(project);
    project->IdRef() = 12;
    auto* activity = new ProjectActivity<TimeSpan>(project);
    activity->IdRef() = 8;
    activity->TitleRef() = SimpleString("Formwork");
    project->AddActivity(activity);
    TestExtensionState& state = StateOf(EXTENSION_TEMPLATE_MATERIALS_LIBRARY);
    // The library offers one material on purpose. Were it taken back, the activity's list would no
    // longer be empty at the end.
    state.outputCount = 1;

    MenuTemplateMaterialCommand(11, activity, 0).Execute();
    EXPECT_EQ(state.entryCalls, 1);
    EXPECT_EQ(state.objectEntryCalls, 1);
    EXPECT_EQ(state.activityId, 8);
    // Here the activity has a title of its own, so that one is handed over.
    EXPECT_STREQ(state.title, "Formwork");
    EXPECT_EQ(state.inputCount, 0);
    EXPECT_TRUE(activity->MaterialsRef().empty());
}
} // namespace
