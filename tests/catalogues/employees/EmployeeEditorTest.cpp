/*
 * Drives the employee editor the way a user does, dragging rows out of the catalogue lists,
 * clicking buttons and publishing selection events, and then compares three places: the rows in
 * the editor, the Person object and the database tables. An edit lives in the editor until Apply
 * or OK, so the tests look at object and tables on both sides of that click. Message texts gather
 * in the fixture's messages, which a test clears before the step whose messages it compares. Use
 * counts of competences and profiles show who holds what, and snapshots from DatabaseContent()
 * show that a refused or failed step wrote nothing.
 */
#include "../EmployeeEditorFixture.h"

#include "app/WindowCloseDownEvent.h"
#include "app/settings/Options.h"
#include "catalogues/employees/DialogEmployeeClosed.h"
#include "catalogues/employees/EmployeeCompetences.h"
#include "catalogues/employees/PersonSelectedEvent.h"
#include "catalogues/employees/ScheduleWarningMessage.h"
#include "core/events/DefaultWorkHourProfileEvent.h"
#include "core/events/EventBus.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/ZQDropTarget.h"
#include "platform/broker/StatementFault.h"
#include "platform/win/windows/WindowTable.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace
{
using namespace employee_editor;
using Rows = std::vector<std::string>;

// Another list that takes competences.
class TakesCompetences : public ZQDropTarget
{
public:
    // Ends the registration even when a failed ASSERT leaves the test early. On the normal path
    // the test has already called Unregister, so it runs a second time here.
    ~TakesCompetences() override { Unregister(); }
    // The kind is compared here and in DragOver but not in Drop, which casts the payload straight
    // to Qualification.
    int DragEnter(CWnd*, DragSession* session, POINT) override { return session->GetKind() == 7; }
    int DragOver(CWnd*, DragSession* session, POINT) override { return session->GetKind() == 7; }
    int Drop(CWnd*, DragSession* session, POINT) override
    {
        taken = static_cast<Qualification*>(session->GetPayload());
        return 1;
    }
    // Null until a drop arrives. Points at the dragged object without owning it, so the test can
    // check that the catalogue's own competence was handed over and not a copy.
    Qualification* taken = nullptr;
};

// A profile and three competences dragged from the real catalogue lists onto an employee and
// applied: after a restart the employee has that profile and the competences with priorities 1, 2,
// 3 in list order. A competence already listed is refused.
TEST_F(EmployeeEditorTest, ADraggedProfileAndCompetencesAreTheEmployeesAfterARestart)
{
    Person* anna = Employee("Anna Berg");
    ASSERT_NE(Edit(anna), nullptr);
    EXPECT_EQ(Text(Editor()->GetSafeHwnd()), "Employee Anna Berg");
    // Both buttons start grey, so finding them enabled further down is the effect of the drop.
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_FALSE(Enabled(DialogEmployee::ApplyId));

    DragCompetence("Diver", BelowLastRow());
    EXPECT_EQ(EmployeeRows(), Rows{"Diver"});
    EXPECT_TRUE(Enabled(IDOK)) << "a drop is an edit";
    EXPECT_TRUE(Enabled(DialogEmployee::ApplyId));
    // A drop at y = 1 hits the top half of the first row and inserts before it, which puts Welder
    // ahead of Diver although it was dragged later.
    DragCompetence("Welder", 1);
    DragCompetence("Crane driver", BelowLastRow());
    EXPECT_EQ(EmployeeRows(), (Rows{"Welder", "Diver", "Crane driver"}));
    // Diver stands in the middle and is dropped at the end, so the unchanged order rules out a
    // move as well as a second row.
    DragCompetence("Diver", BelowLastRow());
    EXPECT_EQ(EmployeeRows(), (Rows{"Welder", "Diver", "Crane driver"})) << "listed already";
    EXPECT_TRUE(CompetencesOf(*anna).empty()) << "nothing changes before Apply";

    ShowSchedulePage();
    DragProfile("Day shift");
    EXPECT_EQ(Schedule().GetList().GetProfile(), Profile("Day shift"));
    EXPECT_EQ(Text(Schedule().GetDlgItem(EmployeeSchedulePage::NameId)), "Day shift");
    EXPECT_EQ(TotalMinutes(), 37 * 60 + 30);

    // Counting starts after the profile was dropped, so the one event found below belongs to the
    // Apply click.
    Counted<DefaultWorkHourProfileEvent> defaults;
    Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
    EXPECT_FALSE(Enabled(IDOK)) << "applied";
    EXPECT_EQ(defaults.count, 1) << "a new profile is announced once it is stored";
    const int id = anna->GetId();
    // The number is the place in the list, not the order of the drops: Welder was dropped second
    // but stands first and gets 1.
    EXPECT_EQ(StoredCompetences(id), (Rows{"1 Welder", "2 Diver", "3 Crane driver"}));

    // The restart: the catalogues come back from the database.
    CloseWindows();
    LoadCatalogues();
    // Looked up anew because anna points to the object from before the reload; it is not used past
    // this point.
    Person* again = Employee("Anna Berg");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->GetWorkHourProfile(), nullptr);
    EXPECT_STREQ(again->GetWorkHourProfile()->GetTitle(), "Day shift");
    Rows competences;
    for (Qualification* competence : CompetencesOf(*again))
        competences.emplace_back(competence->GetText());
    EXPECT_EQ(competences, (Rows{"Welder", "Diver", "Crane driver"}));

    // The stored employee holds the profile: the schedule catalogue refuses to delete it.
    schedules.Activate(FloatingDialogRequest());
    RunPendingMessages();
    ASSERT_NE(schedules.Window(), nullptr);
    // Taken just before the delete click, so an equal snapshot afterwards means that the refusal
    // touched no table.
    const std::vector<std::string> tables = DatabaseContent();
    WorkHourProfileListBox& profileRows = schedules.Window()->GetProfileList();
    ClickRow(profileRows, RowOf<WorkHourProfile>(profileRows, Profile("Day shift")));
    messages.clear();
    Click(schedules.Window()->GetSafeHwnd(), DialogWorkHourCataloque::DeleteId);
    // The editor was closed before the reload, so the use that blocks the deletion comes from the
    // loaded employee and not from an open schedule page.
    EXPECT_EQ(messages, Rows{"Day shift is in use."});
    EXPECT_EQ(DatabaseContent(), tables);
    EXPECT_EQ(again->GetWorkHourProfile(), Profile("Day shift"));
    schedules.Close();
    RunPendingMessages();

    OpenWindows();
    Edit(again);
    EXPECT_EQ(EmployeeRows(), (Rows{"Welder", "Diver", "Crane driver"}));
    ShowSchedulePage();
    EXPECT_EQ(TotalMinutes(), 37 * 60 + 30);
    // Renders the editor's widget off the screen; the picture serves as a check that it can be
    // drawn and, below, as an illustration.
    const QImage shot = WindowTable::Instance().Find(Editor()->GetSafeHwnd())->widget->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // With the variable unset getenv returns null and no picture is written. Once it is set, the
    // folder must exist and be writable, since a failed save fails the test.
    if (const char* folder = std::getenv("ORIBAST_DOCS_DIR")) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath("employee-editor.png")));
    }
}

