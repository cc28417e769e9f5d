#include "../WorkTeamFixture.h"

#include "catalogues/workteams/TaskSelectedEvent.h"
#include "catalogues/workteams/TaskTypeEditingEvent.h"
#include "core/events/AddTaskEvent.h"
#include "core/events/EventBus.h"
#include "platform/broker/StatementFault.h"

namespace
{
using namespace work_team;

// Message boxes answered Yes, their texts kept.
class AnswerYes
{
public:
    explicit AnswerYes(Rows& texts)
    {
        previous_ = SetMessageBoxAnswerer([&texts](HWND, LPCSTR text, LPCSTR, UINT) {
            texts.emplace_back(text);
            return IDYES;
        });
    }
    ~AnswerYes() { SetMessageBoxAnswerer(previous_); }

private:
    MessageBoxAnswerer previous_;
};

bool CatalogueEnabled(CDialog* window, int id)
{
    return IsWindowEnabled(window->GetDlgItem(id)) != FALSE;
}

// "&New" greys every button and opens the editor without Apply on a work team "New"; OK inserts it
// with the next id and adds it as the selected last row; Cancel leaves no row and no work team.
// A stored work team's new name shows in its row after OK.
TEST_F(WorkTeamTest, NewAddsAStoredWorkTeamAndCancelLeavesNothing)
{
    FloatingTaskTypeDialog* window = Catalogue();
    ASSERT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers"}));
    const std::size_t teamsBefore = TaskTypeList->Count();

    for (const int ok : {0, 1}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Click(window->GetSafeHwnd(), TaskTypeDialog::NewId);
        for (const int id : {TaskTypeDialog::NewId, TaskTypeDialog::EditId, TaskTypeDialog::DeleteId,
                             static_cast<int>(IDCANCEL), TaskTypeDialog::HelpId})
            EXPECT_FALSE(CatalogueEnabled(window, id)) << id;
        ASSERT_NE(TeamEditor(), nullptr);
        EXPECT_FALSE(IsWindowVisible(TeamEditor()->GetDlgItem(DialogWorkTeam::ApplyId)));
        EXPECT_EQ(Text(TeamEditor()->GetSafeHwnd()), "Work Team New");
        EXPECT_TRUE(TeamEnabled(IDOK)) << "loading the name counts as an edit";
        SetWindowText(TeamEditor()->GetDlgItem(DialogWorkTeam::NameId), "Cutters");
        SetWindowText(TeamEditor()->GetDlgItem(DialogWorkTeam::AbbreviationId), "CT");
        DropCompetence("Welder", 2);
        Click(TeamEditor()->GetSafeHwnd(), ok ? IDOK : IDCANCEL);
        EXPECT_EQ(TeamEditor(), nullptr);
        EXPECT_FALSE(window->IsCreating());
        EXPECT_TRUE(CatalogueEnabled(window, TaskTypeDialog::NewId));
    }
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers", "Cutters"})) << "one row, of the confirmed one";
    EXPECT_EQ(TaskTypeList->Count(), teamsBefore + 1);
    TaskType* cutters = Team("Cutters");
    ASSERT_NE(cutters, nullptr);
    EXPECT_EQ(cutters->GetId(), 3);
    EXPECT_EQ(window->GetList().GetSelected()->GetTaskType(), cutters);
    EXPECT_EQ(StoredTeam(3), (Rows{"Cutters CT hidden 0", "Standard: Welder"}));
    EXPECT_EQ(Competence("Welder")->GetUseCount(), 2) << "the Riggers' and the Cutters'";

    ModeLessDialogWorkTeam* editor = EditTeam("Cutters");
    SetWindowText(editor->GetDlgItem(DialogWorkTeam::NameId), "Cutter crew");
    Click(editor->GetSafeHwnd(), IDOK);
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers", "Cutter crew"}));
    EXPECT_EQ(StoredTeam(3).front(), "Cutter crew CT hidden 0");
}

// A new work team whose Apply failed is not listed; one applied and then cancelled was stored and
// is listed, so that the list always shows what the table holds.
TEST_F(WorkTeamTest, ANewWorkTeamIsListedExactlyWhenItWasStored)
{
    FloatingTaskTypeDialog* window = Catalogue();
    Click(window->GetSafeHwnd(), TaskTypeDialog::NewId);
    SetWindowText(TeamEditor()->GetDlgItem(DialogWorkTeam::NameId), "Cutters");
    const Rows tables = DatabaseContent();
    ArmStatementFault(2);
    Click(TeamEditor()->GetSafeHwnd(), IDOK);
    DisarmStatementFault();
    EXPECT_EQ(messages, Rows{"The work team could not be stored."});
    ASSERT_NE(TeamEditor(), nullptr) << "OK does not close after a failed write";
    EXPECT_EQ(TeamEditor()->GetTaskType()->GetId(), 0) << "the id given is taken back";
    EXPECT_EQ(DatabaseContent(), tables);
    Click(TeamEditor()->GetSafeHwnd(), IDCANCEL);
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers"}));

    Click(window->GetSafeHwnd(), TaskTypeDialog::NewId);
    SetWindowText(TeamEditor()->GetDlgItem(DialogWorkTeam::NameId), "Cutters");
    Click(TeamEditor()->GetSafeHwnd(), DialogWorkTeam::ApplyId);
    Click(TeamEditor()->GetSafeHwnd(), IDCANCEL);
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers", "Cutters"}));
    ASSERT_NE(window->GetList().GetSelected(), nullptr);
    EXPECT_EQ(window->GetList().GetSelected()->GetTaskType(), Team("Cutters"));
    EXPECT_EQ(StoredTeam(3), Rows{"Cutters New hidden 0"});
}

// An editor that another window opened and the catalogue's New turned to the new work team goes with
// the catalogue, also when the catalogue is destroyed with a window that owns it rather than by its
// Cancel: left open, it would show and, on OK, store a work team the catalogue has dropped.
TEST_F(WorkTeamTest, AnEditorShowingTheNewWorkTeamGoesWhenTheCatalogueIsDestroyed)
{
    const std::size_t before = TaskTypeList->Count();
    OpenWorkTeamEditor(Team("Divers"), persons.Window(), FloatingDialogRequest(), 1);
    RunPendingMessages();
    Click(Catalogue()->GetSafeHwnd(), TaskTypeDialog::NewId);
    ASSERT_NE(TeamEditor(), nullptr);
    ASSERT_EQ(TeamEditor()->GetTaskType(), Catalogue()->GetNewTaskType());
    Catalogue()->DestroyWindow();
    RunPendingMessages();
    EXPECT_EQ(TeamEditor(), nullptr);
    if (TeamEditor()) Click(TeamEditor()->GetSafeHwnd(), IDOK);
    EXPECT_EQ(TaskTypeList->Count(), before);
}

// Delete asks first; a work team that a task of the open plan uses is refused with the message and
// nothing changes; an unused one is stored hidden, its row goes and the row before it is selected
// without a selection event; a failed write keeps it. A hidden work team stays listed while the
// open plan uses it, until the catalogue is opened anew.
TEST_F(WorkTeamTest, DeleteHidesAnUnusedWorkTeamAndRefusesOneInUse)
{
    Rows asked;
    AnswerYes yes(asked);
    TaskType* riggers = Team("Riggers");
    TaskType* divers = Team("Divers");
    OpenPlanUsing(riggers);
    EXPECT_EQ(riggers->GetUseCount(), 1);
    const Rows tables = DatabaseContent();

    ClickRow(Catalogue()->GetList(), CatalogueRow(riggers));
    Click(Catalogue()->GetSafeHwnd(), TaskTypeDialog::DeleteId);
    EXPECT_EQ(asked, (Rows{"Is Riggers to be removed", "Riggers is in use.\nEvt save plan and templates."}));
    EXPECT_EQ(DatabaseContent(), tables);
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers"}));

    asked.clear();
    ClickRow(Catalogue()->GetList(), CatalogueRow(divers));
    ArmStatementFault(2);
    Click(Catalogue()->GetSafeHwnd(), TaskTypeDialog::DeleteId);
    DisarmStatementFault();
    EXPECT_EQ(asked, (Rows{"Is Divers to be removed", "The work team could not be removed."}));
    EXPECT_EQ(divers->IsHidden(), 0);
    EXPECT_EQ(DatabaseContent(), tables);
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers"}));

    employee_editor::Counted<TaskSelectedEvent> selected;
    Click(Catalogue()->GetSafeHwnd(), TaskTypeDialog::DeleteId);
    EXPECT_EQ(StoredTeam(divers->GetId()), Rows{"Divers DV hidden 1"});
    EXPECT_EQ(CatalogueTitles(), Rows{"Riggers"});
    EXPECT_EQ(Catalogue()->GetList().GetSelected()->GetTaskType(), riggers);
    EXPECT_EQ(selected.count, 0);
    EXPECT_EQ(Team("Divers"), divers) << "kept in the catalogue of work teams";

    // The plan's task now belongs to the hidden work team.
    AddTaskAndSave(divers);
    ClosePlan();
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers"})) << "the closing plan still counted";
    teams.Close();
    RunPendingMessages();
    teams.Activate(FloatingDialogRequest());
    RunPendingMessages();
    EXPECT_EQ(CatalogueTitles(), Rows{"Riggers"}) << "opened anew with no plan open";
    OpenPlan(*plan);
    EXPECT_EQ(CatalogueTitles(), (Rows{"Riggers", "Divers"})) << "the open plan uses it";
}

// Dragging a row asks the plan for a task of its work team, once per drag, and runs no drag loop;
// a closing editor selects its work team's row, and a row marked as being edited cannot be deleted.
TEST_F(WorkTeamTest, ADraggedRowAsksForATaskAndAnEditedRowCannotBeDeleted)
{
    std::vector<TaskType*> asked;
    class Recorder : public EventSubscriber
    {
    public:
        explicit Recorder(std::vector<TaskType*>& teams) : teams_(teams)
        {
            AddEntry(new TypedOnEventEntry<Recorder, AddTaskEvent>(this, &Recorder::On));
        }
        void On(AddTaskEvent* event) { teams_.push_back(event->GetTaskType()); }

    private:
        std::vector<TaskType*>& teams_;
    } recorder(asked);
    TaskListBox& list = Catalogue()->GetList();
    DragRow(list, CatalogueRow(Team("Divers")), EmployeeList().GetSafeHwnd(), POINT{20, 20});
    EXPECT_EQ(asked, std::vector<TaskType*>{Team("Divers")});
    EXPECT_EQ(EmployeeList().GetRowCount(), 2) << "nothing was dropped";

    ModeLessDialogWorkTeam* editor = EditTeam("Divers");
    list.ClearSelection();
    editor->CloseNow();
    RunPendingMessages();
    EXPECT_EQ(list.GetSelected()->GetTaskType(), Team("Divers")) << "the row of the work team edited last";

    PublishEvent(new TaskTypeEditingEvent(Team("Riggers"), 1));
    EXPECT_EQ(list.GetSelected()->GetTaskType(), Team("Riggers"));
    EXPECT_FALSE(CatalogueEnabled(Catalogue(), TaskTypeDialog::DeleteId)) << "marked as being edited";
    EXPECT_TRUE(CatalogueEnabled(Catalogue(), TaskTypeDialog::EditId));
    PublishEvent(new TaskTypeEditingEvent(Team("Riggers"), 0));
    EXPECT_TRUE(CatalogueEnabled(Catalogue(), TaskTypeDialog::DeleteId));
}
} // namespace
