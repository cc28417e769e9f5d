/*
 * Extends the employee editor's fixture with two stored work teams, their catalogue and an
 * employee catalogue to drag from. A test typically opens the team editor with EditTeam(), drops
 * competences or employees on its pages, and then compares what the pages show with what is stored
 * and what is in memory. StoredTeam() and TeamInMemory() write a team in the same form, so their
 * results can be compared directly. The plan helpers put a team to use in a saved, open plan.
 * Records are looked up by name in the loaded lists.
 */
#pragma once

#include "EmployeeEditorFixture.h"
#include "MarkDirty.h"

#include "catalogues/employees/FloatingPersonDialog.h"
#include "catalogues/workteams/CompetencePage.h"
#include "catalogues/workteams/DialogWorkTeamHandler.h"
#include "catalogues/workteams/EmployeePage.h"
#include "catalogues/workteams/FloatingTaskTypeDialog.h"
#include "catalogues/workteams/ModeLessDialogWorkTeam.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/Task.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/plan/PlanRegister.h"
#include "platform/win/gdi/SystemMetrics.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace work_team
{
using Rows = std::vector<std::string>;

// The document's server of the work-team catalogue.
class TaskTypeServer : public FloatingDialogServerBase
{
public:
    int CreateDialog(const FloatingDialogRequest& request) override
    {
        return CreateTaskTypeCataloque(*this, request);
    }
    // Null while the server has no dialog. SetUp asserts that the window exists, and the helpers
    // that reach its list rely on that.
    FloatingTaskTypeDialog* Window() const { return dynamic_cast<FloatingTaskTypeDialog*>(GetDialog()); }
};

// The document's server of the employee catalogue.
class PersonServer : public FloatingDialogServerBase
{
public:
    int CreateDialog(const FloatingDialogRequest& request) override
    {
        return CreatePersonCataloque(*this, request);
    }
    FloatingPersonDialog* Window() const { return dynamic_cast<FloatingPersonDialog*>(GetDialog()); }
};

// Beside the employee editor's set-up (three competences, two employees, the competence
// catalogue): the work teams "Riggers" (requirement Welder or Diver, member Anna Berg) and
// "Divers" (no requirement, no member), stored and loaded as at start-up, the work-team catalogue
// and the employee catalogue to drag employees from, at the screen's bottom left, out of the way.
class WorkTeamTest : public employee_editor::EmployeeEditorTest
{
protected:
    void SetUp() override
    {
        EmployeeEditorTest::SetUp();
        // The base set-up has already opened its windows, and the profile list holds plain
        // pointers to catalogue entries. They are closed before LoadCatalogues() reads the
        // catalogues again, and reopened after it.
        CloseWindows();
        TaskType riggers(0, "Riggers", "RG", 0);
        auto requirement = std::make_unique<ResourceRequirement>(0, "Standard");
        // The accepted competences and the member are pointers into the lists the base set-up
        // loaded, so the names must match what it stored; an unknown name would give null.
        requirement->GetAccepted() = {Competence("Welder"), Competence("Diver")};
        riggers.GetRequirements().push_back(std::move(requirement));
        riggers.GetMembers().push_back(Employee("Anna Berg"));
        ASSERT_EQ(InsertTaskType(riggers), 0);
        TaskType divers(0, "Divers", "DV", 0);
        ASSERT_EQ(InsertTaskType(divers), 0);
        // The two teams above are local objects that only serve to fill the tables. Loading brings
        // them into TaskTypeList, where Team() finds them.
        LoadCatalogues();
        OpenWindows();
        persons.Activate(FloatingDialogRequest());
        RunPendingMessages();
        ASSERT_NE(persons.Window(), nullptr);
        // Puts the window's lower edge on the screen's: a height of 300 on a screen of 768 gives y
        // 468. The zero width and height are ignored because of SWP_NOSIZE.
        RECT own{};
        persons.Window()->GetWindowRect(&own);
        ::SetWindowPos(persons.Window()->GetSafeHwnd(), nullptr, 0,
                       GetSystemMetrics(SM_CYSCREEN) - static_cast<int>(own.bottom - own.top), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER);
        teams.Activate(FloatingDialogRequest());
        RunPendingMessages();
        ASSERT_NE(Catalogue(), nullptr);
    }
    void TearDown() override
    {
        // The team editor goes first, then the catalogues of this fixture, and the base closes its
        // own windows last. It is called whether or not a test opened an editor.
        DialogWorkTeamHandler::Instance().CloseEditor();
        teams.Close();
        persons.Close();
        RunPendingMessages();
        EmployeeEditorTest::TearDown();
    }

    FloatingTaskTypeDialog* Catalogue() const { return teams.Window(); }
    // The page helpers below use the result without a check, so a team editor must be open when
    // they are called.
    static ModeLessDialogWorkTeam* TeamEditor() { return DialogWorkTeamHandler::Instance().GetEditor(); }
    static bool TeamEnabled(int id) { return IsWindowEnabled(TeamEditor()->GetDlgItem(id)) != FALSE; }
    static CompetencePage& CompetenceRows() { return TeamEditor()->GetCompetencePage(); }
    // Returns the page itself, and hides the base fixture's function of the same name, which
    // returns the competence texts of the employee editor. The names of the members come from
    // MemberRows().
    static EmployeePage& EmployeeRows() { return TeamEditor()->GetEmployeePage(); }
    static void ShowEmployeePage()
    {
        // Pages count from 0, so this is the second one. A test shows it before dropping employees
        // on its list.
        TeamEditor()->GetSheet().SetActivePage(1);
        RunPendingMessages();
    }
    // Null when no team has the title. The pointer belongs to the loaded list, so look the team up
    // again after the catalogues are reloaded.
    static TaskType* Team(const char* title)
    {
        for (const auto& entry : *TaskTypeList)
            if (std::string(entry.second->GetTitle()) == title) return entry.second.get();
        return nullptr;
    }
    // The catalogue's row of the work team, or -1.
    int CatalogueRow(const TaskType* team)
    {
        // A row wraps its work team, so the comparison goes through GetTaskType(), which the
        // base's RowOf() does not do.
        TaskListBox& list = Catalogue()->GetList();
        for (int row = 0; row < list.GetRowCount(); ++row)
            if (list.At(row)->GetTaskType() == team) return row;
        return -1;
    }
    Rows CatalogueTitles()
    {
        Rows titles;
        TaskListBox& list = Catalogue()->GetList();
        for (int row = 0; row < list.GetRowCount(); ++row)
            titles.emplace_back(list.At(row)->GetTaskType()->GetTitle());
        return titles;
    }
    // Selects the work team's row and presses "&Edit".
    ModeLessDialogWorkTeam* EditTeam(const char* title)
    {
        // The click selects the team the button then acts on. The title must be listed, since
        // CatalogueRow() otherwise gives -1 and there is no row to click. Both steps run the
        // pending messages before the editor is fetched.
        ClickRow(Catalogue()->GetList(), CatalogueRow(Team(title)));
        Click(Catalogue()->GetSafeHwnd(), TaskTypeDialog::EditId);
        return TeamEditor();
    }
    // The rows of the competence page, by their first competence.
    static Rows RequirementRows()
    {
        Rows rows;
        WorkTeamCompetenceListBox& list = CompetenceRows().GetList();
        for (int row = 0; row < list.GetRowCount(); ++row)
            rows.emplace_back(list.At(row)->GetDisplayText());
        return rows;
    }
    static Rows MemberRows()
    {
        Rows rows;
        PreferredListBox& list = EmployeeRows().GetList();
        for (int row = 0; row < list.GetRowCount(); ++row)
            rows.emplace_back(list.At(row)->GetName());
        return rows;
    }
    void DropCompetence(const char* text, int y)
    {
        // The source is the same competence catalogue as in the base's DragCompetence(), but the
        // target is the team editor's list. The y is in that list's client coordinates: over a
        // row, or near the lower edge with BelowLast().
        CompetenceListBox& list = catalogue.Window()->GetList();
        DragRow(list, RowOf<Qualification>(list, Competence(text)), CompetenceRows().GetList().GetSafeHwnd(),
                POINT{20, y});
    }
    PersonListBox& EmployeeList() const { return persons.Window()->GetList(); }
    int EmployeeListRow(const char* name) const
    {
        // The rows wrap persons, so the match is on the person's pointer in PersonList, not on the
        // displayed name.
        for (int row = 0; row < EmployeeList().GetRowCount(); ++row)
            if (EmployeeList().At(row)->GetPerson() == Employee(name)) return row;
        return -1;
    }
    void DropEmployee(const char* name, int y)
    {
        DragRow(EmployeeList(), EmployeeListRow(name), EmployeeRows().GetList().GetSafeHwnd(), POINT{20, y});
    }
    // Four pixels above the lower edge, so a client height of 100 gives 96. This lies below the
    // last row only while the rows leave space there.
    static int BelowLast(CListBox& list)
    {
        RECT client{};
        GetClientRect(list.GetSafeHwnd(), &client);
        return static_cast<int>(client.bottom) - 4;
    }

    // The stored work team: its row, then per requirement "text: competences by priority", then
    // its members in row order.
    Rows StoredTeam(int id)
    {
        const std::string team = std::to_string(id);
        // An id without a team row adds nothing here, but requirements or members left behind
        // under that id still show up below. The result is empty only when all of them are gone.
        Rows rows = TextRows(
            "SELECT tekst || ' ' || initials || ' hidden ' || hidden FROM TaskType WHERE id = " + team);
        for (const std::string& requirement :
             TextRows("SELECT id FROM TaskResourceRequirement WHERE taskType = " + team + " ORDER BY id")) {
            // front() relies on the id having just been read from the same table, so the query
            // finds its row. The finished line reads, for example, "Standard: Welder Diver".
            std::string line =
                TextRows("SELECT tekst FROM TaskResourceRequirement WHERE id = " + requirement).front() + ":";
            for (const std::string& competence : TextRows("SELECT q.tekst FROM AcceptedQualification a, "
                                                          "Qualification q WHERE q.id = a.qualification "
                                                          "AND a.requirement = " +
                                                          requirement + " ORDER BY a.priority"))
                line += " " + competence;
            rows.push_back(line);
        }
        // Members are ordered by SQLite's built-in rowid, which normally grows with each insert
        // and so follows the order in which they were written.
        for (const std::string& member :
             TextRows("SELECT r.navn FROM Team t, ResourceType r WHERE r.id = t.person "
                      "AND t.task = " +
                      team + " ORDER BY t.rowid"))
            rows.push_back("member " + member);
        return rows;
    }
    // The work team in memory in the same form, with the use counts of the competences.
    static Rows TeamInMemory(const TaskType& team)
    {
        // For the team Riggers as set up this gives "Riggers RG hidden 0", "Standard: Welder
        // Diver" and "member Anna Berg". Competences and members keep the order of their
        // containers, so a different order in the tables shows as a difference from StoredTeam().
        Rows rows{std::string(team.GetTitle()) + " " + team.GetInitials() + " hidden " +
                  std::to_string(team.IsHidden())};
        for (const auto& requirement : team.GetRequirements()) {
            std::string line = std::string(requirement->GetText()) + ":";
            for (const Qualification* competence : requirement->GetAccepted())
                line += std::string(" ") + competence->GetText();
            rows.push_back(line);
        }
        for (const Person* member : team.GetMembers())
            rows.push_back(std::string("member ") + member->GetName());
        return rows;
    }
    // Covers every competence in the loaded list, not just those of one team, as text and count in
    // list order.
    static Rows UseCounts()
    {
        Rows rows;
        for (const auto& entry : *QualificationList)
            rows.push_back(std::string(entry.second->GetText()) + " " +
                           std::to_string(entry.second->GetUseCount()));
        return rows;
    }

    // A plan over March 2024 whose one task belongs to the work team; saved, and open.
    void OpenPlanUsing(TaskType* team)
    {
        // The plan is kept in the fixture because AddTaskAndSave() takes the task's period from
        // it, here 4 to 18 March. The record is stored before the plan is opened.
        plan = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                        PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*plan), 0);
        OpenPlan(*plan);
        AddTaskAndSave(team);
    }
    // A task of the work team in the open plan, saved.
    void AddTaskAndSave(TaskType* team)
    {
        // Needs the plan set by OpenPlanUsing(), and can be called again to add further tasks to
        // it. The order matters: the rows are created once the task is in the structure, and the
        // marking comes after that and before the save, so it covers the new task.
        auto& tasks = GetActualPlan()->GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team, plan->period));
        GetActualPlan()->GetActivitySchema().CreateRows();
        MarkEverything(*GetActualPlan());
        ASSERT_TRUE(SaveOpenPlan());
    }

    TaskTypeServer teams;
    PersonServer persons;
    // Empty until OpenPlanUsing() is called.
    std::unique_ptr<PlanID> plan;
};

} // namespace work_team