// A competence dropped onto the editor but not yet applied is the editor's: the catalogue refuses
// to delete it, and Apply stores it afterwards.
TEST_F(EmployeeEditorTest, ACompetenceListedInTheEditorIsNotDeleted)
{
    Person* anna = Employee("Anna Berg");
    Edit(anna);
    DragCompetence("Diver", BelowLastRow());
    ASSERT_EQ(EmployeeRows(), Rows{"Diver"});
    Qualification* diver = Competence("Diver");
    EXPECT_EQ(diver->GetUseCount(), 0) << "nothing holds it before Apply";
    const std::vector<std::string> tables = DatabaseContent();

    CompetenceListBox& list = catalogue.Window()->GetList();
    ClickRow(list, RowOf<Qualification>(list, diver));
    messages.clear();
    Click(catalogue.Window()->GetSafeHwnd(), DialogCompetenceCataloque::DeleteId);
    // The use count was 0 a moment ago, so the refusal has to come from the open editor's list and
    // not from the count.
    EXPECT_EQ(messages, Rows{"Diver is in use."});
    EXPECT_EQ(DatabaseContent(), tables);
    EXPECT_EQ(Competence("Diver"), diver);
    // The refused deletion leaves the same object in the catalogue and its row still selected.
    EXPECT_EQ(list.GetSelected(), diver);
    EXPECT_EQ(EmployeeRows(), Rows{"Diver"});

    messages.clear();
    Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
    EXPECT_EQ(StoredCompetences(anna->GetId()), Rows{"1 Diver"});
}

