#include "../WorkTeamFixture.h"
#include "HelpRecorder.h"
#include "ListRowSteps.h"
#include "MenuClick.h"

#include "catalogues/DragDropTargetSelector.h"
#include "catalogues/employees/AcquireEmployeeCataloqueEvent.h"
#include "catalogues/employees/FloatingPersonDialog.h"
#include "catalogues/employees/PersonOrder.h"
#include "catalogues/employees/ReleaseEmployeeCataloqueEvent.h"
#include "commands/structure/StructureAddResourceCommand.h"
#include "core/events/AddResourceEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "platform/broker/StatementFault.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace
{
using namespace work_team;
using D = PersonDialog;

// Message boxes answered with a fixed answer, their texts kept.
class Answer
{
public:
    Answer(Rows& texts, int answer)
    {
        previous_ = SetMessageBoxAnswerer([&texts, answer](HWND, LPCSTR text, LPCSTR, UINT) {
            texts.emplace_back(text);
            return answer;
        });
    }
    ~Answer() { SetMessageBoxAnswerer(previous_); }

private:
    MessageBoxAnswerer previous_;
};

// Beside the work-team set-up (Anna Berg "An", Bo Dahl "Bo", the employee catalogue open): Bo Dahl has the
// competence Diver, "Cy Ek" is stored hidden and "eva Lind" ("ev") has none.
class EmployeeCatalogueTest : public WorkTeamTest
{
protected:
    void SetUp() override
    {
        WorkTeamTest::SetUp();
        Person* bo = Employee("Bo Dahl");
        bo->GetRequirements().front()->GetAccepted().push_back(Competence("Diver"));
        Competence("Diver")->AddReference();
        ASSERT_EQ(UpdatePerson(*bo), 0);
        for (const auto& [name, initials, hidden] :
             {std::tuple{"Cy Ek", "Cy", 1}, std::tuple{"eva Lind", "ev", 0}}) {
            auto* person = new Person(0, name, initials, hidden);
            ASSERT_EQ(InsertPerson(*person), 0);
            PersonList->Insert(Row<Person>(person->GetId(), 0), person);
        }
        Window()->RebuildRows(true);
    }
    void TearDown() override
    {
        added.clear();
        WorkTeamTest::TearDown();
    }

    FloatingPersonDialog* Window() const { return persons.Window(); }
    PersonListBox& List() const { return Window()->GetList(); }
    bool Enabled(int id) const { return IsWindowEnabled(Window()->GetDlgItem(id)) != FALSE; }
    // The rows as "mark|initials|competence|name", the mark ">" while the plan lacks the employee.
    Rows ListRows() const
    {
        Rows rows;
        for (int row = 0; row < List().GetRowCount(); ++row) {
            PersonHandler* handler = List().At(row);
            COLORREF colour = 0;
            int shape = 0;
            std::string text = PersonListBox::MarkNotInPlan(handler, colour, shape) ? ">" : " ";
            for (auto* write : {&PersonListBox::WriteInitials, &PersonListBox::WriteCompetence,
                                &PersonListBox::WriteName}) {
                char cell[256] = {};
                write(handler, cell, sizeof cell);
                text += std::string("|") + cell;
            }
            rows.push_back(text);
        }
        return rows;
    }
    int RowOfEmployee(const char* name) const
    {
        for (int row = 0; row < List().GetRowCount(); ++row)
            if (std::string(List().At(row)->GetPerson()->GetName()) == name) return row;
        return -1;
    }
    // The colour drawn in the middle of the row's mark cell.
    QRgb MarkPixel(int row) const
    {
        List().UpdateWindow();
        RunPendingMessages();
        const RECT cell = List().GetColumns()->GetCellRect(RowRect(List(), row));
        const QImage image = WindowTable::Instance().Find(List().GetSafeHwnd())->widget->grab().toImage();
        return image.pixel((cell.left + cell.right) / 2 - 2, (cell.top + cell.bottom) / 2) & 0xFFFFFF;
    }
    // Adds the employee's row to the open plan's duty side as the structure command does.
    void AddToPlan(const char* name)
    {
        auto& resources = GetActualPlan()->GetDutySchema().GetStructure();
        added.push_back(std::make_unique<StructureAddResourceCommand>(
            &resources, new Resource(&resources, Employee(name), resources, plan->period)));
        added.back()->Do();
        RunPendingMessages();
    }
    void OpenMarch()
    {
        plan = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                        PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*plan), 0);
        OpenPlan(*plan);
        RunPendingMessages();
    }

    std::vector<std::unique_ptr<StructureAddResourceCommand>> added;
};

