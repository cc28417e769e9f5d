#include "../WorkTeamFixture.h"

#include "HelpRecorder.h"

#include "app/WindowCloseDownEvent.h"
#include "catalogues/workteams/DialogWorkTeamClosed.h"
#include "catalogues/workteams/TaskAttributesChangedEvent.h"
#include "catalogues/workteams/TaskSelectedEvent.h"
#include "core/events/EventBus.h"
#include "platform/broker/StatementFault.h"

namespace
{
using namespace work_team;

// A competence dropped below the last row and one on the first row's top half, and an employee
// dropped above the member, are the work team's after Apply: the new requirements follow the
// existing one in drop order, the members follow the rows; the tables say the same, and so does
// the work team loaded again. An employee already listed is refused.
TEST_F(WorkTeamTest, DroppedCompetencesAndEmployeesAreTheWorkTeamsInItsTablesAndAfterARestart)
{
    TaskType* riggers = Team("Riggers");
    ModeLessDialogWorkTeam* editor = EditTeam("Riggers");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Text(editor->GetSafeHwnd()), "Work Team Riggers");
    RECT catalogueAt{};
    RECT editorAt{};
    Catalogue()->GetWindowRect(&catalogueAt);
    editor->GetWindowRect(&editorAt);
    EXPECT_EQ(editorAt.left, catalogueAt.right + 10);
    EXPECT_EQ(editorAt.top, catalogueAt.top);
    EXPECT_TRUE(IsWindowVisible(editor->GetDlgItem(DialogWorkTeam::ApplyId)));
    ASSERT_EQ(RequirementRows(), Rows{"Welder"});

    DropCompetence("Crane driver", BelowLast(CompetenceRows().GetList()));
    DropCompetence("Diver", 2);
    EXPECT_EQ(RequirementRows(), (Rows{"Diver", "Welder", "Crane driver"}));
    ShowEmployeePage();
    ASSERT_EQ(MemberRows(), Rows{"Anna Berg"});
    DropEmployee("Bo Dahl", 2);
    DropEmployee("Bo Dahl", BelowLast(EmployeeRows().GetList()));
    EXPECT_EQ(MemberRows(), (Rows{"Bo Dahl", "Anna Berg"})) << "listed already";
    EXPECT_EQ(TeamInMemory(*riggers),
              (Rows{"Riggers RG hidden 0", "Standard: Welder Diver", "member Anna Berg"}))
        << "nothing changes before Apply";

    employee_editor::Counted<TaskAttributesChangedEvent> changed;
    Click(editor->GetSafeHwnd(), DialogWorkTeam::ApplyId);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(TeamEnabled(IDOK));
    EXPECT_FALSE(TeamEnabled(DialogWorkTeam::ApplyId));
    EXPECT_EQ(EmployeeRows().GetList().GetSelected(), Employee("Anna Berg")) << "the last row ends selected";
    const Rows expected{"Riggers RG hidden 0", "Standard: Welder Diver", "Standard: Crane driver",
                        "Standard: Diver",     "member Bo Dahl",         "member Anna Berg"};
    EXPECT_EQ(StoredTeam(riggers->GetId()), expected);
    EXPECT_EQ(TeamInMemory(*riggers), expected);
    EXPECT_EQ(UseCounts(), (Rows{"Welder 1", "Diver 2", "Crane driver 1"}));

    // The restart: the catalogues come back from the database.
    DialogWorkTeamHandler::Instance().CloseEditor();
    teams.Close();
    CloseWindows();
    LoadCatalogues();
    EXPECT_EQ(TeamInMemory(*Team("Riggers")), expected);
    EXPECT_EQ(UseCounts(), (Rows{"Welder 1", "Diver 2", "Crane driver 1"}));
}

// Apply twice in one editor: the second makes no requirement again and releases no removed one
// again, because the page shows the stored work team after each Apply.
TEST_F(WorkTeamTest, ASecondApplyCreatesNothingTwiceAndReleasesNothingTwice)
{
    TaskType* riggers = Team("Riggers");
    ModeLessDialogWorkTeam* editor = EditTeam("Riggers");
    DropCompetence("Crane driver", BelowLast(CompetenceRows().GetList()));
    ClickRow(CompetenceRows().GetList(), 0);
    Click(CompetenceRows().GetSafeHwnd(), CompetencePage::RemoveId);
    ASSERT_EQ(RequirementRows(), Rows{"Crane driver"});
    Click(editor->GetSafeHwnd(), DialogWorkTeam::ApplyId);
    const Rows stored{"Riggers RG hidden 0", "Standard: Crane driver", "member Anna Berg"};
    ASSERT_EQ(StoredTeam(riggers->GetId()), stored);
    ASSERT_EQ(UseCounts(), (Rows{"Welder 0", "Diver 0", "Crane driver 1"}));

    for (const char* initials : {"RI", "RR"}) {
        SCOPED_TRACE(initials);
        SetWindowText(editor->GetDlgItem(DialogWorkTeam::AbbreviationId), initials);
        RunPendingMessages();
        Click(editor->GetSafeHwnd(), DialogWorkTeam::ApplyId);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(StoredTeam(riggers->GetId()), (Rows{std::string("Riggers ") + initials + " hidden 0",
                                                      "Standard: Crane driver", "member Anna Berg"}));
        EXPECT_EQ(riggers->GetRequirements().size(), 1u);
        EXPECT_EQ(UseCounts(), (Rows{"Welder 0", "Diver 0", "Crane driver 1"}));
        EXPECT_EQ(RequirementRows(), Rows{"Crane driver"});
    }
}