// Dragging within the list moves the competence to the drop point; "Remove" and a drag onto another
// list that takes competences take it out. Each step is applied and stored with its priorities.
TEST_F(EmployeeEditorTest, DragsWithinTheListReorderAndRemoveTakesOut)
{
    Person* anna = Employee("Anna Berg");
    SetCompetences(*anna, {Competence("Welder"), Competence("Diver"), Competence("Crane driver")});
    // Stored before the editor opens, so the drags start from rows that object and table agree on.
    // A result of 0 means the write succeeded.
    ASSERT_EQ(UpdatePerson(*anna), 0);
    Edit(anna);
    EmployeeCompetenceListBox& list = Competences().GetList();
    ASSERT_EQ(EmployeeRows(), (Rows{"Welder", "Diver", "Crane driver"}));
    // Measured from the window so that the drop points in the table follow the real row height;
    // they count on rows of equal height.
    const auto rowHeight = RowRect(list, 0).bottom - RowRect(list, 0).top;

    struct Case {
        const char* what;
        int row;
        int y; // -1: below the last row
        Rows expected;
    };
    // The cases run in this order on one list, each starting from the rows the previous one left.
    // The first turns Welder, Diver, Crane driver into Crane driver, Welder, Diver; the second
    // drags that Crane driver from row 0 back to the end. Moving or removing a case changes which
    // competence a later row number means.
    const Case cases[] = {
        {"the last row onto the top half of the first", 2, 2, {"Crane driver", "Welder", "Diver"}},
        {"the first row below the last", 0, -1, {"Welder", "Diver", "Crane driver"}},
        {"the first row onto the bottom half of the third",
         0,
         static_cast<int>(3 * rowHeight - 2),
         {"Diver", "Welder", "Crane driver"}},
        {"a row onto itself", 1, static_cast<int>(rowHeight + 2), {"Diver", "Welder", "Crane driver"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragRow(list, c.row, list.GetSafeHwnd(), POINT{20, c.y < 0 ? BelowLastRow() : c.y});
        EXPECT_EQ(EmployeeRows(), c.expected);
        Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
        // Builds the expected table rows from the expected list order, for the first case "1 Crane
        // driver", "2 Welder", "3 Diver".
        Rows stored;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            stored.push_back(std::to_string(i + 1) + " " + c.expected[i]);
        EXPECT_EQ(StoredCompetences(anna->GetId()), stored);
    }

    // Row 1 is Welder, as the last case left Diver, Welder, Crane driver.
    ClickRow(list, 1);
    Click(Competences().GetSafeHwnd(), EmployeeCompetencePage::RemoveId);
    EXPECT_EQ(EmployeeRows(), (Rows{"Diver", "Crane driver"}));
    EXPECT_TRUE(Enabled(IDOK));

    // The catalogue's list hands out competences but takes none, so the row stays: a drag out of
    // the editor removes a row only when the target accepts it.
    DragRow(list, 0, catalogue.Window()->GetList().GetSafeHwnd(), POINT{20, 5});
    EXPECT_EQ(EmployeeRows(), (Rows{"Diver", "Crane driver"})) << "dropped where nothing takes it";
    TakesCompetences other;
    // From here the profile list's window accepts competences. The next drag starts from the same
    // row as the last one, and this time the row leaves the editor.
    other.Register(&profiles->list);
    DragRow(list, 0, profiles->list.GetSafeHwnd(), POINT{20, 5});
    EXPECT_EQ(EmployeeRows(), Rows{"Crane driver"}) << "taken by another list";
    EXPECT_EQ(other.taken, Competence("Diver"));
    other.Unregister();

    Click(Editor()->GetSafeHwnd(), IDOK);
    EXPECT_EQ(Editor(), nullptr) << "OK closes the editor";
    // OK stores the removal and the drag out together, and the one competence left moves up from
    // priority 3 to 1.
    EXPECT_EQ(StoredCompetences(anna->GetId()), Rows{"1 Crane driver"});
    EXPECT_EQ(Competence("Welder")->GetUseCount(), 0) << "the employee gave its use back";
    EXPECT_EQ(Competence("Crane driver")->GetUseCount(), 1);
}

// A write that fails is told, leaves the employee object and its rows as they were, and keeps the
// edits in the editor; switching to another employee then stays on this one with the edits.
TEST_F(EmployeeEditorTest, AFailedApplyKeepsTheEditsAndTheEmployeeAsStored)
{
    Person* anna = Employee("Anna Berg");
    Person* bo = Employee("Bo Dahl");
    SetCompetences(*anna, {Competence("Welder")});
    ASSERT_EQ(UpdatePerson(*anna), 0);
    Edit(anna);
    SetWindowText(Editor()->GetDlgItem(DialogEmployee::NameId), "Anna Lund");
    RunPendingMessages();
    // Name and competences are both edited, so the checks after the failure cover a plain field as
    // well as the list with its use counts.
    DragCompetence("Diver", BelowLastRow());
    const std::vector<std::string> stored = DatabaseContent();

    // Armed only around the click, so that reading the tables afterwards is not hit by the fault.
    ArmStatementFault(2);
    Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
    DisarmStatementFault();
    ASSERT_EQ(messages.size(), 1u);
    // The message names the employee as typed in the editor, while the object still carries the
    // old name.
    EXPECT_EQ(messages[0], "The employee \"Anna Lund\" could not be stored (error 10). Nothing was changed.");
    EXPECT_STREQ(anna->GetName(), "Anna Berg") << "the object is as stored";
    EXPECT_EQ(CompetencesOf(*anna), std::vector<Qualification*>{Competence("Welder")});
    // A failed Apply must not leave a use behind, or Diver would count as held by an employee who
    // does not have it.
    EXPECT_EQ(Competence("Diver")->GetUseCount(), 0);
    EXPECT_EQ(DatabaseContent(), stored);
    EXPECT_EQ(Text(Editor()->GetDlgItem(DialogEmployee::NameId)), "Anna Lund") << "the edits stay";
    EXPECT_EQ(EmployeeRows(), (Rows{"Welder", "Diver"}));
    EXPECT_TRUE(Enabled(IDOK));

    std::vector<std::string> asked;
    // Answers Yes to the question about saving and OK to anything else, which here is the failure
    // message, and records the texts in the order they appear.
    SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT) {
        asked.emplace_back(text);
        return asked.back() == "Save Changes" ? IDYES : IDOK;
    });
    ArmStatementFault(2);
    PublishEvent(new PersonSelectedEvent(bo));
    // Pending messages run while the fault is still armed, so a save that is started from one of
    // them fails too.
    RunPendingMessages();
    DisarmStatementFault();
    EXPECT_EQ(asked.size(), 2u) << "the question, then the failure";
    EXPECT_EQ(Editor()->GetEmployee(), anna) << "the employee whose edits failed stays";
    EXPECT_EQ(Text(Editor()->GetDlgItem(DialogEmployee::NameId)), "Anna Lund");

    // The same selection again without the fault: the answerer still says Yes, the save succeeds
    // and the switch goes through.
    PublishEvent(new PersonSelectedEvent(bo));
    RunPendingMessages();
    EXPECT_EQ(Editor()->GetEmployee(), bo) << "Yes stored the edits and switched";
    EXPECT_EQ(Text(Editor()->GetSafeHwnd()), "Employee Bo Dahl");
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_STREQ(anna->GetName(), "Anna Lund");
    EXPECT_EQ(StoredCompetences(anna->GetId()), (Rows{"1 Welder", "2 Diver"}));
}