// Without a plan the employees that are not hidden are listed by id, every one marked; the
// structure commands clear and set a row's mark at once; a hidden employee the open plan has is
// listed while it is open, without a mark.
TEST_F(EmployeeCatalogueTest, TheRowsAndTheirMarksFollowTheOpenPlan)
{
    const Rows noPlan{">|An||Anna Berg", ">|Bo|Di|Bo Dahl", ">|ev||eva Lind"};
    EXPECT_EQ(ListRows(), noPlan);
    EXPECT_EQ(MarkPixel(0), 0x000000u) << "a black triangle";

    OpenMarch();
    EXPECT_EQ(ListRows(), noPlan);
    AddToPlan("Bo Dahl");
    EXPECT_EQ(ListRows(), (Rows{">|An||Anna Berg", " |Bo|Di|Bo Dahl", ">|ev||eva Lind"}));
    EXPECT_NE(MarkPixel(1), 0x000000u) << "no mark";
    added.back()->Undo();
    EXPECT_EQ(ListRows(), noPlan) << "released";
    added.back()->Redo();
    AddToPlan("Cy Ek");
    ASSERT_TRUE(SaveOpenPlan());
    added.clear();

    ClosePlan();
    RunPendingMessages();
    EXPECT_EQ(ListRows(), noPlan);
    OpenPlan(*plan);
    RunPendingMessages();
    EXPECT_EQ(ListRows(), (Rows{">|An||Anna Berg", " |Bo|Di|Bo Dahl", " |Cy||Cy Ek", ">|ev||eva Lind"}));
}

// A duty template's employee rows are not the plan's: an employee entering or leaving one keeps
// the mark the open plan gives it, and so does an employee whose second row of the plan goes while
// the first stays.
TEST_F(EmployeeCatalogueTest, TheMarksFollowTheOpenPlansDutySideOnly)
{
    OpenMarch();
    const Range<Time> weeks(Date(2024, 3, 4), Date(2024, 3, 18));
    DutyTemplateID record{7, SimpleString(), 1, weeks};
    DutyTemplatePlan rota(record);
    auto& rows = rota.GetDutySchema().GetStructure();
    StructureAddResourceCommand intoRota(&rows, new Resource(&rows, Employee("Anna Berg"), rows, weeks));
    intoRota.Do();
    RunPendingMessages();
    EXPECT_EQ(ListRows()[0], ">|An||Anna Berg") << "a template's row";

    AddToPlan("Anna Berg");
    AddToPlan("Anna Berg");
    EXPECT_EQ(ListRows()[0], " |An||Anna Berg");
    intoRota.Undo();
    RunPendingMessages();
    EXPECT_EQ(ListRows()[0], " |An||Anna Berg") << "the template's row went";
    added.back()->Undo();
    RunPendingMessages();
    EXPECT_EQ(ListRows()[0], " |An||Anna Berg") << "her first row stays";
    added.front()->Undo();
    RunPendingMessages();
    EXPECT_EQ(ListRows()[0], ">|An||Anna Berg");
    added.clear();
}

// Each header sorts ascending by its key, byte-wise and case-sensitive; equal keys change places
// at every sort; the vacancy register's order of names is the same comparison.
TEST_F(EmployeeCatalogueTest, TheHeadersSortAscendingAndEqualKeysSwapAtEverySort)
{
    struct Case {
        int header;
        Rows names;
    };
    const Case cases[] = {
        {D::InitialsId, {"Anna Berg", "Bo Dahl", "eva Lind"}},
        {D::CompetenceId, {"eva Lind", "Anna Berg", "Bo Dahl"}},
        {D::CompetenceId, {"Anna Berg", "eva Lind", "Bo Dahl"}},
        {D::NameId, {"Anna Berg", "Bo Dahl", "eva Lind"}}, // lower case after upper case
    };
    for (const Case& c : cases) {
        Click(Window()->GetSafeHwnd(), c.header);
        Rows names;
        for (int row = 0; row < List().GetRowCount(); ++row)
            names.emplace_back(List().At(row)->GetPerson()->GetName());
        EXPECT_EQ(names, c.names) << c.header;
    }
    std::vector<Person*> people{Employee("eva Lind"), Employee("Bo Dahl"), Employee("Anna Berg")};
    SortByInsertion(people, ComparePersonName());
    EXPECT_EQ(people,
              (std::vector<Person*>{Employee("Anna Berg"), Employee("Bo Dahl"), Employee("eva Lind")}));
}