// "Remove" is grey without a selected row and takes the selected employee out; a list left empty
// leaves the work team without members and its Team rows deleted.
TEST_F(WorkTeamTest, RemovingTheLastEmployeeLeavesTheWorkTeamWithoutMembers)
{
    TaskType* riggers = Team("Riggers");
    ModeLessDialogWorkTeam* editor = EditTeam("Riggers");
    ShowEmployeePage();
    const HWND remove = EmployeeRows().GetDlgItem(EmployeePage::RemoveId);
    EXPECT_FALSE(IsWindowEnabled(remove));
    ClickRow(EmployeeRows().GetList(), 0);
    EXPECT_TRUE(IsWindowEnabled(remove));
    Click(EmployeeRows().GetSafeHwnd(), EmployeePage::RemoveId);
    EXPECT_TRUE(MemberRows().empty());
    EXPECT_FALSE(IsWindowEnabled(remove));
    Click(editor->GetSafeHwnd(), DialogWorkTeam::ApplyId);
    EXPECT_TRUE(riggers->GetMembers().empty());
    EXPECT_EQ(StoredTeam(riggers->GetId()), (Rows{"Riggers RG hidden 0", "Standard: Welder Diver"}));
    EXPECT_EQ(Employee("Anna Berg")->GetName(), std::string("Anna Berg")) << "the employee is not touched";
}

// A competence dropped onto the requirements but not yet applied is the editor's: the competence
// catalogue refuses to delete it, and Apply stores it afterwards.
TEST_F(WorkTeamTest, ACompetenceDroppedOntoTheRequirementsIsNotDeleted)
{
    TaskType* divers = Team("Divers");
    EditTeam("Divers");
    DropCompetence("Crane driver", 2);
    Qualification* crane = Competence("Crane driver");
    ASSERT_EQ(crane->GetUseCount(), 0);
    const Rows tables = DatabaseContent();
    CompetenceListBox& list = catalogue.Window()->GetList();
    ClickRow(list, RowOf<Qualification>(list, crane));
    Click(catalogue.Window()->GetSafeHwnd(), DialogCompetenceCataloque::DeleteId);
    EXPECT_EQ(messages, Rows{"Crane driver is in use."});
    EXPECT_EQ(DatabaseContent(), tables);
    EXPECT_EQ(Competence("Crane driver"), crane);

    messages.clear();
    Click(TeamEditor()->GetSafeHwnd(), DialogWorkTeam::ApplyId);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(StoredTeam(divers->GetId()), (Rows{"Divers DV hidden 0", "Standard: Crane driver"}));
}

// A write that fails at any of its statements is told, leaves the tables, the work team and the
// competences' use counts as they were and keeps the edits; the next Apply stores them.
TEST_F(WorkTeamTest, AFailedApplyLeavesTablesAndWorkTeamAsTheyWereAndKeepsTheEdits)
{
    TaskType* riggers = Team("Riggers");
    ModeLessDialogWorkTeam* editor = EditTeam("Riggers");
    SetWindowText(editor->GetDlgItem(DialogWorkTeam::NameId), "Lifters");
    DropCompetence("Crane driver", BelowLast(CompetenceRows().GetList()));
    ClickRow(CompetenceRows().GetList(), 0);
    Click(CompetenceRows().GetSafeHwnd(), CompetencePage::RemoveId);
    ShowEmployeePage();
    DropEmployee("Bo Dahl", BelowLast(EmployeeRows().GetList()));
    const Rows tables = DatabaseContent();
    const Rows before = TeamInMemory(*riggers);
    const Rows uses = UseCounts();

    unsigned failed = 0;
    for (unsigned n = 1; n < 40; ++n) {
        SCOPED_TRACE("statement " + std::to_string(n));
        messages.clear();
        ArmStatementFault(n);
        Click(editor->GetSafeHwnd(), DialogWorkTeam::ApplyId);
        DisarmStatementFault();
        if (messages.empty()) break; // stored: the fault lay beyond the last statement
        ++failed;
        EXPECT_EQ(messages, Rows{"The work team could not be stored."});
        EXPECT_EQ(DatabaseContent(), tables);
        EXPECT_EQ(TeamInMemory(*riggers), before);
        EXPECT_EQ(UseCounts(), uses);
        EXPECT_EQ(riggers->GetRemovedRequirements().size(), 0u);
        EXPECT_EQ(Text(editor->GetDlgItem(DialogWorkTeam::NameId)), "Lifters") << "the edits stay";
        EXPECT_EQ(RequirementRows(), Rows{"Crane driver"});
        EXPECT_EQ(MemberRows(), (Rows{"Anna Berg", "Bo Dahl"}));
        EXPECT_TRUE(TeamEnabled(DialogWorkTeam::ApplyId));
    }
    EXPECT_GE(failed, 8u) << "the row, the requirements and the members each had their turn";
    EXPECT_EQ(StoredTeam(riggers->GetId()),
              (Rows{"Lifters RG hidden 0", "Standard: Crane driver", "member Anna Berg", "member Bo Dahl"}));
    EXPECT_EQ(UseCounts(), (Rows{"Welder 0", "Diver 0", "Crane driver 1"}));
}

