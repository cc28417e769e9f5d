#include "ProjectListFixture.h"

#include "../../graphics/MenuAnswer.h"

#include "app/DocumentServices.h"
#include "app/ProjectSelectedEvent.h"
#include "app/WindowCloseDownEvent.h"
#include "app/settings/Options.h"
#include "commands/projects/CreateProjectCommand.h"
#include "commands/projects/ProjectListChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/ProgressManager.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dialogs/InputDialog.h"
#include "dialogs/ProjectPropertySheet.h"
#include "dialogs/ProjectSearchDialog.h"
#include "printing/RequestPrintEvent.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/ToggleProjectModeEvent.h"

#include "platform/win/base/ColorRef.h"
#include "platform/win/windows/WindowTable.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace
{
using S = ProjectPropertySheet;
using Step = DialogScript::Step;
const char* const newSheet = "Edit project";

// Types into the sheet's fields (a null text leaves the field) and presses the button.
DialogScript::Step Sheet(const char* caption, std::vector<std::pair<int, const char*>> fields, int button)
{
    return {caption, [=](HWND sheet) {
                for (const auto& [id, text] : fields)
                    SetDlgItemText(sheet, id, text);
                DialogScript::Click(sheet, button);
            }};
}

std::string Caption(HWND window)
{
    return DialogScript::Text(window);
}

// Notes every selection the list publishes.
class SelectionProbe : public EventSubscriber
{
public:
    SelectionProbe()
    {
        AddEntry(new TypedOnEventEntry<SelectionProbe, ProjectSelectedEvent>(this, &SelectionProbe::On));
    }
    void On(ProjectSelectedEvent* event) { selected.push_back(event->GetProject()); }
    std::vector<Project<Time>*> selected;
};
} // namespace

TEST_F(ProjectListTest, OpensWithEveryProjectAndCountsThemInTheCaption)
{
    bridge->ColorRef() = static_cast<int>(RGB(40, 110, 200));
    bridge->ManDaysRef() = 20;
    bridge->SetExtraPlannedDays(8);
    road->ColorRef() = static_cast<int>(RGB(60, 160, 70));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road"}));
    EXPECT_EQ(Caption(Handle()), "Projects (number of 2)");
    EXPECT_EQ(Selected(), "");
    for (int id : {D::EditId, D::DeleteId, D::TemplateButtonId, D::PenId, D::PertId, D::ProgressId,
                   D::PrintId, D::PreviewId})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(D::NewId));
    ClickRow(1);
    EXPECT_EQ(Selected(), "Road");
    for (int id : {D::EditId, D::DeleteId, D::TemplateButtonId, D::PenId, D::PrintId})
        EXPECT_TRUE(Enabled(id)) << id;

    // The window as the user sees it, for the documentation.
    const WindowRecord* record = WindowTable::Instance().Find(Handle());
    ASSERT_NE(record, nullptr);
    QWidget* widget = record->frame ? record->frame.data() : record->widget.data();
    const QImage shot = widget->grab().toImage();
    EXPECT_GT(shot.width(), 300);
    if (const char* folder = std::getenv("ORIBAST_DOCS_DIR")) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath("project-list.png")));
    }
}

