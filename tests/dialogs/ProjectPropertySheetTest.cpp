/*
 * Checks the project editor in its modal form, which returns a result, and in its modeless form,
 * which is reached through one shared handler and reacts to events, undo and redo. The modal test
 * fills the fields in a dialog script. The modeless tests open the sheet with Show, work on its
 * window directly and let pending messages run before they look at the outcome. Two projects are
 * in the plan, so a test can tell what happens to the shown project from what happens to another.
 */
#include "DialogScript.h"
#include "OpenPlanFixture.h"

#include "app/DocumentServices.h"
#include "app/ProjectSelectedEvent.h"
#include "app/WindowCloseDownEvent.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "dialogs/ModalProjectPropertySheet.h"
#include "dialogs/ModeLessProjectPropertySheet.h"
#include "dialogs/ProjectPropertySheetHandler.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/SimulatedInput.h"

#include <string>
#include <vector>

namespace
{
using S = ProjectPropertySheet;

class ProjectPropertySheetTest : public open_plan::OpenPlanTest
{
protected:
    // The undo depth leaves room for several commands in one test. The base has already added P1
    // Bridge, so it is the front of the list and road comes after it.
    void SetUp() override
    {
        OpenPlanTest::SetUp();
        SetUndoDepth(20);
        bridge = plan->GetProjectList().Front();
        road = new Project<Time>(plan, &plan->GetProjectList());
        road->TitleRef().AssignChars("Road");
        plan->GetProjectList().Append(road);
    }
    // The handler is shared between tests, so a sheet left open would carry over into the next
    // one. It is closed, and its messages are handled, before the base takes down the plan whose
    // project it shows.
    void TearDown() override
    {
        if (ModeLessProjectPropertySheet* sheet = Handler().GetSheet()) sheet->CloseNow();
        RunPendingMessages();
        OpenPlanTest::TearDown();
    }
    static ProjectPropertySheetHandler& Handler() { return ProjectPropertySheetHandler::Instance(); }
    static std::string Field(HWND sheet, int id) { return DialogScript::Text(GetDlgItem(sheet, id)); }
    // Returns null when no sheet is open afterwards, which the tests check before they use the
    // handle. The owner passed here is the window whose closing later closes the sheet.
    HWND Show(Project<Time>* project)
    {
        ShowProjectPropertySheet(project, &owner);
        RunPendingMessages();
        return Handler().GetSheet() ? Handler().GetSheet()->GetSafeHwnd() : nullptr;
    }
    // The messages caused by the click are handled before this returns, so a test can check the
    // result on its next line.
    static void Press(HWND sheet, int id)
    {
        DialogScript::Click(sheet, id);
        RunPendingMessages();
    }

    // Serves as the identity of the opening window: the close-down event is matched against its
    // address.
    CWnd owner;
    Project<Time>* bridge = nullptr;
    Project<Time>* road = nullptr;
};
} // namespace

// OK writes the fields into the project only when every one passes its check; a refused field is
// told and leaves the project as it was.
TEST_F(ProjectPropertySheetTest, TheModalSheetChecksItsFieldsOnOk)
{
    // The longest title that is accepted; one more character makes 255 and is refused.
    const std::string longest(254, 't');
    struct Case {
        std::string shortTitle, title, site, week, manDays;
        std::string message; // empty: accepted
    };
    // The cases sit on both sides of each limit: 254 characters pass and 255 fail, 1000000
    // man-days pass and 1000001 fail. A short title may be empty but a title may not, and a start
    // week may be negative but not blank.
    const Case cases[] = {
        {"", "Harbour", "", "-3", "1000000", ""},
        {"H1", longest, "Pier", "7", "0", ""},
        {"H1", "", "Pier", "7", "5", "Size of text should be between 1 and 254 characters"},
        {"H1", longest + "t", "", "7", "5", "Size of text should be between 1 and 254 characters"},
        {std::string(255, 's'), "Harbour", "", "7", "5",
         "Size of text should be between 0 and 254 characters"},
        {"H1", "Harbour", "", "7", "1000001", "Please enter an integer between 0 and 1000000."},
        {"H1", "Harbour", "", "", "5", "Please enter an integer."},
    };
    for (const Case& c : cases) {
        // A new project for each case, so a refused one can be recognised by its untouched title
        // "Project" and 0 man-days.
        auto project = Project<Time>::ProjectEmpty(plan, &plan->GetProjectList());
        project->TitleRef().AssignChars("Project");
        messages.clear();
        std::vector<DialogScript::Step> steps{{"Edit project", [&](HWND sheet) {
                                                   SetDlgItemText(sheet, S::ShortTitleId,
                                                                  c.shortTitle.c_str());
                                                   SetDlgItemText(sheet, S::TitleId, c.title.c_str());
                                                   SetDlgItemText(sheet, S::SiteId, c.site.c_str());
                                                   SetDlgItemText(sheet, S::StartWeekId, c.week.c_str());
                                                   SetDlgItemText(sheet, S::ManDaysId, c.manDays.c_str());
                                                   DialogScript::Click(sheet, IDOK);
                                               }}};
        // A refused OK leaves the sheet open, and without a second step to cancel it the modal
        // call would not return. Accepted cases must not get this step, as it would stay unused
        // and Finished would fail.
        if (!c.message.empty())
            steps.push_back({"Edit project", [](HWND sheet) { DialogScript::Click(sheet, IDCANCEL); }});
        DialogScript script(std::move(steps));
        const int result = RunModalProjectPropertySheet(project.get());
        EXPECT_TRUE(script.Finished()) << c.title;
        if (c.message.empty()) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(std::string(project->Title().Chars()), c.title);
            EXPECT_EQ(std::string(project->Site()), c.site);
            // std::stoi throws on an empty text, so the case with a blank week must stay out of
            // this branch.
            EXPECT_EQ(project->GetStartAt(), std::stoi(c.week));
            EXPECT_EQ(project->GetManDays(), std::stoi(c.manDays));
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.title.size();
            EXPECT_EQ(std::string(project->Title().Chars()), "Project") << "a refused OK writes nothing";
            // Where the title was refused, the man-days field held a valid 5. That 0 remains shows
            // that the fields are not written one by one as they pass.
            EXPECT_EQ(project->GetManDays(), 0);
        }
    }
}