// New greys every button and opens the editor without Apply on "NN"; Cancel leaves no row and no
// employee; OK stores it, and it becomes the selected, marked last row and enters the catalogue.
// Edit opens the stored employee with Apply; a stored change shows in its row, and the closing
// editor selects it.
TEST_F(EmployeeCatalogueTest, NewAndEditGoThroughTheEditorAndAStoredChangeIsListed)
{
    const std::size_t before = PersonList->Count();
    for (const int ok : {0, 1}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Click(Window()->GetSafeHwnd(), D::NewId);
        for (const int id : {D::NewId, D::EditId, D::DeleteId, static_cast<int>(IDCANCEL), D::HelpId})
            EXPECT_FALSE(Enabled(id)) << id;
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Text(Editor()->GetDlgItem(DialogEmployee::NameId)), "NN");
        EXPECT_FALSE(IsWindowVisible(Editor()->GetDlgItem(DialogEmployee::ApplyId)));
        SetWindowText(Editor()->GetDlgItem(DialogEmployee::NameId), "Dan Roe");
        SetWindowText(Editor()->GetDlgItem(DialogEmployee::InitialsId), "DR");
        DragCompetence("Crane driver", BelowLastRow());
        Click(Editor()->GetSafeHwnd(), ok ? IDOK : IDCANCEL);
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(Window()->IsCreating(), 0);
        EXPECT_EQ(Window()->GetNewPerson(), nullptr);
        EXPECT_TRUE(Enabled(D::NewId));
        EXPECT_EQ(PersonList->Count(), before + static_cast<std::size_t>(ok));
    }
    EXPECT_EQ(ListRows().back(), ">|DR|Cr|Dan Roe");
    ASSERT_NE(List().GetSelected(), nullptr);
    EXPECT_EQ(List().GetSelected()->GetPerson(), Employee("Dan Roe"));
    EXPECT_EQ(
        TextRows("SELECT navn FROM ResourceType WHERE id = " + std::to_string(Employee("Dan Roe")->GetId())),
        Rows{"Dan Roe"});

    list_rows::DoubleClickRow(Window()->GetSafeHwnd(), D::ListId, RowOfEmployee("Anna Berg"));
    RunPendingMessages();
    ASSERT_NE(Editor(), nullptr) << "a double click edits";
    EXPECT_EQ(Editor()->GetEmployee(), Employee("Anna Berg"));
    Editor()->CloseNow();
    RunPendingMessages();

    ClickRow(List(), RowOfEmployee("Bo Dahl"));
    Click(Window()->GetSafeHwnd(), D::EditId);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetEmployee(), Employee("Bo Dahl"));
    EXPECT_TRUE(IsWindowVisible(Editor()->GetDlgItem(DialogEmployee::ApplyId)));
    SetWindowText(Editor()->GetDlgItem(DialogEmployee::NameId), "Bo Dahlin");
    List().ClearSelection();
    Click(Editor()->GetSafeHwnd(), IDOK);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(ListRows()[1], ">|Bo|Di|Bo Dahlin");
    EXPECT_EQ(TextRows("SELECT navn FROM ResourceType WHERE id = " +
                       std::to_string(Employee("Bo Dahlin")->GetId())),
              Rows{"Bo Dahlin"});
    ASSERT_NE(List().GetSelected(), nullptr) << "the row of the employee edited last";
    EXPECT_EQ(std::string(List().GetSelected()->GetPerson()->GetName()), "Bo Dahlin");
}

// While a new employee is in the editor the list stays usable and the editor follows it; the new
// employee, never stored, then leaves neither a row nor a catalogue entry when the editor closes
// with OK on the other employee.
TEST_F(EmployeeCatalogueTest, ANewEmployeeTheEditorLeftUnstoredIsDroppedWhateverTheEditorSaved)
{
    const Rows rows = ListRows();
    const std::size_t before = PersonList->Count();
    Click(Window()->GetSafeHwnd(), D::NewId);
    ClickRow(List(), RowOfEmployee("Bo Dahl"));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetEmployee(), Employee("Bo Dahl"));
    SetWindowText(Editor()->GetDlgItem(DialogEmployee::InitialsId), "BD");
    Click(Editor()->GetSafeHwnd(), IDOK);
    ASSERT_EQ(Editor(), nullptr);
    EXPECT_EQ(Window()->IsCreating(), 0);
    EXPECT_EQ(PersonList->Count(), before);
    EXPECT_EQ(PersonList->FindById(0), nullptr);
    EXPECT_EQ(ListRows(), (Rows{rows[0], ">|BD|Di|Bo Dahl", rows[2]}));
    EXPECT_EQ(TextRows("SELECT COUNT(*) FROM ResourceType WHERE navn = 'NN'"), Rows{"0"});
}

