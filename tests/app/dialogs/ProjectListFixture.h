/*
 * Gives the project-list tests an open, stored plan and a live list window to drive. SetUp stores
 * the plan, opens it, adds two projects and saves, so a test starts with the same projects in
 * memory and in the database. Open activates the window through the server, and the other helpers
 * look it up there on each use instead of keeping a pointer. The input helpers run the pending
 * messages before they return, so a test can read the new state at once. TearDown closes the
 * property sheet, then the list, before the base teardown runs.
 */
#pragma once

#include "../MarkDirty.h"
#include "../PlanDatabase.h"
#include "DialogScript.h"
#include "ListRowSteps.h"

#include "app/FloatingDialogServerBase.h"
#include "app/dialogs/ProjectListDialog.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectList.h"
#include "db/plan/PlanRegister.h"
#include "dialogs/ModeLessProjectPropertySheet.h"
#include "dialogs/ProjectPropertySheetHandler.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/SimulatedInput.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// A stored plan "Spring" over a fortnight from Monday 4 March 2024 with the projects "P1 Bridge"
// and "P2 Road", open, and the project list opened as the document opens it. Message boxes are
// noted and answered from the queue of answers (OK when it is empty).
class ProjectListTest : public PlanDatabaseTest
{
protected:
    using D = ProjectListDialog;
    using Step = DialogScript::Step;

    class Server : public FloatingDialogServerBase
    {
    public:
        int CreateDialog(const FloatingDialogRequest& request) override
        {
            return CreateProjectListDialog(*this, request);
        }
    };

    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        SetUndoDepth(20);
        // Answers are used from the front, one for each box, so a test queues them in the order in
        // which it expects the boxes.
        SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            if (answers.empty()) return IDOK;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        spring = StorePlan("Spring");
        OpenPlan(*spring);
        plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        bridge = Add("P1", "Bridge");
        road = Add("P2", "Road");
        Save();
    }
    void TearDown() override
    {
        // The sheet is closed while the plan and the project it shows still exist; the messages
        // left by both closings are run before the base teardown.
        if (auto* sheet = ProjectPropertySheetHandler::Instance().GetSheet()) sheet->CloseNow();
        server.Close();
        RunPendingMessages();
        PlanDatabaseTest::TearDown();
    }

    // Only the month varies: month 4 gives the period 4 to 18 April 2024. The caller owns the row
    // returned.
    static std::unique_ptr<PlanID> StorePlan(const char* name, int month = 3)
    {
        auto row = std::make_unique<PlanID>(0, name, Range<Time>(Date(2024, month, 4), Date(2024, month, 18)),
                                            0, PlanID::UnchangedPeriod());
        EXPECT_EQ(InsertPlanRecord(*row), 0);
        return row;
    }
    // The project list keeps the new project; the pointer returned is only for reaching it.
    Project<Time>* Add(const char* shortTitle, const char* title)
    {
        ActualPlan* open = GetActualPlan();
        auto* project = new Project<Time>(open, &open->GetProjectList());
        project->ShortTitleRef().AssignChars(shortTitle);
        project->TitleRef().AssignChars(title);
        open->GetProjectList().Append(project);
        return project;
    }
    static void Save()
    {
        ActualPlan* open = GetActualPlan();
        // The projects were built directly in memory, so the plan and each project are marked as
        // changed before the save.
        MarkEverything(*open);
        for (Project<Time>* project : open->GetProjectList())
            MarkChain(*project);
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(SaveOpenPlan());
    }

    D* Open()
    {
        // The dialog is looked up after the messages have run; the result is null if the server
        // holds no project list.
        server.Activate(FloatingDialogRequest{});
        RunPendingMessages();
        return dynamic_cast<D*>(server.GetDialog());
    }
    D* Window() { return dynamic_cast<D*>(server.GetDialog()); }
    HWND Handle() { return Window() ? Window()->GetSafeHwnd() : nullptr; }

    std::vector<std::string> Rows()
    {
        // Needs an open list. The titles come from the projects behind the rows, in row order, not
        // from the drawn text.
        std::vector<std::string> titles;
        ProjectListBox& list = Window()->GetList();
        for (int i = 0; i < list.GetRowCount(); ++i)
            titles.emplace_back(list.At(i)->project->Title().Chars());
        return titles;
    }
    std::string Selected()
    {
        Project<Time>* project = Window()->GetSelectedProject();
        // An empty result means no selection or a selected project with an empty title.
        return project ? project->Title().Chars() : "";
    }
    void Click(int id)
    {
        DialogScript::Click(Handle(), id);
        RunPendingMessages();
    }
    void ClickRow(int row)
    {
        list_rows::ClickRow(Handle(), D::ListId, row);
        RunPendingMessages();
    }
    bool Enabled(int id) { return list_rows::Enabled(Handle(), id); }
    // Edit on the row: the modeless sheet on its project.
    ModeLessProjectPropertySheet* EditRow(int row)
    {
        // Edit acts on the selected row, so the row is clicked first.
        ClickRow(row);
        Click(D::EditId);
        return ProjectPropertySheetHandler::Instance().GetSheet();
    }
    // Runs the action (input to the list) with a person at the dialogs it opens.
    void Run(std::vector<Step> steps, int button)
    {
        // The script must exist before the click, because the dialogs are opened and answered
        // while Click runs.
        DialogScript script(std::move(steps));
        Click(button);
        EXPECT_TRUE(script.Finished());
    }
    static std::vector<std::string> StoredProjects()
    {
        return TextRows(
            "SELECT shortTitle || '|' || title || '|' || site || '|' || color || '|' || startAt || "
            "'|' || manDays FROM PlanProject ORDER BY id");
    }

    Server server;
    std::unique_ptr<PlanID> spring;
    ActualPlan* plan = nullptr;
    Project<Time>* bridge = nullptr;
    Project<Time>* road = nullptr;
    std::deque<int> answers;
};