// Each Update is one command, also without a change; undoing one while the sheet shows the project
// reloads the sheet, while it shows another project only the project changes.
TEST_F(ProjectPropertySheetTest, EveryUpdateIsOneUndoableCommand)
{
    HWND sheet = Show(bridge);
    ASSERT_NE(sheet, nullptr);
    SetDlgItemText(sheet, S::TitleId, "Bridge east");
    Press(sheet, S::UpdateId);
    // Nothing was edited since the first press, yet this adds a second command, so it takes two
    // undos to get back to "Bridge".
    Press(sheet, S::UpdateId);
    EXPECT_FALSE(Handler().GetSheet()->IsModified());
    UndoLast(plan);
    EXPECT_EQ(std::string(bridge->Title().Chars()), "Bridge east") << "the second Update changed nothing";
    UndoLast(plan);
    EXPECT_EQ(std::string(bridge->Title().Chars()), "Bridge");
    EXPECT_EQ(Field(sheet, S::TitleId), "Bridge");
    // The undo refreshes the caption as well as the fields.
    EXPECT_EQ(DialogScript::Text(sheet), "Edit P1 Bridge");

    // Puts "Bridge east" back, so that the next undo has a change to revert while road is shown.
    RedoLast(plan);
    // The open sheet moves on to road instead of closing, and its handle stays valid for the
    // checks below.
    PublishEvent(new ProjectSelectedEvent(road));
    EXPECT_EQ(Handler().GetSheet()->GetProject(), road);
    UndoLast(plan);
    EXPECT_EQ(std::string(bridge->Title().Chars()), "Bridge");
    // The undo changed bridge, but the sheet keeps showing road's title.
    EXPECT_EQ(Field(sheet, S::TitleId), "Road");
}

// The caption names the project, cut to 255 characters; the editor closes without a question when
// the selection goes or the window that opened it closes.
TEST_F(ProjectPropertySheetTest, CaptionAndClosing)
{
    road->ShortTitleRef().AssignChars("R9");
    // Set directly on the project, past the sheet's limit of 254 characters, to get a caption that
    // has to be cut.
    road->TitleRef().AssignChars(std::string(300, 'r').c_str());
    HWND sheet = Show(road);
    ASSERT_NE(sheet, nullptr);
    // "Edit R9 " takes 8 characters, which leaves 255 - 8 = 247 of the 300.
    EXPECT_EQ(DialogScript::Text(sheet), "Edit R9 " + std::string(247, 'r'));

    // An edit that was never applied, so there is something to lose. The sheet closes without a
    // message and the project's site stays empty.
    SetDlgItemText(sheet, S::SiteId, "Dock");
    PublishEvent(new ProjectSelectedEvent(nullptr));
    EXPECT_EQ(Handler().GetSheet(), nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(std::string(road->Site()), "");

    // A window that did not open the sheet; its closing must leave the sheet alone, while that of
    // owner closes it.
    CWnd other;
    sheet = Show(bridge);
    PublishEvent(new WindowCloseDownEvent(&other));
    EXPECT_NE(Handler().GetSheet(), nullptr);
    PublishEvent(new WindowCloseDownEvent(&owner));
    EXPECT_EQ(Handler().GetSheet(), nullptr);
}

// A sheet whose project leaves the plan (deleted, or its creation undone) closes: its edits have
// nowhere to go, and the project may be freed with the command that holds it.
TEST_F(ProjectPropertySheetTest, TheSheetClosesWhenItsProjectLeavesThePlan)
{
    HWND sheet = Show(road);
    ASSERT_NE(sheet, nullptr);
    // Leaves an unapplied edit, so the empty messages at the end prove that the sheet does not ask
    // about it when it closes.
    SetDlgItemText(sheet, S::SiteId, "Dock");
    // The sheet compares the deleted project with its own: bridge is not the one shown, so it
    // stays open until the same event names road.
    PublishEvent(new DeleteProjectEvent(bridge));
    EXPECT_NE(Handler().GetSheet(), nullptr) << "another project";
    PublishEvent(new DeleteProjectEvent(road));
    EXPECT_EQ(Handler().GetSheet(), nullptr);
    EXPECT_TRUE(messages.empty());
}