// An editor that another window opened and the catalogue's New turned to the new employee goes with
// the catalogue, also when the catalogue is destroyed with a window that owns it rather than by its
// Cancel: left open, it would show and, on OK, store an employee the catalogue has dropped.
TEST_F(EmployeeCatalogueTest, AnEditorShowingTheNewEmployeeGoesWhenTheCatalogueIsDestroyed)
{
    const std::size_t before = PersonList->Count();
    EditEmployee(Employee("Anna Berg"), Catalogue(), FloatingDialogRequest());
    RunPendingMessages();
    Click(Window()->GetSafeHwnd(), D::NewId);
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Editor()->GetEmployee(), Window()->GetNewPerson());
    Window()->DestroyWindow();
    RunPendingMessages();
    EXPECT_EQ(Editor(), nullptr);
    if (Editor()) Click(Editor()->GetSafeHwnd(), IDOK);
    EXPECT_EQ(PersonList->Count(), before);
    EXPECT_EQ(TextRows("SELECT COUNT(*) FROM ResourceType WHERE navn = 'NN'"), Rows{"0"});
}

// Delete asks first; No keeps the employee; an employee the open plan has is refused with the
// message and nothing changes; a failed write is reported and changes nothing; otherwise the
// employee is stored hidden with its competences, its row goes and the row before it is selected.
TEST_F(EmployeeCatalogueTest, DeleteIsRefusedWhileInUseAndOtherwiseHidesTheEmployee)
{
    Person* bo = Employee("Bo Dahl");
    const std::string id = std::to_string(bo->GetId());
    OpenMarch();
    AddToPlan("Bo Dahl");
    Rows asked;
    {
        Answer no(asked, IDNO);
        ClickRow(List(), RowOfEmployee("Bo Dahl"));
        Click(Window()->GetSafeHwnd(), D::DeleteId);
    }
    {
        Answer yes(asked, IDYES);
        Click(Window()->GetSafeHwnd(), D::DeleteId);
    }
    EXPECT_EQ(asked, (Rows{"Is Bo Dahl to be removed", "Is Bo Dahl to be removed",
                           "Bo Dahl is in use.\nEvt save plan and templates."}));
    EXPECT_EQ(bo->IsHidden(), 0);
    EXPECT_EQ(RowOfEmployee("Bo Dahl"), 1);

    added.back()->Undo();
    added.clear(); // the undone command deletes its resource
    const Rows tables = DatabaseContent();
    asked.clear();
    {
        Answer yes(asked, IDYES);
        ArmStatementFault(1);
        Click(Window()->GetSafeHwnd(), D::DeleteId);
        DisarmStatementFault();
    }
    EXPECT_EQ(asked, (Rows{"Is Bo Dahl to be removed", "The employee could not be removed."}));
    EXPECT_EQ(bo->IsHidden(), 0);
    EXPECT_EQ(DatabaseContent(), tables);
    EXPECT_EQ(RowOfEmployee("Bo Dahl"), 1);

    asked.clear();
    {
        Answer yes(asked, IDYES);
        Click(Window()->GetSafeHwnd(), D::DeleteId);
    }
    EXPECT_EQ(asked, Rows{"Is Bo Dahl to be removed"});
    EXPECT_EQ(TextRows("SELECT hidden FROM ResourceType WHERE id = " + id), Rows{"1"});
    EXPECT_EQ(StoredCompetences(bo->GetId()), Rows{"1 Diver"});
    EXPECT_EQ(ListRows(), (Rows{">|An||Anna Berg", ">|ev||eva Lind"}));
    ASSERT_NE(List().GetSelected(), nullptr);
    EXPECT_EQ(List().GetSelected()->GetPerson(), Employee("Anna Berg"));
    EXPECT_EQ(PersonList->FindById(bo->GetId()), bo) << "stays in the catalogue";
}