// New runs the modal sheet on a project titled "Project" in the default colour; OK enters it
// through one command, which adds and selects its row, and one Undo takes it out again. Cancel
// leaves nothing behind.
TEST_F(ProjectListTest, NewThenOkAddsARowAndOneUndoRemovesIt)
{
    ASSERT_NE(Open(), nullptr);
    SelectionProbe probe;
    std::string offered;
    bool updateShown = true;
    Run({{newSheet,
          [&](HWND sheet) {
              offered = DialogScript::Text(GetDlgItem(sheet, S::TitleId));
              updateShown = IsWindowVisible(GetDlgItem(sheet, S::UpdateId)) != 0;
              DialogScript::Click(sheet, IDCANCEL);
          }}},
        D::NewId);
    EXPECT_EQ(offered, "Project");
    EXPECT_FALSE(updateShown);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(CanUndo(plan));

    Run({Sheet(newSheet, {{S::ShortTitleId, "P3"}, {S::TitleId, "Harbour"}, {S::ManDaysId, "40"}}, IDOK)},
        D::NewId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road", "Harbour"}));
    EXPECT_EQ(Selected(), "Harbour");
    EXPECT_EQ(Caption(Handle()), "Projects (number of 3)");
    ASSERT_FALSE(probe.selected.empty());
    EXPECT_EQ(probe.selected.back(), plan->GetProjectList().Back());
    EXPECT_EQ(plan->GetProjectList().Back()->GetManDays(), 40);
    EXPECT_TRUE(IsPlanModified());

    UndoLast(plan);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road"}));
    EXPECT_EQ(Caption(Handle()), "Projects (number of 2)");
    EXPECT_EQ(plan->GetProjectList().Count(), 2u);
    RedoLast(plan);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road", "Harbour"}));
}

// Edit opens the modeless sheet on the selected project; Update records one command each time,
// OK applies and closes; the values reach the database with the next save and come back.
TEST_F(ProjectListTest, ThePropertySheetEditsTheProjectUndoablyAndTheSaveKeepsIt)
{
    ASSERT_NE(Open(), nullptr);
    ModeLessProjectPropertySheet* sheet = EditRow(0);
    ASSERT_NE(sheet, nullptr);
    HWND window = sheet->GetSafeHwnd();
    EXPECT_EQ(Caption(window), "Edit P1 Bridge");
    EXPECT_EQ(DialogScript::Text(GetDlgItem(window, IDCANCEL)), "Close");
    EXPECT_EQ(GetFocus(), GetDlgItem(window, S::ShortTitleId));

    SetDlgItemText(window, S::TitleId, "Bridge east");
    SetDlgItemText(window, S::SiteId, "Quay");
    DialogScript::Click(window, S::UpdateId);
    RunPendingMessages();
    EXPECT_EQ(std::string(bridge->Title().Chars()), "Bridge east");
    EXPECT_EQ(Caption(window), "Edit P1 Bridge east");
    DialogScript::Click(window, S::UpdateId);
    RunPendingMessages();

    SetDlgItemText(window, S::ManDaysId, "1000001");
    DialogScript::Click(window, IDOK);
    RunPendingMessages();
    EXPECT_EQ(messages.back(), "Please enter an integer between 0 and 1000000.");
    EXPECT_EQ(bridge->GetManDays(), 0);
    ASSERT_EQ(ProjectPropertySheetHandler::Instance().GetSheet(), sheet) << "a refused OK keeps the sheet";
    SetDlgItemText(window, S::ManDaysId, "1000000");
    SetDlgItemText(window, S::StartWeekId, "12");
    DialogScript::Click(window, IDOK);
    RunPendingMessages();
    EXPECT_EQ(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr);
    EXPECT_EQ(bridge->GetManDays(), 1000000);

    // Three commands: each undo restores what its Update or OK found.
    UndoLast(plan);
    EXPECT_EQ(bridge->GetManDays(), 0);
    EXPECT_EQ(std::string(bridge->Title().Chars()), "Bridge east");
    UndoLast(plan);
    EXPECT_EQ(std::string(bridge->Title().Chars()), "Bridge east");
    UndoLast(plan);
    EXPECT_EQ(std::string(bridge->Title().Chars()), "Bridge");
    EXPECT_EQ(std::string(bridge->Site()), "");
    RedoLast(plan);
    RedoLast(plan);
    RedoLast(plan);

    Save();
    server.Close();
    RunPendingMessages();
    ClosePlan();
    OpenPlan(*spring);
    EXPECT_EQ(StoredProjects(),
              (std::vector<std::string>{"P1|Bridge east|Quay|0|12|1000000", "P2|Road||0|0|0"}));
    ASSERT_NE(GetActualPlan(), nullptr);
    EXPECT_EQ(std::string(GetActualPlan()->GetProjectList().Front()->Title().Chars()), "Bridge east");
}

// The open sheet follows the list: another row asks first about unapplied edits (No switches,
// Cancel stays), no row at all closes it, and closing the list closes it.
TEST_F(ProjectListTest, TheSheetFollowsTheSelectionAndClosesWithTheList)
{
    ASSERT_NE(Open(), nullptr);
    ModeLessProjectPropertySheet* sheet = EditRow(0);
    ASSERT_NE(sheet, nullptr);
    SetDlgItemText(sheet->GetSafeHwnd(), S::SiteId, "Dock");
    answers = {IDCANCEL};
    ClickRow(1);
    EXPECT_EQ(messages, std::vector<std::string>{"Save changes to project"});
    EXPECT_EQ(sheet->GetProject(), bridge) << "Cancel stays";
    EXPECT_EQ(DialogScript::Text(GetDlgItem(sheet->GetSafeHwnd(), S::SiteId)), "Dock");
    // No shows the next project and drops the edit, but the sheet stays modified: the following
    // switch asks again.
    answers = {IDNO, IDNO};
    ClickRow(0);
    ClickRow(1);
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(sheet->GetProject(), road);
    EXPECT_EQ(std::string(bridge->Site()), "");
    EXPECT_EQ(Caption(sheet->GetSafeHwnd()), "Edit P2 Road");

    PublishEvent(new WindowCloseDownEvent(nullptr));
    EXPECT_NE(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr) << "another window closed";
    Click(IDCANCEL);
    EXPECT_EQ(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr);
    EXPECT_EQ(Window(), nullptr);

    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    Click(D::EditId);
    ASSERT_NE(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr);
    PublishEvent(new ProjectSelectedEvent(nullptr));
    EXPECT_EQ(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr);
}

// Delete takes the project out through an undoable command, without a question; the row above
// becomes the selection.
TEST_F(ProjectListTest, DeleteRemovesTheRowUndoably)
{
    ASSERT_NE(Open(), nullptr);
    SelectionProbe probe;
    ClickRow(1);
    Click(D::DeleteId);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Bridge"});
    EXPECT_EQ(Caption(Handle()), "Projects (number of 1)");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(plan->GetProjectList().Count(), 1u);
    ASSERT_FALSE(probe.selected.empty());
    EXPECT_EQ(probe.selected.back(), bridge);
    UndoLast(plan);
    EXPECT_EQ(plan->GetProjectList().Count(), 2u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road"}));
}

// As Template stores the selected project as a new project template of the title typed.
TEST_F(ProjectListTest, AsTemplateStoresANewProjectTemplate)
{
    ASSERT_NE(Open(), nullptr);
    ClickRow(1);
    std::string offered;
    Run({{"Save project as template",
          [&](HWND prompt) {
              offered = DialogScript::Text(GetDlgItem(prompt, InputDialog::TextId));
              SetDlgItemText(prompt, InputDialog::TextId, "Road works");
              DialogScript::Click(prompt, IDOK);
          }}},
        D::TemplateButtonId);
    EXPECT_EQ(offered, "Road");
    EXPECT_EQ(TextRows("SELECT title FROM TemplatePlan"), std::vector<std::string>{"Road works"});
}

// A project whose period reaches beyond the plan may not be deleted or made a template: the
// buttons are off, and so are the context menu's entries, whose commands do nothing either.
TEST_F(ProjectListTest, TheMenuKeepsTheGuardsOfTheButtons)
{
    bridge->PeriodRef() = Range<Time>(Date(2024, 3, 1), Date(2024, 3, 8));
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    EXPECT_FALSE(Enabled(D::DeleteId));
    EXPECT_FALSE(Enabled(D::TemplateButtonId));
    EXPECT_TRUE(Enabled(D::EditId));

    HWND list = GetDlgItem(Handle(), D::ListId);
    menu_answer::MenuAnswer menu("(close)");
    const POINT row = list_rows::RowMiddle(list, 0);
    SimulateMouse(list, WM_RBUTTONDOWN, row);
    SimulateMouse(list, WM_RBUTTONUP, row);
    RunPendingMessages();
    ASSERT_EQ(menu.shown.size(), 3u);
    EXPECT_EQ(menu.enabled, (std::vector<bool>{true, false, false}));
    Window()->DeleteSelected();
    Window()->SaveSelectedAsTemplate();
    RunPendingMessages();
    EXPECT_EQ(plan->GetProjectList().Count(), 2u);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(CanUndo(plan));
    EXPECT_TRUE(TextRows("SELECT title FROM TemplatePlan").empty());
}

// Search finds a stored project that the open plan does not hold (one stored since the plan was
// opened) and brings it in without a command; a project already listed is only selected.
TEST_F(ProjectListTest, SearchSelectsAListedProjectOrBringsInAStoredOne)
{
    ASSERT_NE(Open(), nullptr);
    RunSql("INSERT INTO PlanProject (id, shortTitle, title, site, color, manDays, plannedDays, startAt) "
           "VALUES (99, 'H7', 'Harbour', 'Pier', 255, 40, 6, 0)");

    auto find = [this](const char* text) {
        Run({{"Search",
              [=](HWND search) {
                  SetDlgItemText(search, ProjectSearchDialog::TextId, text);
                  DialogScript::Key(GetDlgItem(search, ProjectSearchDialog::TextId), VK_RETURN);
              }},
             {"Search", [](HWND search) { list_rows::ClickRow(search, ProjectSearchDialog::ListId, 0); }},
             {"Search",
              [](HWND search) {
                  DialogScript::Key(GetDlgItem(search, ProjectSearchDialog::ListId), VK_RETURN);
              }}},
            D::SearchId);
    };
    find("Road");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road"}));
    EXPECT_EQ(Selected(), "Road");

    find("Harb");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road", "Harbour"}));
    EXPECT_EQ(Selected(), "Harbour");
    ASSERT_EQ(plan->GetProjectList().Count(), 3u);
    const Project<Time>* harbour = plan->GetProjectList().Back();
    EXPECT_EQ(std::string(harbour->ShortTitle().Chars()), "H7");
    EXPECT_EQ(harbour->GetId(), 99);
    EXPECT_EQ(harbour->GetManDays(), 40);
    EXPECT_EQ(harbour->GetPlannedDays(), 6);
    EXPECT_EQ(harbour->GetColor(), 255);
    EXPECT_EQ(Caption(Handle()), "Projects (number of 2)") << "a search leaves the caption";
    EXPECT_FALSE(CanUndo(plan));
}

// The column headers sort the rows: Short by number while every short title is digits, else by
// text; equal weeks come out reversed.
TEST_F(ProjectListTest, TheHeadersSortTheRows)
{
    bridge->ShortTitleRef().AssignChars("10");
    road->ShortTitleRef().AssignChars("9");
    Project<Time>* empty = Add("", "Plain");
    ASSERT_NE(Open(), nullptr);
    Click(D::ShortHeaderId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Plain", "Road", "Bridge"}));
    EXPECT_EQ(Selected(), "");
    empty->ShortTitleRef().AssignChars("A");
    Click(D::ShortHeaderId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Road", "Plain"})) << "10 < 9 < A as text";
    Click(D::TitleHeaderId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Plain", "Road"}));
    Click(D::WeekHeaderId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Road", "Plain", "Bridge"}));
}

// The filters show the planned or the unplanned projects; a new project shows whatever the filter
// until the next fill.
TEST_F(ProjectListTest, TheFilterChoosesTheRows)
{
    bridge->SetExtraPlannedDays(3);
    ASSERT_NE(Open(), nullptr);
    HWND combo = GetDlgItem(Handle(), D::FilterId);
    auto choose = [&](const char* name) {
        const auto index =
            SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessage(Handle(), WM_COMMAND, MAKEWPARAM(D::FilterId, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(combo));
        RunPendingMessages();
    };
    choose("Planned");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Bridge"});
    EXPECT_EQ(Caption(Handle()), "Projects (number of 1)");
    Run({Sheet(newSheet, {{S::TitleId, "Harbour"}}, IDOK)}, D::NewId);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bridge", "Harbour"}));
    choose("Not planned");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Road", "Harbour"}));
    choose("All");
    EXPECT_EQ(Rows().size(), 3u);
}

// Closing the plan closes the list, and its rows go at once with the projects.
TEST_F(ProjectListTest, ClosingThePlanClosesTheList)
{
    ASSERT_NE(Open(), nullptr);
    ClosePlan();
    // The window goes on the next message; its rows must not outlive the projects meanwhile.
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetList().GetRowCount(), 0);
    EXPECT_TRUE(Window()->GetHandlers().empty());
    RunPendingMessages();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(server.IsOpen());
}

// Another plan opened before the posted close runs (one step closes the old plan and opens the new
// one): the sheet goes with the old plan's projects at once, and the old window takes no row of
// either plan, whatever the new plan announces.
TEST_F(ProjectListTest, APlanOpenedBeforeThePostedCloseReachesNeitherWindow)
{
    ASSERT_NE(Open(), nullptr);
    ModeLessProjectPropertySheet* sheet = EditRow(0);
    ASSERT_NE(sheet, nullptr);
    SetDlgItemText(sheet->GetSafeHwnd(), S::SiteId, "Dock");
    std::unique_ptr<PlanID> summer = StorePlan("Summer", 4);
    GetActualPlanPtr().Open(*summer);
    EXPECT_EQ(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr) << "closed with the plan";

    PublishEvent(new ProjectListChangedEvent);
    ProjectList<Time>& fresh = GetActualPlan()->GetProjectList();
    auto harbour = Project<Time>::ProjectEmpty(GetActualPlan(), &fresh);
    harbour->TitleRef().AssignChars("Harbour");
    DoCommand(new CreateProjectCommand(&fresh, harbour.release()));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetList().GetRowCount(), 0);
    EXPECT_TRUE(Window()->GetHandlers().empty());
    RunPendingMessages();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(messages.empty()) << "the unapplied edit went without a question";
}

namespace
{
// Notes the print requests the list publishes.
class PrintProbe : public EventSubscriber
{
public:
    PrintProbe() { AddEntry(new TypedOnEventEntry<PrintProbe, RequestPrintEvent>(this, &PrintProbe::On)); }
    void On(RequestPrintEvent* event) { jobs.push_back(event->GetJob() != nullptr); }
    std::vector<bool> jobs;
};
} // namespace

// A click on a check box's box, as a person ticks it.
static void Tick(HWND window, int id)
{
    HWND box = GetDlgItem(window, id);
    DialogScript::ClickAt(box, POINT{6, DialogScript::Middle(box).y});
    RunPendingMessages();
}

// Pen, Pert and Progress switch the views' modes for the selected project, a reopened list shows
// the modes as they are, and deleting a project switches the buttons off.
TEST_F(ProjectListTest, TheModeButtonsFollowAndDriveTheModes)
{
    ASSERT_NE(Open(), nullptr);
    ClickRow(1);
    Tick(Handle(), D::PenId);
    Tick(Handle(), D::PertId);
    Tick(Handle(), D::ProgressId);
    EXPECT_EQ(GetPlanProjectModeManager().PertModeProject(), road);
    EXPECT_EQ(GetPlanProjectModeManager().IsPlanPenModeOn(), 1);
    EXPECT_EQ(GetPlanProjectModeManager().IsPertMode(), 1);
    EXPECT_EQ(GetProgressManager().IsShowingProgress(), 1);

    server.Close();
    RunPendingMessages();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Selected(), "Road");
    for (int id : {D::PenId, D::PertId, D::ProgressId})
        EXPECT_EQ(SendMessage(GetDlgItem(Handle(), id), BM_GETCHECK, 0, 0), BST_CHECKED) << id;

    Click(D::DeleteId);
    for (int id : {D::PenId, D::PertId, D::ProgressId})
        EXPECT_EQ(SendMessage(GetDlgItem(Handle(), id), BM_GETCHECK, 0, 0), BST_UNCHECKED) << id;
    Tick(Handle(), D::PertId);
    GetProgressManager().SetProjectRestriction(0, nullptr);
}

// Print asks for the printout first; cancelled, the request carries no job.
TEST_F(ProjectListTest, ACancelledPrintOptionsDialogPrintsNothing)
{
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    PrintProbe probe;
    Run({{"Print options", [](HWND options) { DialogScript::Click(options, IDCANCEL); }}}, D::PrintId);
    EXPECT_EQ(probe.jobs, std::vector<bool>{false});
}

namespace
{
// Moves a top-level window as the user does, through the window system.
void UserMove(HWND window, int x, int y)
{
    const WindowRecord* record = WindowTable::Instance().Find(window);
    ASSERT_NE(record, nullptr);
    QWidget* outer = record->frame ? record->frame.data() : record->widget.data();
    outer->move(x, y);
    RunPendingMessages();
}

RECT Place(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// The stored places of the list and the sheet go with the test.
struct ForgetPlaces {
    ~ForgetPlaces()
    {
        GetOptions().SetProjectListPos(RECT{});
        GetOptions().SetProjectDialogPos(RECT{});
    }
};
} // namespace

// The user's move of the list or the sheet is kept: each opens again where it was left, the list
// with the height it was given too.
TEST_F(ProjectListTest, MovedWindowsOpenAgainWhereTheyWereLeft)
{
    ForgetPlaces forget;
    ASSERT_NE(Open(), nullptr);
    const LONG height = Place(Handle()).bottom - Place(Handle()).top;
    SetWindowPos(Handle(), nullptr, 0, 0, static_cast<int>(Place(Handle()).right - Place(Handle()).left),
                 static_cast<int>(height + 40), SWP_NOMOVE | SWP_NOZORDER);
    // Places where the windows fit on the screen, which keeps them on it.
    // The move is the frame's; the place is the window's inside it.
    UserMove(Handle(), 130, 110);
    const RECT listPlace = Place(Handle());
    server.Close();
    RunPendingMessages();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Place(Handle()).left, listPlace.left);
    EXPECT_EQ(Place(Handle()).top, listPlace.top);
    EXPECT_EQ(Place(Handle()).bottom - Place(Handle()).top, height + 40);

    ASSERT_NE(EditRow(0), nullptr);
    HWND sheet = ProjectPropertySheetHandler::Instance().GetSheet()->GetSafeHwnd();
    UserMove(sheet, 310, 190);
    const RECT sheetPlace = Place(sheet);
    DialogScript::Click(sheet, IDCANCEL);
    RunPendingMessages();
    ASSERT_EQ(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr);
    Click(D::EditId);
    ASSERT_NE(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr);
    EXPECT_EQ(Place(ProjectPropertySheetHandler::Instance().GetSheet()->GetSafeHwnd()).left, sheetPlace.left);
    EXPECT_EQ(Place(ProjectPropertySheetHandler::Instance().GetSheet()->GetSafeHwnd()).top, sheetPlace.top);
}

// Enter in the list edits the selected project: "&Edit" is the default button.
TEST_F(ProjectListTest, EnterEditsTheSelectedProject)
{
    ASSERT_NE(Open(), nullptr);
    ClickRow(1);
    DialogScript::Key(GetDlgItem(Handle(), D::ListId), VK_RETURN);
    RunPendingMessages();
    ASSERT_NE(ProjectPropertySheetHandler::Instance().GetSheet(), nullptr);
    EXPECT_EQ(ProjectPropertySheetHandler::Instance().GetSheet()->GetProject(), road);
}

// Switching the activity view's project mode closes the list.
TEST_F(ProjectListTest, ToggledProjectModeClosesTheList)
{
    ASSERT_NE(Open(), nullptr);
    PublishEvent(new ToggleProjectModeEvent);
    RunPendingMessages();
    EXPECT_EQ(Window(), nullptr);
    PublishEvent(new ToggleProjectModeEvent);
}

// Yes to the save question while a field is refused: nothing is applied and the sheet stays on
// its project with the edit.
TEST_F(ProjectListTest, AYesWithARefusedFieldKeepsTheSheetOnItsProject)
{
    ASSERT_NE(Open(), nullptr);
    ModeLessProjectPropertySheet* sheet = EditRow(0);
    ASSERT_NE(sheet, nullptr);
    SetDlgItemText(sheet->GetSafeHwnd(), S::ManDaysId, "1000001");
    answers = {IDYES};
    ClickRow(1);
    EXPECT_EQ(messages, (std::vector<std::string>{"Save changes to project",
                                                  "Please enter an integer between 0 and 1000000."}));
    EXPECT_EQ(sheet->GetProject(), bridge);
    EXPECT_EQ(DialogScript::Text(GetDlgItem(sheet->GetSafeHwnd(), S::ManDaysId)), "1000001");
    EXPECT_EQ(bridge->GetManDays(), 0);
    EXPECT_FALSE(CanUndo(plan));
}