// One editor: re-targeted by the catalogue's selection and by TaskSelectedEvent without a
// question, OK refused for a name or abbreviation outside 1 to 50 characters, Help by the page
// shown, closed with the catalogue that opened it, DialogWorkTeamClosed last with 1 only after OK.
TEST_F(WorkTeamTest, OneEditorFollowsTheSelectionChecksItsTextsAndClosesWithItsOwner)
{
    HelpRecorder app;
    employee_editor::Counted<DialogWorkTeamClosed> closed;
    int accepted = -1;
    ModeLessDialogWorkTeam* editor = EditTeam("Riggers");
    SetWindowText(editor->GetDlgItem(DialogWorkTeam::NameId), "Unapplied");
    ClickRow(Catalogue()->GetList(), CatalogueRow(Team("Divers")));
    EXPECT_EQ(TeamEditor(), editor);
    EXPECT_EQ(editor->GetTaskType(), Team("Divers"));
    EXPECT_EQ(Text(editor->GetSafeHwnd()), "Work Team Divers");
    EXPECT_EQ(Text(editor->GetDlgItem(DialogWorkTeam::NameId)), "Divers");
    EXPECT_TRUE(messages.empty()) << "no question";
    EXPECT_STREQ(Team("Riggers")->GetTitle(), "Riggers");
    PublishEvent(new TaskSelectedEvent(Team("Riggers")));
    EXPECT_EQ(editor->GetTaskType(), Team("Riggers"));

    const std::string length = "Size of text should be between 1 and 50 characters";
    struct Case {
        const char* what;
        int field;
        std::string text;
    };
    const Case cases[] = {
        {"an empty name", DialogWorkTeam::NameId, ""},
        {"51 characters of abbreviation", DialogWorkTeam::AbbreviationId, std::string(51, 'x')}};
    const Rows tables = DatabaseContent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        SetWindowText(editor->GetDlgItem(c.field), c.text.c_str());
        RunPendingMessages();
        Click(editor->GetSafeHwnd(), IDOK);
        EXPECT_EQ(messages, Rows{length});
        ASSERT_EQ(TeamEditor(), editor) << "the editor stays open";
        EXPECT_EQ(GetFocus(), editor->GetDlgItem(c.field));
        EXPECT_EQ(DatabaseContent(), tables);
        SetWindowText(editor->GetDlgItem(c.field), c.field == DialogWorkTeam::NameId ? "Riggers" : "RG");
    }

    Click(editor->GetSafeHwnd(), DialogWorkTeam::HelpId);
    ShowEmployeePage();
    Click(editor->GetSafeHwnd(), DialogWorkTeam::HelpId);
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{65, 8}, {164, 8}}));

    // Opened by a window other than the catalogue: it stays when the catalogue closes.
    closed.count = 0;
    Catalogue()->CloseDialog();
    RunPendingMessages();
    EXPECT_EQ(TeamEditor(), nullptr) << "closed with its owner";
    EXPECT_EQ(closed.count, 1);
    CWnd other;
    OpenWorkTeamEditor(Team("Divers"), &other, FloatingDialogRequest(), 1);
    RunPendingMessages();
    teams.Activate(FloatingDialogRequest());
    RunPendingMessages();
    Click(Catalogue()->GetSafeHwnd(), IDCANCEL);
    ASSERT_NE(TeamEditor(), nullptr) << "not the window that opened it";

    class Last : public EventSubscriber
    {
    public:
        explicit Last(int& flag)
        {
            AddEntry(new TypedOnEventEntry<Last, DialogWorkTeamClosed>(this, &Last::On));
            flag_ = &flag;
        }
        void On(DialogWorkTeamClosed* event)
        {
            *flag_ = event->IsAccepted();
            editorGone = DialogWorkTeamHandler::Instance().GetEditor() == nullptr;
        }
        bool editorGone = false;

    private:
        int* flag_;
    } last(accepted);
    SetWindowText(TeamEditor()->GetDlgItem(DialogWorkTeam::NameId), "Deep divers");
    Click(TeamEditor()->GetSafeHwnd(), IDOK);
    EXPECT_EQ(TeamEditor(), nullptr);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(last.editorGone);
    EXPECT_EQ(StoredTeam(Team("Deep divers")->GetId()), Rows{"Deep divers DV hidden 0"});
}
} // namespace