// With no work-team editor a dragged row the plan lacks asks the duty plan for it, once, and one
// the plan has asks nothing; while an editor is open a row is dragged to it (kind 8) and is
// stored in the work team's members by Apply. One release disarms after two acquires.
TEST_F(EmployeeCatalogueTest, ADraggedRowAsksTheDutyPlanOrGoesToTheWorkTeamEditor)
{
    std::vector<Person*> asked;
    class Recorder : public EventSubscriber
    {
    public:
        explicit Recorder(std::vector<Person*>& people) : people_(people)
        {
            AddEntry(new TypedOnEventEntry<Recorder, AddResourceEvent>(this, &Recorder::On));
        }
        void On(AddResourceEvent* event) { people_.push_back(event->GetPerson()); }

    private:
        std::vector<Person*>& people_;
    } recorder(asked);
    OpenMarch();
    AddToPlan("Bo Dahl");
    for (const char* name : {"Anna Berg", "Bo Dahl"})
        DragRow(List(), RowOfEmployee(name), Catalogue()->GetList().GetSafeHwnd(), POINT{20, 20});
    EXPECT_EQ(asked, std::vector<Person*>{Employee("Anna Berg")});

    PublishEvent(new AcquireEmployeeCataloqueEvent);
    PublishEvent(new AcquireEmployeeCataloqueEvent);
    PublishEvent(new ReleaseEmployeeCataloqueEvent);
    EXPECT_EQ(DragDropTargetSelector::Instance().IsArmed(), 0);

    ASSERT_NE(EditTeam("Divers"), nullptr);
    EXPECT_EQ(DragDropTargetSelector::Instance().IsArmed(), 1);
    ShowEmployeePage();
    DragRow(List(), RowOfEmployee("Bo Dahl"), EmployeeRows().GetList().GetSafeHwnd(), POINT{20, 2});
    EXPECT_EQ(MemberRows(), Rows{"Bo Dahl"}) << "a row the plan has is dragged too";
    Click(TeamEditor()->GetSafeHwnd(), DialogWorkTeam::ApplyId);
    EXPECT_EQ(StoredTeam(Team("Divers")->GetId()), (Rows{"Divers DV hidden 0", "member Bo Dahl"}));
    EXPECT_EQ(asked.size(), 1u) << "no request to the duty plan";
}
} // namespace

namespace
{
RECT ScreenRect(CWnd* window)
{
    RECT rect{};
    window->GetWindowRect(&rect);
    return rect;
}

// Opened beside the request's left or right side at its top; asked again while open it keeps its
// place. Help is topic 68 as a pop-up; the list's "&Properties..." edits the row; Close closes the
// editor the catalogue opened, and the catalogue.
TEST_F(EmployeeCatalogueTest, PlacedBesideItsRequestWithHelpMenuAndClose)
{
    HelpRecorder app;
    for (const int side : {1, 2}) {
        persons.Close();
        RunPendingMessages();
        persons.Activate(FloatingDialogRequest(700, 150, 1000, 450, side, 20));
        RunPendingMessages();
        ASSERT_NE(Window(), nullptr);
        const RECT at = ScreenRect(Window());
        EXPECT_EQ(side == 1 ? at.right + 20 : at.left - 20, side == 1 ? 700 : 1000) << side;
        EXPECT_EQ(at.top, 150);
        FloatingPersonDialog* open = Window();
        persons.Activate(FloatingDialogRequest(0, 0, 100, 100, 2, 10));
        RunPendingMessages();
        EXPECT_EQ(Window(), open);
        EXPECT_EQ(ScreenRect(Window()).left, at.left) << "kept its place";
    }
    Click(Window()->GetSafeHwnd(), D::HelpId);
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{68, HELP_CONTEXTPOPUP}}));

    // The popup is answered once it runs; a press queued before it may come first.
    Rows offered;
    std::function<void(int)> answer = [&](int tries) {
        QTimer::singleShot(0, [&, tries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (tries > 0) answer(tries - 1);
                return;
            }
            for (QAction* action : menu->actions())
                offered.push_back(action->text().toStdString());
            ClickMenuAction(menu, menu->actions().front());
        });
    };
    answer(20);
    DialogScript::RightClickAt(List().GetSafeHwnd(), list_rows::RowMiddle(List().GetSafeHwnd(), 1));
    for (int i = 0; i < 25 && offered.empty(); ++i)
        RunPendingMessages();
    EXPECT_EQ(offered, Rows{"&Properties..."});
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetEmployee(), Employee("Bo Dahl"));

    Click(Window()->GetSafeHwnd(), IDCANCEL);
    EXPECT_EQ(Editor(), nullptr) << "closed with the catalogue that opened it";
    EXPECT_EQ(Window(), nullptr);
}
} // namespace