// What Apply refuses: a name or initials outside 1 to 50 characters, an empty competence list, and
// no schedule while the warning is on and answered "No". Nothing is stored and the object stays.
TEST_F(EmployeeEditorTest, ApplyRefusesBadNamesNoCompetenceAndAnUnwantedEmptySchedule)
{
    Person* anna = Employee("Anna Berg");
    SetCompetences(*anna, {Competence("Welder")});
    // Competence, schedule and names are all valid at the start, so each refusal below has one
    // cause.
    SetProfileOf(*anna, Profile("Day shift"));
    ASSERT_EQ(UpdatePerson(*anna), 0);
    const std::vector<std::string> stored = DatabaseContent();
    const std::string length = "Size of text should be between 1 and 50 characters";
    struct Case {
        const char* what;
        int field;
        std::string text;
        std::string message;
    };
    // Each case lies one step outside the range: 0 characters and 51.
    const Case cases[] = {{"an empty name", DialogEmployee::NameId, "", length},
                          {"51 initials", DialogEmployee::InitialsId, std::string(51, 'x'), length}};
    Edit(anna);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        SetWindowText(Editor()->GetDlgItem(c.field), c.text.c_str());
        RunPendingMessages();
        // OK is clicked rather than Apply because a successful OK closes the editor; a window
        // still open afterwards shows the refusal.
        Click(Editor()->GetSafeHwnd(), IDOK);
        EXPECT_EQ(messages, Rows{c.message});
        ASSERT_NE(Editor(), nullptr) << "the editor stays open";
        EXPECT_EQ(DatabaseContent(), stored);
        // Puts a valid text back, so that the next case is refused for its own field and not for
        // this one.
        SetWindowText(Editor()->GetDlgItem(c.field), c.field == DialogEmployee::NameId ? "Anna Berg" : "An");
    }

    messages.clear();
    ClickRow(Competences().GetList(), 0);
    Click(Competences().GetSafeHwnd(), EmployeeCompetencePage::RemoveId);
    Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
    EXPECT_EQ(messages, Rows{"At least one competence must be listed."});
    EXPECT_EQ(CompetencesOf(*anna), std::vector<Qualification*>{Competence("Welder")});
    // Lists a competence again, so that Apply gets past that check and reaches the schedule
    // warning. Diver instead of Welder also makes a half-stored employee visible.
    DragCompetence("Diver", BelowLastRow());

    // Reset, then Apply: the warning; "No" stores nothing, "Yes" with the box checked stores the
    // employee without a schedule and turns the warning off.
    GetOptions().SetShowEmployeeScheduleWarning(1);
    ShowSchedulePage();
    Click(Schedule().GetSafeHwnd(), EmployeeSchedulePage::ResetId);
    // Without a profile on the page there is nothing left to reset.
    EXPECT_FALSE(IsWindowEnabled(Schedule().GetDlgItem(EmployeeSchedulePage::ResetId)));
    EXPECT_EQ(Text(Schedule().GetDlgItem(EmployeeSchedulePage::NameId)), "");
    {
        // The script has to exist before the click, since the box is answered while the click is
        // still being handled. Finished() then tells that the box really appeared.
        DialogScript script({{"Employee schedule", [](HWND w) { DialogScript::Click(w, IDCANCEL); }}});
        Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(DatabaseContent(), stored);
    EXPECT_EQ(anna->GetWorkHourProfile(), Profile("Day shift"));
    EXPECT_EQ(CompetencesOf(*anna), std::vector<Qualification*>{Competence("Welder")})
        << "nothing half-stored";
    // Answering No leaves the warning on, which the second Apply relies on to be asked again.
    EXPECT_EQ(GetOptions().GetShowEmployeeScheduleWarning(), 1);
    {
        DialogScript script({{"Employee schedule", [](HWND w) {
                                  // The box must be checked first, because OK ends the dialog.
                                  DialogScript::Click(w, ScheduleWarningMessage::DoNotShowId);
                                  DialogScript::Click(w, IDOK);
                              }}});
        Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(anna->GetWorkHourProfile(), nullptr);
    // Neither holder is left: the page shows no profile after Reset, and the employee let go of it
    // on Apply.
    EXPECT_EQ(Profile("Day shift")->GetUseCount(), 0);
    // An employee without a schedule is stored with 0 in the profile column.
    EXPECT_EQ(
        TextRows("SELECT workHourProfile FROM ResourceType WHERE id = " + std::to_string(anna->GetId())),
        Rows{"0"});
    EXPECT_EQ(GetOptions().GetShowEmployeeScheduleWarning(), 0);
}

// The schedule page shows the profile's days; it holds a use of the profile it shows; an employee
// whose "Schedule" tab was never opened keeps its profile; only another profile is announced.
TEST_F(EmployeeEditorTest, TheScheduleShowsTheDaysAndAnnouncesOnlyAnotherProfile)
{
    Person* anna = Employee("Anna Berg");
    SetCompetences(*anna, {Competence("Welder")});
    SetProfileOf(*anna, Profile("Day shift"));
    ASSERT_EQ(UpdatePerson(*anna), 0);
    Counted<DefaultWorkHourProfileEvent> defaults;
    Edit(anna);
    EXPECT_EQ(Profile("Day shift")->GetUseCount(), 2) << "the employee's and the page's";
    // Changes a field that has nothing to do with the schedule, so that Apply has something to
    // store and the profile's survival can be seen.
    SetWindowText(Editor()->GetDlgItem(DialogEmployee::InitialsId), "AN");
    Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
    EXPECT_EQ(anna->GetWorkHourProfile(), Profile("Day shift")) << "kept without the tab opened";
    EXPECT_EQ(defaults.count, 0);

    ShowSchedulePage();
    EmployeeWorkHourListBox& days = Schedule().GetList();
    // Must hold before At(0) and At(6) are used: the list has one row per weekday, numbered 0 to
    // 6.
    ASSERT_EQ(days.GetRowCount(), 7);
    EXPECT_EQ(days.At(0)->GetWeekday(), 0);
    EXPECT_EQ(days.At(6)->GetWeekday(), 6);
    EXPECT_TRUE(IsWindowEnabled(Schedule().GetDlgItem(EmployeeSchedulePage::ResetId)));

    DragProfile("Day shift");
    Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
    EXPECT_EQ(defaults.count, 0) << "its own profile again";
    DragProfile("Night shift");
    EXPECT_EQ(TotalMinutes(), 15 * 60);
    // The page moved its use to Night shift at the drop, taking Day shift from 2 to 1; the use
    // that remains is the employee's and lasts until Apply.
    EXPECT_EQ(Profile("Day shift")->GetUseCount(), 1);
    Click(Editor()->GetSafeHwnd(), DialogEmployee::ApplyId);
    EXPECT_EQ(defaults.count, 1);
    EXPECT_EQ(Profile("Day shift")->GetUseCount(), 0);
    // One use came from the page at the drop, the second from the employee on Apply.
    EXPECT_EQ(Profile("Night shift")->GetUseCount(), 2);
    Editor()->CloseNow();
    RunPendingMessages();
    EXPECT_EQ(Profile("Night shift")->GetUseCount(), 1) << "the page gave its use back";
}

// One editor: opened beside the catalogue window, switched by the selection, reused by a second
// request, closed with the window that opened it; a new employee is inserted on its first Apply.
TEST_F(EmployeeEditorTest, OneEditorFollowsTheSelectionAndClosesWithItsOwner)
{
    Person* anna = Employee("Anna Berg");
    Person* bo = Employee("Bo Dahl");
    ModeLessDialogEmployee* editor = Edit(anna);
    RECT catalogueAt{};
    RECT editorAt{};
    catalogue.Window()->GetWindowRect(&catalogueAt);
    editor->GetWindowRect(&editorAt);
    // The editor stands 10 pixels to the right of the catalogue window with the tops level.
    EXPECT_EQ(editorAt.left, catalogueAt.right + 10);
    EXPECT_EQ(editorAt.top, catalogueAt.top);
    EXPECT_TRUE(IsWindowVisible(editor->GetDlgItem(DialogEmployee::ApplyId)));

    // Lives to the end of the test and counts three closings: by CloseWindows, by OK on the new
    // employee and by the owner's close event.
    Counted<DialogEmployeeClosed> closed;
    EditNewEmployee(bo, catalogue.Window(), FloatingDialogRequest());
    EXPECT_EQ(Editor(), editor) << "reused";
    EXPECT_EQ(editor->GetEmployee(), bo);
    // The second request named the catalogue window as owner, yet closing that window leaves the
    // editor open: a reused editor stays with the owner it was first opened for.
    PublishEvent(new WindowCloseDownEvent(catalogue.Window()));
    EXPECT_NE(Editor(), nullptr) << "not the window that opened it";

    CloseWindows();
    OpenWindows();
    // Starts with id 0 as not yet stored. The test keeps ownership and lends the editor a plain
    // pointer, so the object has to outlive the editor's use of it.
    auto fresh = std::make_unique<Person>(0, "NN", "NN", 0);
    EditNewEmployee(fresh.get(), catalogue.Window(), FloatingDialogRequest());
    RunPendingMessages();
    // Apply is hidden for a new employee, which leaves OK as the button that stores it.
    EXPECT_FALSE(IsWindowVisible(Editor()->GetDlgItem(DialogEmployee::ApplyId)));
    SetWindowText(Editor()->GetDlgItem(DialogEmployee::NameId), "Cleo Falk");
    DragCompetence("Crane driver", BelowLastRow());
    Click(Editor()->GetSafeHwnd(), IDOK);
    EXPECT_EQ(Editor(), nullptr);
    // The insert writes the new id back into the object, turning 0 into 3.
    EXPECT_EQ(fresh->GetId(), 3);
    EXPECT_EQ(TextRows("SELECT navn FROM ResourceType WHERE id = 3"), Rows{"Cleo Falk"});
    EXPECT_EQ(StoredCompetences(3), Rows{"1 Crane driver"});

    // This time the editor is opened afresh with the catalogue window as owner, so the close event
    // below does apply to it.
    EditEmployee(fresh.get(), catalogue.Window(), FloatingDialogRequest());
    RunPendingMessages();
    // Nothing has been edited since opening, so the switch to Anna happens without a question
    // about saving.
    PublishEvent(new PersonSelectedEvent(anna));
    EXPECT_EQ(Editor()->GetEmployee(), anna);
    PublishEvent(new WindowCloseDownEvent(catalogue.Window()));
    RunPendingMessages();
    EXPECT_EQ(Editor(), nullptr) << "closed with its owner, without a question";
    EXPECT_EQ(closed.count, 3);
    // Empties the list while the catalogue's competences it points to still exist, before the test
    // destroys this employee.
    SetCompetences(*fresh, {});
}
} // namespace
