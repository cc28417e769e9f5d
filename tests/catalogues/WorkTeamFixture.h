#pragma once

#include "EmployeeEditorFixture.h"
#include "MarkDirty.h"

#include "catalogues/CompetencePage.h"
#include "catalogues/DialogWorkTeamHandler.h"
#include "catalogues/EmployeePage.h"
#include "catalogues/FloatingTaskTypeDialog.h"
#include "catalogues/ModeLessDialogWorkTeam.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/PlanID.h"
#include "core/Task.h"
#include "db/PlanRegister.h"
#include "db/TaskTypeStore.h"
#include "dragdrop/DragSession.h"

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
    FloatingTaskTypeDialog* Window() const { return dynamic_cast<FloatingTaskTypeDialog*>(GetDialog()); }
};

// The employees as the employee catalogue drags them to a work-team editor: drag kind 8 with the
// employee as payload.
class PersonDragList : public ObjectListBox<Person>
{
public:
    static constexpr int ControlId = 1004;
    explicit PersonDragList(CWnd* owner) : ObjectListBox<Person>(owner, ControlId)
    {
        AppendColumn(new ObjectListBoxColumn<Person>(ControlId, Representation<Person>(&Name), 0));
    }

protected:
    int DragObject(Person* person) override
    {
        DragSession session(8, person, this);
        return session.RunDragLoop();
    }

private:
    static void Name(Person* person, char* buffer, int size)
    {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", person->GetName());
    }
};

class PersonListHost : public CDialog
{
public:
    PersonListHost() : CDialog(&layout_), list(this)
    {
        Create(nullptr);
        ShowWindow(SW_SHOW);
    }
    ~PersonListHost() override
    {
        if (GetSafeHwnd()) DestroyWindow();
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const auto& entry : *PersonList)
            list.AddObject(entry.second.get());
        return TRUE;
    }
    PersonDragList list;

protected:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, list.ControlId, list); }

private:
    static inline const DialogTemplate layout_{
        WS_POPUP | WS_CAPTION,
        "Employees",
        0,
        0,
        120,
        70,
        "MS Sans Serif",
        8,
        {{PersonDragList::ControlId, "LISTBOX", "",
          WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 4, 4, 112,
          60}}};
};

// Beside the employee editor's set-up (three competences, two employees, the competence
// catalogue): the work teams "Riggers" (requirement Welder or Diver, member Anna Berg) and
// "Divers" (no requirement, no member), stored and loaded as at start-up, the work-team catalogue
// and a list to drag employees from.
class WorkTeamTest : public employee_editor::EmployeeEditorTest
{
protected:
    void SetUp() override
    {
        EmployeeEditorTest::SetUp();
        CloseWindows();
        TaskType riggers(0, "Riggers", "RG", 0);
        auto requirement = std::make_unique<ResourceRequirement>(0, "Standard");
        requirement->GetAccepted() = {Competence("Welder"), Competence("Diver")};
        riggers.GetRequirements().push_back(std::move(requirement));
        riggers.GetMembers().push_back(Employee("Anna Berg"));
        ASSERT_EQ(InsertTaskType(riggers), 0);
        TaskType divers(0, "Divers", "DV", 0);
        ASSERT_EQ(InsertTaskType(divers), 0);
        LoadCatalogues();
        OpenWindows();
        people = std::make_unique<PersonListHost>();
        teams.Activate(FloatingDialogRequest());
        RunPendingMessages();
        ASSERT_NE(Catalogue(), nullptr);
    }
    void TearDown() override
    {
        DialogWorkTeamHandler::Instance().CloseEditor();
        teams.Close();
        people.reset();
        RunPendingMessages();
        EmployeeEditorTest::TearDown();
    }

    FloatingTaskTypeDialog* Catalogue() const { return teams.Window(); }
    static ModeLessDialogWorkTeam* TeamEditor() { return DialogWorkTeamHandler::Instance().GetEditor(); }
    static bool TeamEnabled(int id) { return IsWindowEnabled(TeamEditor()->GetDlgItem(id)) != FALSE; }
    static CompetencePage& CompetenceRows() { return TeamEditor()->GetCompetencePage(); }
    static EmployeePage& EmployeeRows() { return TeamEditor()->GetEmployeePage(); }
    static void ShowEmployeePage()
    {
        TeamEditor()->GetSheet().SetActivePage(1);
        RunPendingMessages();
    }
    static TaskType* Team(const char* title)
    {
        for (const auto& entry : *TaskTypeList)
            if (std::string(entry.second->GetTitle()) == title) return entry.second.get();
        return nullptr;
    }
    // The catalogue's row of the work team, or -1.
    int CatalogueRow(const TaskType* team)
    {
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
        CompetenceListBox& list = catalogue.Window()->GetList();
        DragRow(list, RowOf<Qualification>(list, Competence(text)), CompetenceRows().GetList().GetSafeHwnd(),
                POINT{20, y});
    }
    void DropEmployee(const char* name, int y)
    {
        DragRow(people->list, RowOf<Person>(people->list, Employee(name)),
                EmployeeRows().GetList().GetSafeHwnd(), POINT{20, y});
    }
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
        Rows rows = TextRows(
            "SELECT tekst || ' ' || initials || ' hidden ' || hidden FROM TaskType WHERE id = " + team);
        for (const std::string& requirement :
             TextRows("SELECT id FROM TaskResourceRequirement WHERE taskType = " + team + " ORDER BY id")) {
            std::string line =
                TextRows("SELECT tekst FROM TaskResourceRequirement WHERE id = " + requirement).front() + ":";
            for (const std::string& competence : TextRows("SELECT q.tekst FROM AcceptedQualification a, "
                                                          "Qualification q WHERE q.id = a.qualification "
                                                          "AND a.requirement = " +
                                                          requirement + " ORDER BY a.priority"))
                line += " " + competence;
            rows.push_back(line);
        }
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
        plan = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                        PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*plan), 0);
        OpenPlan(*plan);
        AddTaskAndSave(team);
    }
    // A task of the work team in the open plan, saved.
    void AddTaskAndSave(TaskType* team)
    {
        auto& tasks = GetActualPlan()->GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team, plan->period));
        GetActualPlan()->GetActivitySchema().CreateRows();
        MarkEverything(*GetActualPlan());
        ASSERT_TRUE(SaveOpenPlan());
    }

    TaskTypeServer teams;
    std::unique_ptr<PersonListHost> people;
    std::unique_ptr<PlanID> plan;
};

} // namespace work_team
