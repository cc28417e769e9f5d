/*
 * Drives the program's main window and its document from the outside: which commands are enabled
 * in which plan state, what they do when chosen, and when unsaved changes lead to a question. The
 * fixture swaps in a document whose catalogue windows are fakes, sends commands to the frame as
 * WM_COMMAND, and records message boxes and opened pages instead of showing them. Answers to
 * message boxes are queued, and scripts for modal dialogs created, before the command is sent,
 * because the command returns only once its dialogs are done. Tests that loop over plan states or
 * answers open a plan anew in a round and close it at the round's end. Tests that end the program
 * clear the frame pointer, so that the tear-down has no window left to close.
 */
#include "DialogScript.h"
#include "FreePort.h"
#include "MainFrameFixture.h"
#include "SaveLog.h"

#include "app/CatalogueEvents.h"
#include "app/DutyTemplateWindowRegistry.h"
#include "app/FloatingDialog.h"
#include "app/ResolutionManager.h"
#include "app/TemplateWindowRegistry.h"
#include "app/settings/Options.h"
#include "app/shell/AppResources.h"
#include "app/shell/CommandIds.h"
#include "controls/CPlanGridWnd.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/StatusProgress.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanInstance.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/time/DateTexts.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "platform/broker/StatementFault.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/ShellExecute.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/TemplateFrameWindowClasses.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A catalogue window that only keeps count; it ends when it is asked to close.
class FakeCatalogue : public FloatingDialog
{
public:
    // The fake is told of the map that owns it, so that it can remove itself when it is closed.
    // The map is held by reference and must outlive the fake; here it is a member of the document.
    FakeCatalogue(FloatingDialogServerBase* server,
                  std::map<FloatingDialogServerBase*, std::unique_ptr<FakeCatalogue>>& all)
        : FloatingDialog(server), server_(server), all_(all)
    {
    }
    void ActivateDialog(const FloatingDialogRequest&) override { ++activations; }
    // Erasing the map entry destroys this object, since the entry is its only owner. Detaching
    // from the server therefore comes first, and nothing may touch a member after the erase.
    void CloseDialog() override
    {
        DetachFromServer();
        all_.erase(server_);
    }
    // Starts at 0 when the window is made and goes up only through ActivateDialog, so it tells a
    // window brought forward from one newly created.
    int activations = 0;

private:
    FloatingDialogServerBase* server_;
    std::map<FloatingDialogServerBase*, std::unique_ptr<FakeCatalogue>>& all_;
};

// The program's document whose catalogue windows are fakes, until the real ones exist.
class CatalogueTestDoc : public Doc
{
    // Gives the class the run-time class record that the fixture hands over through RUNTIME_CLASS;
    // the IMPLEMENT_DYNCREATE below completes it, and the class needs a default constructor for
    // it.
    DECLARE_DYNCREATE(CatalogueTestDoc)
public:
    // The fakes now open, keyed by the address of the server that asked for them. An entry
    // disappears when its window closes, so looking one up with at() throws once the window is
    // gone.
    std::map<FloatingDialogServerBase*, std::unique_ptr<FakeCatalogue>> windows;

protected:
    // The one place where a fake is made. The six overrides below differ only in which server they
    // are given, so the server's address is all that tells a work team window from an employee
    // window.
    int Create(FloatingDialogServerBase& server)
    {
        windows[&server] = std::make_unique<FakeCatalogue>(&server, windows);
        return 1;
    }
    int CreateDutyTypeWindow(FloatingDialogServerBase& s, const FloatingDialogRequest&) override
    {
        return Create(s);
    }
    int CreateCompetenceWindow(FloatingDialogServerBase& s, const FloatingDialogRequest&) override
    {
        return Create(s);
    }
    int CreateWorkHourWindow(FloatingDialogServerBase& s, const FloatingDialogRequest&) override
    {
        return Create(s);
    }
    int CreateWorkTeamWindow(FloatingDialogServerBase& s, const FloatingDialogRequest&) override
    {
        return Create(s);
    }
    int CreateProjectWindow(FloatingDialogServerBase& s, const FloatingDialogRequest&) override
    {
        return Create(s);
    }
    int CreateEmployeeWindow(FloatingDialogServerBase& s, const FloatingDialogRequest&) override
    {
        return Create(s);
    }
};
IMPLEMENT_DYNCREATE(CatalogueTestDoc, Doc)

// A template window: its template's modified flag and the saves it was asked for.
class FakeTemplate : public PlanInstance
{
};

// Implements both handler interfaces, so one class can stand in either registry; the constructor
// chosen decides which. The matching removal is stored as a function, so the destructor need not
// know which registry it was.
class FakeTemplateWindow : public TemplateProjectHandler, public DutyTemplateHandler
{
public:
    // The registry is captured by reference and used again in the destructor, so it has to outlive
    // this window. The address of the plan member is the key, which ties the registration to this
    // very object.
    explicit FakeTemplateWindow(TemplateWindowRegistry& registry)
        : remove_([&registry, this] { registry.Remove(&plan); })
    {
        registry.Add(&plan, this);
    }
    explicit FakeTemplateWindow(DutyTemplateWindowRegistry& registry)
        : remove_([&registry, this] { registry.Remove(&plan); })
    {
        registry.Add(&plan, this);
    }
    // The destructor body runs before the members are destroyed, so the plan's address is still a
    // valid key when the registration is taken back.
    ~FakeTemplateWindow() override { remove_(); }
    int IsEditable() override { return 1; }
    int IsPertMode() override { return 0; }
    int IsPenMode() override { return 0; }
    // Counts every request, whether or not the flag was set, and always reports success. A window
    // that was never modified can thus still end up with saves at 1.
    bool SaveIfModified() override
    {
        ++saves;
        plan.SetFlag(0);
        return true;
    }
    int Close() override { return 0; }
    FakeTemplate plan;
    int saves = 0;

private:
    std::function<void()> remove_;
};

// A recorded change of the open plan, so that Undo has something to take back.
class MarkingCommand : public Command
{
public:
    // The key made from the plan goes to the base class, which is how the command belongs to that
    // plan's history and not to another's.
    explicit MarkingCommand(ActualPlan& plan) : Command(PlanKeyOf(&plan)), plan_(plan) {}
    int Do() override
    {
        plan_.SetFlag(1);
        return 1;
    }
    // Both answers are fixed at 1, because the test needs the command to be kept in the history
    // for Undo to become enabled.
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    ActualPlan& plan_;
};

// Finds the Qt widget behind a window handle, for tests that post Qt events. The result is null
// when the handle has no record or the record holds no widget, so callers check it first.
QWidget* WidgetOf(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record ? record->widget.data() : nullptr;
}

// The values serve as indexes into stateNames and Rule::enabled, so the order must be the same in
// all three. DirtyPlan is 2, for example, and picks the third column of a rule.
enum State { NoPlan, CleanPlan, DirtyPlan, BusyPlan };
const char* const stateNames[] = {"no plan", "clean plan", "dirty plan", "busy plan"};

// One row of the enabling table: a command and its expected state, indexed by State.
struct Rule {
    UINT id;
    bool enabled[4];
};
} // namespace

// Every test starts with no plan open, the welcome dialog switched off, and message boxes and page
// openings caught by the lambdas set up here.
class DocTest : public MainFrameTest
{
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the class is already
    // chosen when the base fixture's SetUp runs.
    DocTest() { documentClass = RUNTIME_CLASS(CatalogueTestDoc); }

    void SetUp() override
    {
        MainFrameTest::SetUp();
        // Records the text and type of a message box and answers with the front of the queue, or
        // with IDOK once the queue is empty. With answers = {IDYES}, a question gets Yes and a
        // failure message after it gets OK, so the tests need not queue an answer for the failure.
        SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT type) {
            asked.emplace_back(text);
            types.push_back(type);
            if (answers.empty()) return IDOK;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        // Records the address and opens nothing. ShellExecute reports success with a value above
        // 32, so 42 makes the program believe the page was opened.
        previousOpener_ = SetShellExecuteAnswerer([this](LPCSTR, LPCSTR file, int show) {
            opened.emplace_back(file);
            EXPECT_EQ(show, SW_SHOWNORMAL);
            return 42;
        });
        // With the welcome dialog on, the opening commands stay disabled until it is done; the
        // test of that gate switches it on again for itself.
        GetOptions().SetShowWelcomeDialog(0);
        // Check for updates holds the embedded server; other test programs may run one beside.
        GetOptions().SetServerPort(FreePort());
    }

    // The earlier opener goes back before the base class tears down, because the lambda set in
    // SetUp refers to this fixture object.
    void TearDown() override
    {
        SetShellExecuteAnswerer(previousOpener_);
        MainFrameTest::TearDown();
    }

    // The cast holds because the constructor chose this document class; a test that set another
    // documentClass could not use it.
    CatalogueTestDoc& Document() { return *static_cast<CatalogueTestDoc*>(document); }

    // What the command's update handler decides, as the frame asks it before a menu opens.
    bool Enabled(UINT id)
    {
        // TRUE asks for a command without any handler to be disabled, as in MFC. A false result
        // therefore does not tell a command that is refused now from one that nobody handles.
        CTestCmdUI state;
        state.m_nID = id;
        state.DoUpdate(frame, TRUE);
        return state.m_bEnabled;
    }

    // SendMessage returns after the command has run, including any modal dialog it shows. Whatever
    // is to answer that dialog must be in place before this call.
    void Choose(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    // Open Plan, with its "Plans" dialog closed by its Close button once it shows.
    void ChooseOpenPlan()
    {
        // The script is a local that outlives the command below it, so it is still there when the
        // dialog appears inside that call.
        DialogScript close({{"Plans", [](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }}});
        Choose(ID_FILE_OPEN);
    }

    // Brings the program from no plan into the given state. The states build on each other: a
    // dirty plan is a clean one with its flag set, and a busy plan is a dirty one marked busy. It
    // does not close a plan already open, so loops call ClosePlan between rounds.
    void Enter(State state)
    {
        if (state == NoPlan) return;
        OpenTestPlan();
        ASSERT_NE(GetActualPlan(), nullptr);
        if (state != CleanPlan) GetActualPlan()->SetFlag(1);
        if (state == BusyPlan) GetActualPlan()->SetBusy(1);
    }

    // The person in "Check for updates" once it is shown: Return presses its default button
    // "Update", Escape cancels. The key goes to the dialog itself, as its activation, and with it
    // the keyboard focus, may come after the first look at it.
    static std::unique_ptr<DialogScript> AnswerUpdateDialog(int key)
    {
        // The script is returned as an owning pointer so that the caller can keep it alive across
        // the command and then ask whether it finished.
        return std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
            {"Check for updates", [key](HWND dialog) { DialogScript::Key(dialog, key); }}});
    }

    // The main window was closed as the program ends: the test no longer has it to close.
    bool FrameClosed(HWND window)
    {
        // The handle has to be read from the frame before the command that closes it, as the frame
        // may be gone afterwards. While the window still exists nothing changes and the answer is
        // false.
        if (IsWindow(window)) return false;
        frame = nullptr;
        return true;
    }

    // Looks for a posted quit message with exit code 0 and takes it out of the queue. Asking a
    // second time thus gives false, and the quit cannot end a message loop that runs later.
    static bool QuitPosted()
    {
        MSG quit{};
        return PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && quit.wParam == 0;
    }

    // Register vacancies is disabled while the employee catalogue is empty, so the tests that
    // expect it to be enabled call this first.
    static void AddEmployee() { PersonList->Insert(Row<Person>(5, 1), new Person(5, "Anna", "AN", 0)); }

    // Reads the period from the database and not from the open plan, to show what was really
    // stored, as start and end joined by a bar. An empty table makes at(0) throw, which fails the
    // test.
    static std::string StoredPeriod() { return TextRows("SELECT fra || '|' || til FROM Plan").at(0); }

    // Answers for the coming message boxes, used from the front; with none left the boxes get
    // IDOK.
    std::deque<int> answers;
    std::vector<std::string> asked;
    // Filled together with asked, so the same index in both describes the same message box.
    std::vector<UINT> types;
    std::vector<std::string> opened;

private:
    ShellExecuteAnswerer previousOpener_;
};

// Goes through the whole table once per plan state. Undo and Redo are expected to be disabled
// throughout because no command is recorded here; the next test covers a plan with a history.
TEST_F(DocTest, EveryCommandFollowsItsEnablingRuleOverThePlanStates)
{
    // Columns: no plan, clean plan, dirty plan, busy (and dirty) plan. Print and Preview belong to
    // the plan views.
    const std::vector<Rule> rules{
        {ID_FILE_OPEN, {1, 1, 1, 1}},
        {ID_OPEN_PROJECT_TEMPLATE, {1, 1, 1, 1}},
        {ID_OPEN_DUTY_TEMPLATES, {1, 1, 1, 1}},
        {ID_FILE_SAVE, {0, 0, 1, 0}},
        {ID_CLOSE_PLAN, {0, 0, 1, 0}},
        {ID_APP_EXIT, {1, 1, 1, 1}},
        {ID_EDIT_UNDO, {0, 0, 0, 0}},
        {ID_EDIT_REDO, {0, 0, 0, 0}},
        {ID_CLEAR_PLAN, {0, 1, 1, 0}},
        {ID_AUTOMATIC_ALLOCATION, {0, 1, 1, 0}},
        {ID_GENERATE_DUTIES, {0, 1, 1, 0}},
        {ID_DELETE_AUTO_ASSIGNMENTS, {0, 1, 1, 0}},
        {ID_DELETE_ALL_ASSIGNMENTS, {0, 1, 1, 0}},
        {ID_REGISTER_VACANCIES, {1, 1, 1, 1}},
        {ID_PRINT_JOB_DESCRIPTIONS, {0, 1, 1, 0}},
        {ID_WORKSHEET_EDITING, {0, 1, 1, 0}},
        {ID_CUSTOMIZE, {1, 1, 1, 1}},
        {ID_PROJECT_LIST, {0, 1, 1, 0}},
        {ID_WORK_TEAMS, {1, 1, 1, 1}},
        {ID_EMPLOYEES, {1, 1, 1, 1}},
        {ID_COMPETENCES, {1, 1, 1, 1}},
        {ID_DUTY_SCHEDULES, {1, 1, 1, 1}},
        {ID_DUTY_TYPES, {0, 1, 1, 1}},
        {ID_VIEW_TOOLBAR, {1, 1, 1, 1}},
        {ID_VIEW_STATUS_BAR, {1, 1, 1, 1}},
        {ID_HELP, {1, 1, 1, 1}},
        {ID_GET_STARTED, {1, 1, 1, 1}},
        {ID_ONLINE_SUPPORT, {1, 1, 1, 1}},
        {ID_CHECK_UPDATES, {1, 1, 0, 0}},
        {ID_VISIT_WEB, {1, 1, 1, 1}},
        {ID_APP_ABOUT, {1, 1, 1, 1}},
        {ID_LICENSE, {1, 1, 1, 1}},
        {ID_ROLL_BACK, {0, 1, 1, 0}},
        {ID_ROLL_FORWARD, {0, 1, 1, 0}},
        {ID_SCROLL_BACK, {0, 0, 0, 0}},
        {ID_SCROLL_FORWARD, {0, 0, 0, 0}},
        {ID_RUN_SETUP, {1, 1, 1, 1}},
    };
    // Without an employee the row for Register vacancies would be false in all four columns.
    AddEmployee();
    for (State state : {NoPlan, CleanPlan, DirtyPlan, BusyPlan}) {
        Enter(state);
        // Save, with {0, 0, 1, 0}, is thus expected to be enabled at index 2, the dirty plan, and
        // disabled again at index 3, where the plan is dirty but busy.
        for (const Rule& rule : rules)
            EXPECT_EQ(Enabled(rule.id), rule.enabled[state]) << rule.id << " with " << stateNames[state];
        // The busy mark is taken off before the plan is closed. The check is needed because the
        // first round has no plan.
        if (GetActualPlan()) GetActualPlan()->SetBusy(0);
        ClosePlan();
    }
}

// Runs one command through the history and back, checking that Undo and Redo swap places.
TEST_F(DocTest, UndoAndRedoFollowTheOpenPlansHistory)
{
    Enter(CleanPlan);
    DoCommand(new MarkingCommand(*GetActualPlan()));
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    Choose(ID_EDIT_UNDO);
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));
    // A step to redo exists at this point, so busy alone must be what disables the command. The
    // table test cannot show this, as its history is empty.
    GetActualPlan()->SetBusy(1);
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    GetActualPlan()->SetBusy(0);
}

TEST_F(DocTest, WelcomeAndTheEmployeeCatalogueGateTheOpeningCommands)
{
    const UINT gated[] = {ID_FILE_OPEN, ID_OPEN_PROJECT_TEMPLATE, ID_OPEN_DUTY_TEMPLATES,
                          ID_REGISTER_VACANCIES};
    // SetUp has switched the welcome dialog off, so the missing employee is the only one of the
    // two gates that can be closed here.
    EXPECT_FALSE(Enabled(ID_REGISTER_VACANCIES)) << "no employee yet";
    AddEmployee();
    // The employee is in place by now, which leaves the welcome dialog as the reason for all four
    // commands to be disabled.
    GetOptions().SetShowWelcomeDialog(1);
    for (UINT id : gated)
        EXPECT_FALSE(Enabled(id)) << id << " before the welcome dialog";
    // The option stays at 1; marking the welcome as done on the document is enough to open the
    // gate.
    Document().SetWelcomeDone(1);
    for (UINT id : gated)
        EXPECT_TRUE(Enabled(id)) << id << " after the welcome dialog";
}

// Covers three ways a catalogue opens and closes: by its command, by an event, and by an event for
// a window that is already open.
TEST_F(DocTest, ACatalogueCommandIsDisabledWhileItsWindowIsOpen)
{
    struct Case {
        UINT id;
        FloatingDialogServerBase& server;
    };
    const Case cases[] = {{ID_WORK_TEAMS, Document().WorkTeams()},
                          {ID_EMPLOYEES, Document().Employees()},
                          {ID_COMPETENCES, Document().Competences()},
                          {ID_DUTY_SCHEDULES, Document().WorkHours()}};
    for (const Case& c : cases) {
        Choose(c.id);
        ASSERT_TRUE(c.server.IsOpen()) << c.id;
        EXPECT_FALSE(Enabled(c.id)) << c.id;
        // Closed through the server, the same object whose IsOpen was asked, so the command has to
        // notice the change on its own.
        c.server.Close();
        EXPECT_TRUE(Enabled(c.id)) << c.id;
    }

    // Duty types: with no plan, only while a duty-template window is open.
    EXPECT_FALSE(Enabled(ID_DUTY_TYPES));
    {
        // Registers itself here and unregisters at the closing brace. The check after the block
        // therefore sees the registry without a duty template window again.
        FakeTemplateWindow dutyTemplate(GetDutyTemplateWindowRegistry());
        EXPECT_TRUE(Enabled(ID_DUTY_TYPES));
        PublishEvent(new ActivateVagtTypeDialogEvent);
        EXPECT_TRUE(Document().DutyTypes().IsOpen());
        EXPECT_FALSE(Enabled(ID_DUTY_TYPES));
        PublishEvent(new DeactivateVagtTypeDialogEvent);
        EXPECT_FALSE(Document().DutyTypes().IsOpen());
        EXPECT_TRUE(Enabled(ID_DUTY_TYPES));
    }
    EXPECT_FALSE(Enabled(ID_DUTY_TYPES));

    // The events open their catalogues; one already open is brought forward, not made twice.
    PublishEvent(new ActivateEmployeeCataloqueEvent);
    PublishEvent(new ActivateEmployeeCataloqueEvent);
    PublishEvent(new ActivateWorkTeamCataloqueEvent);
    // Two events but a count of 1: the first creates the window, whose count starts at 0, and the
    // second activates it. A second window made in its place would show 0.
    EXPECT_EQ(Document().windows.at(&Document().Employees())->activations, 1);
    EXPECT_TRUE(Document().WorkTeams().IsOpen());
}

// Unlike the other catalogues, this command is not disabled while its window is open; choosing it
// again closes the window.
TEST_F(DocTest, TheProjectListOpensWithThePlanAndItsCommandTogglesItWithACheckMark)
{
    Enter(CleanPlan);
    ASSERT_TRUE(Document().Projects().IsOpen()) << "opened when the plan opened";
    HMENU bar = GetMenu(frame->GetSafeHwnd());
    // Popups are counted from 0 on the bar: Plan, Edit, Functions, and then Catalogs as 3. The
    // same position goes into the message below.
    HMENU catalogs = GetSubMenu(bar, 3);
    // Announces that the popup is about to open, which is when the frame brings check marks and
    // greying up to date. Without it GetMenuState would read what was set the last time.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(catalogs), MAKELPARAM(3, FALSE));
    EXPECT_TRUE(GetMenuState(catalogs, ID_PROJECT_LIST, MF_BYCOMMAND) & MF_CHECKED);
    Choose(ID_PROJECT_LIST);
    EXPECT_FALSE(Document().Projects().IsOpen());
    // The check mark still shows the earlier state until the popup is announced again, so the
    // message is repeated after the command.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(catalogs), MAKELPARAM(3, FALSE));
    EXPECT_FALSE(GetMenuState(catalogs, ID_PROJECT_LIST, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(catalogs, ID_PROJECT_LIST, MF_BYCOMMAND) & MF_GRAYED);
    Choose(ID_PROJECT_LIST);
    EXPECT_TRUE(Document().Projects().IsOpen());
}

// Reads the whole menu into lists of texts and compares popup by popup, so a missing, extra,
// renamed or moved item shows up alike.
TEST_F(DocTest, TheMainMenuHoldsThePopupsItemsAndSeparatorsInOrder)
{
    HMENU bar = GetMenu(frame->GetSafeHwnd());
    ASSERT_NE(bar, nullptr);
    const std::vector<std::vector<std::string>> expected{
        {"&Plan", "&Open Plan...\tCtrl+O", "Open Project &Template...\tCtrl+T", "Open &Duty Templates...",
         "&Save\tCtrl+S", "&Close", "-", "Print\tCtrl+P", "Preview", "-", "&Exit\tAlt+F4"},
        {"&Edit", "&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "&Clear all"},
        {"&Functions", "&Automatic allocation\tF5", "&Generate dutyplan...", "-",
         "&Remove automatic assignments", "R&emove all assignments", "-", "Register &vacancies...",
         "Print jobdescriptions...", "Worksheet editing...", "-", "C&ustomize..."},
        {"&Catalogs", "&Projects...", "&Work Teams...", "&Employees...", "-", "&Competences...",
         "&Duty Schedules...", "Duty &Types..."},
        {"&Window", "&Toolbar", "&Statusbar"},
        {"&Help", "&Help\tF1", "How to get &started...", "Run Set&up...", "&Online support...", "-",
         "Check for updates", "-", "Visit Oribast on the &Web", "&About Oribast...", "-",
         "&License agreement"},
    };
    // Must stop the test on a mismatch, because the loop below uses the popup's position as an
    // index into the expected lists.
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(expected.size()));
    char text[128];
    for (int p = 0; p < GetMenuItemCount(bar); ++p) {
        std::vector<std::string> seen;
        GetMenuString(bar, static_cast<UINT>(p), text, sizeof text, MF_BYPOSITION);
        // The popup's own title is the first entry of its list, before its items.
        seen.emplace_back(text);
        HMENU popup = GetSubMenu(bar, p);
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            // A separator has the id 0 and no text, so it is written as a dash to match the
            // expected lists.
            if (GetMenuItemID(popup, i) == 0) {
                seen.emplace_back("-");
                continue;
            }
            GetMenuString(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            seen.emplace_back(text);
        }
        EXPECT_EQ(seen, expected[static_cast<std::size_t>(p)]);
    }
    // A prompt as the status bar and the tool tip read it, typos and all.
    std::string prompt;
    frame->GetMessageString(ID_OPEN_DUTY_TEMPLATES, prompt);
    EXPECT_EQ(prompt, "Opens list of duty templates\\Duty Templates");
    frame->GetMessageString(ID_DELETE_AUTO_ASSIGNMENTS, prompt);
    EXPECT_EQ(prompt, "Removes automatic alllocated assignments");
}

// The setup wizard is one click away in the Help menu, with or without a plan.
TEST_F(DocTest, RunSetupInTheHelpMenuShowsTheSetupWizard)
{
    HMENU bar = GetMenu(frame->GetSafeHwnd());
    ASSERT_NE(bar, nullptr);
    // Help is taken as the last popup of the bar, wherever that is.
    HMENU help = GetSubMenu(bar, GetMenuItemCount(bar) - 1);
    UINT id = 0;
    char text[128];
    for (int i = 0; i < GetMenuItemCount(help); ++i) {
        GetMenuString(help, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // The id is looked up by the text the user sees and not by its constant, so the test shows
        // that this very entry leads to the wizard. It stays 0 when no entry matches.
        if (std::string(text) == "Run Set&up...") id = GetMenuItemID(help, i);
    }
    ASSERT_NE(id, 0u) << "no Run Setup entry";
    for (State state : {NoPlan, CleanPlan}) {
        Enter(state);
        int shown = 0;
        DialogScript script({{"Setup wizard", [&](HWND dialog) {
                                  ++shown;
                                  DialogScript::Click(dialog, IDCANCEL);
                              }}});
        Choose(id);
        EXPECT_TRUE(script.Finished()) << stateNames[state];
        EXPECT_EQ(shown, 1) << stateNames[state];
        ClosePlan();
    }
}

// Sends the key strokes through Qt to a pane inside the frame, so the shortcut has to find its way
// from the focused child to the command.
TEST_F(DocTest, ShortcutsReachTheirCommandsAndADisabledOneDoesNothing)
{
    Enter(DirtyPlan);
    SaveLog log;
    // Ctrl+S as the window system delivers it, with the modifier on each key.
    QWidget* pane = WidgetOf(frame->m_wndSplitter.GetPane(0, 0)->GetSafeHwnd());
    ASSERT_NE(pane, nullptr);
    // Qt takes over a posted event and deletes it after delivery, hence the plain new. Posted
    // events wait in the queue until RunPendingMessages below.
    QCoreApplication::postEvent(pane, new QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier));
    QCoreApplication::postEvent(pane, new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier));
    QCoreApplication::postEvent(pane, new QKeyEvent(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier));
    QCoreApplication::postEvent(pane, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier));
    RunPendingMessages();
    EXPECT_EQ(log.saves, 1);
    EXPECT_FALSE(IsPlanModified());
    // Save and Close are disabled on a clean plan: choosing them does nothing.
    Choose(ID_FILE_SAVE);
    Choose(ID_CLOSE_PLAN);
    // Still 1 from the shortcut. The WM_COMMAND messages reached the frame, but the disabled
    // commands neither saved nor closed nor asked.
    EXPECT_EQ(log.saves, 1);
    EXPECT_FALSE(IsNoPlanOpen());
    EXPECT_TRUE(asked.empty());
}

// Goes through the three answers to the question. After No and Yes the plan is closed and the list
// of plans is cancelled, so no plan is open; Cancel stops before either.
TEST_F(DocTest, TheSavePromptOfOpenPlanCancelsSavesOrDropsTheChanges)
{
    struct Case {
        int answer;
        bool planOpenAfter;
        bool saved;
    };
    for (const Case c : {Case{IDCANCEL, true, false}, Case{IDNO, false, false}, Case{IDYES, false, true}}) {
        Enter(DirtyPlan);
        asked.clear();
        types.clear();
        answers = {c.answer};
        SaveLog log;
        ChooseOpenPlan();
        EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan"}) << c.answer;
        // The type is compared as well, since it is what offers the three buttons that the cases
        // rely on.
        EXPECT_EQ(types, std::vector<UINT>{MB_YESNOCANCEL | MB_ICONQUESTION}) << c.answer;
        EXPECT_EQ(!IsNoPlanOpen(), c.planOpenAfter) << c.answer;
        if (c.planOpenAfter) {
            EXPECT_TRUE(IsPlanModified()) << "Cancel leaves everything as it was";
        }
        EXPECT_EQ(log.saves, c.saved ? 1 : 0) << c.answer;
        // Needed after Cancel, where the plan is still open, so that the next round starts without
        // one.
        ClosePlan();
    }
    // Without changes nothing is asked.
    Enter(CleanPlan);
    // The last round left its question in the list, which would hide whether something is asked
    // now.
    asked.clear();
    ChooseOpenPlan();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(IsNoPlanOpen());
}

TEST_F(DocTest, RollBackWithWeekCurrentAlignsAWednesdayStartToMondayThenMovesBackFourWeeks)
{
    // A two-week period from Wednesday to Wednesday. It is stored before the plan is opened, so
    // that the plan is loaded with it.
    row->period = Range<Time>(Date(2024, 3, 6), Date(2024, 3, 20));
    ASSERT_EQ(UpdatePlanRecord(*row), 0);
    ResolutionManager& resolutions = ResolutionManager::Instance();
    Resolution* previous = resolutions.GetCurrent();
    // The second resolution is picked by position; the check of its name below makes the test stop
    // if the list is ever ordered differently.
    resolutions.SetResolution(resolutions.GetResolutions().at(1));
    ASSERT_STREQ(resolutions.GetCurrent()->GetName(), "Week");
    Enter(DirtyPlan);
    answers = {IDNO};
    Choose(ID_ROLL_BACK);
    EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan"});
    ASSERT_NE(GetActualPlan(), nullptr);
    // The start is aligned forwards: Wednesday 6 March goes to Monday 11 March, and four weeks
    // before that is 12 February. Aligning back to 4 March would give 5 February. The end moves
    // alike, from 20 to 25 March and then to 26 February, so the length stays 14 days.
    EXPECT_EQ(GetActualPlan()->GetPeriod(), Range<Time>(Date(2024, 2, 12), Date(2024, 2, 26)));
    // The new period is already in the database without a save, although the other changes were
    // dropped.
    EXPECT_EQ(StoredPeriod(), "2024-02-12 00:00:00|2024-02-26 00:00:00");
    EXPECT_FALSE(IsPlanModified()) << "the unsaved changes are gone";
    // The manager is a single instance shared by all tests in the program, so the earlier
    // resolution is put back.
    resolutions.SetResolution(previous);
}

TEST_F(DocTest, TheTitleNamesThePlanAndItsDaysAfterItOpensAndTheEverydayTitleAfterClose)
{
    EXPECT_EQ(document->GetTitle(), "For everyday use");
    Enter(CleanPlan);
    char first[40], last[40];
    // The expected title is built with the program's own date formatting, so it does not depend on
    // how short dates are written.
    FormatShortDate(Date(2024, 3, 4), first, sizeof first);
    // The title names the last day that belongs to the plan: 4 to 17 March, both counted, makes
    // the 14 days.
    FormatShortDate(Date(2024, 3, 17), last, sizeof last);
    const std::string title = std::string("March (") + first + " - " + last + ")";
    EXPECT_EQ(document->GetTitle(), title);
    EXPECT_EQ(frame->GetWindowText(), "Tessivane' Oribast - " + title);

    // Open Plan cancelled in its dialog leaves no plan, and the old title until another plan opens.
    ChooseOpenPlan();
    EXPECT_TRUE(IsNoPlanOpen());
    EXPECT_EQ(document->GetTitle(), title);

    Enter(DirtyPlan);
    answers = {IDNO};
    Choose(ID_CLOSE_PLAN);
    // Close asks with a shorter text than Open Plan and Roll back, which say "Save changes to
    // plan".
    EXPECT_EQ(asked, std::vector<std::string>{"Save changes"});
    EXPECT_TRUE(IsNoPlanOpen());
    EXPECT_EQ(document->GetTitle(), "For everyday use");
}

// Asks the document directly through SaveModified, whose true means that the program may close,
// and once through the frame's WM_CLOSE.
TEST_F(DocTest, ClosingTheProgramAsksForAModifiedTemplateWindowAndSavesOnlyTheTemplates)
{
    EXPECT_TRUE(document->SaveModified()) << "nothing modified: nothing asked";
    EXPECT_TRUE(asked.empty());

    FakeTemplateWindow projectTemplate(GetTemplateWindowRegistry());
    // This window is never marked as modified; it is here to show what Yes does to a window
    // without changes.
    FakeTemplateWindow dutyTemplate(GetDutyTemplateWindowRegistry());
    projectTemplate.plan.SetFlag(1);

    // Cancel through the frame's close: the program keeps running.
    answers = {IDCANCEL};
    frame->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame->GetSafeHwnd()));
    EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan or templates"});

    answers = {IDNO};
    EXPECT_TRUE(document->SaveModified());
    EXPECT_EQ(projectTemplate.saves, 0);

    answers = {IDYES};
    EXPECT_TRUE(document->SaveModified());
    EXPECT_EQ(projectTemplate.saves, 1);
    // Yes asks every registered template window to save if modified, not just the modified one.
    // The fake counts the request itself, so the unmodified duty template has 1 as well.
    EXPECT_EQ(dutyTemplate.saves, 1);
    EXPECT_TRUE(IsNoPlanOpen());
}

// The web commands open the maker's pages; the help commands ask the application for their topics,
// which it opens from the installed help.
TEST_F(DocTest, WebCommandsOpenTheirAddressesAndHelpCommandsTheirTopics)
{
    Choose(ID_VISIT_WEB);
    Choose(ID_ONLINE_SUPPORT);
    Choose(ID_HELP);
    Choose(ID_GET_STARTED);
    Choose(ID_LICENSE);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.oribast.example/oribast.php",
                                                "https://www.oribast.example/support"}));
    // The requests come in the order the commands were chosen: Help asks for the finder, How to
    // get started for topic 261, and License agreement for topic 232. Equal lists also mean that
    // the two web commands asked for no topic.
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{
                                {0, HELP_FINDER}, {261, HELP_CONTEXT}, {232, HELP_CONTEXT}}));
}

// Update ends the program as Exit does: the main window closes, asking for the template windows
// with unsaved changes, and then the update page opens. Cancel in the dialog or in the question
// keeps the program and opens nothing.
TEST_F(DocTest, CheckForUpdatesClosesTheProgramAsExitDoesAndThenOpensTheUpdatePage)
{
    FakeTemplateWindow projectTemplate(GetTemplateWindowRegistry());
    projectTemplate.plan.SetFlag(1);
    // Read now, because after the last update command the frame can no longer be asked for its
    // handle.
    const HWND window = frame->GetSafeHwnd();

    auto answer = AnswerUpdateDialog(VK_ESCAPE);
    Choose(ID_CHECK_UPDATES);
    EXPECT_TRUE(answer->Finished());
    // Escape ends the matter before the question about templates is put, although a template is
    // modified.
    EXPECT_TRUE(asked.empty());
    answer = AnswerUpdateDialog(VK_RETURN);
    answers = {IDCANCEL};
    Choose(ID_CHECK_UPDATES);
    EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan or templates"});
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(opened.empty());
    // No quit message may be waiting either; a window that survives would not be enough if the
    // message loop were about to end.
    EXPECT_FALSE(QuitPosted());

    asked.clear();
    answer = AnswerUpdateDialog(VK_RETURN);
    answers = {IDYES};
    Choose(ID_CHECK_UPDATES);
    EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan or templates"});
    EXPECT_EQ(projectTemplate.saves, 1);
    // Also clears the frame pointer, so nothing after this line may use the frame.
    EXPECT_TRUE(FrameClosed(window));
    EXPECT_TRUE(QuitPosted());
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the address. Whatever follows the fixed part is left open.
    EXPECT_EQ(opened[0].rfind(
                  "https://www.oribast.example/checkupdates.php?pid0=wex&v0=2.1&t0=2006-05-21T12:00Z", 0),
              0u)
        << opened[0];
}

// A template save that fails behind Yes keeps the program, at Exit and at Check for updates alike:
// the main window, the template window and its unsaved changes stay, and no update page opens. Once
// the database takes the save, Exit saves the template and ends the program.
TEST_F(DocTest, AFailedTemplateSaveBehindYesKeepsTheProgramAndTheTemplate)
{
    // Uses a real template window and not the fake, since the fake's save cannot fail. Its window
    // classes must be registered before it can be created.
    RegisterProjectTemplateWindowClass();
    RegisterProjectTemplateFrameWindowClass(GetModuleHandle(nullptr));
    ProjectTemplateID tower;
    tower.title.AssignChars("Tower");
    tower.weeks = 2;
    // The template has to be in the database before its window is opened.
    ASSERT_EQ(InsertProjectTemplateID(tower), 0);
    ProjectTemplateFrameWindow* shown = OpenProjectTemplateWindow(tower);
    ASSERT_NE(shown, nullptr);
    const HWND templateWindow = shown->m_hWnd;
    const HWND window = frame->GetSafeHwnd();
    struct Case {
        const char* command;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Exit", [this] { Choose(ID_APP_EXIT); }},
        {"Check for updates",
         [this] {
             const auto answer = AnswerUpdateDialog(VK_RETURN);
             Choose(ID_CHECK_UPDATES);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Set again in each round, so that both commands start from a modified template whatever
        // the round before left behind.
        shown->GetPlan().SetFlag(1);
        asked.clear();
        answers = {IDYES};
        // The write after the save's transaction has started.
        ArmStatementFault(2);
        c.run();
        // Disarmed at once, so that the database work of the next round and of the final save is
        // not hit.
        DisarmStatementFault();
        // Stops the test on a mismatch because the second entry is read below. The queue held just
        // the Yes, so the failure message was answered with OK.
        ASSERT_EQ(asked.size(), 2u) << "the question, then the failure";
        EXPECT_EQ(asked[0], "Save changes to plan or templates");
        EXPECT_EQ(asked[1].rfind("The template could not be saved.", 0), 0u) << asked[1];
        ASSERT_TRUE(IsWindow(window));
        ASSERT_TRUE(IsWindow(templateWindow));
        EXPECT_TRUE(shown->GetPlan().IsDirty());
        EXPECT_TRUE(opened.empty());
        // Checked in both rounds, as Exit and Check for updates would each post a quit if the
        // failed save were taken for a success.
        EXPECT_FALSE(QuitPosted());
    }

    asked.clear();
    answers = {IDYES};
    Choose(ID_APP_EXIT);
    EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan or templates"});
    EXPECT_TRUE(FrameClosed(window));
    EXPECT_TRUE(QuitPosted());
    // The template window may or may not be gone after the program's close. Its object may only be
    // used while the window exists; then it must be clean, and it is destroyed here.
    if (IsWindow(templateWindow)) {
        EXPECT_FALSE(shown->GetPlan().IsDirty());
        ::DestroyWindow(templateWindow);
    }
}

TEST_F(DocTest, ALongTitleIsCutBetweenCharacters)
{
    std::string name = "Plan";
    // One character of two bytes in UTF-8. Seventy of them after "Plan" make 4 + 140 = 144 bytes.
    for (int i = 0; i < 70; ++i)
        name += "\xC3\xB8";
    row->name = name.c_str();
    ASSERT_EQ(UpdatePlanRecord(*row), 0);
    Enter(CleanPlan);
    // 61 whole characters remain, 4 + 122 = 126 bytes. Character boundaries fall on even byte
    // counts in this name, so one byte more would leave half a character at the end. The cut also
    // removes the dates that normally follow the name.
    EXPECT_EQ(document->GetTitle(), name.substr(0, 4 + 2 * 61));
}

TEST_F(DocTest, RegisterVacanciesAsksFirstAndReloadsThePlanOnNo)
{
    AddEmployee();
    struct Case {
        int answer;
        bool modifiedAfter;
        int saves;
    };
    // Cancel keeps the changes, No drops them by loading the plan again, and Yes saves once. In
    // all three the plan is still open afterwards, unlike with Open Plan.
    for (const Case c : {Case{IDCANCEL, true, 0}, Case{IDNO, false, 0}, Case{IDYES, false, 1}}) {
        Enter(DirtyPlan);
        asked.clear();
        answers = {c.answer};
        SaveLog log;
        {
            // Past the question the register opens; it is cancelled, so the plan stays as it is.
            std::unique_ptr<DialogScript> cancel;
            // After Cancel no register is expected, so no script is set up that would wait for
            // one.
            if (c.answer != IDCANCEL)
                cancel = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
                    {"Register vacancies", [](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }}});
            Choose(ID_REGISTER_VACANCIES);
            if (cancel) {
                EXPECT_TRUE(cancel->Finished()) << c.answer;
            }
        }
        EXPECT_EQ(asked, std::vector<std::string>{"Edit vacancies.\nSave changes to plan"}) << c.answer;
        EXPECT_FALSE(IsNoPlanOpen()) << c.answer;
        EXPECT_EQ(IsPlanModified(), c.modifiedAfter) << c.answer;
        EXPECT_EQ(log.saves, c.saves) << c.answer;
        ClosePlan();
    }
}

// Yes with a save that fails answers as Cancel: closing the program and registering vacancies both
// stop with the plan open and its changes kept, after the question and the save's failure.
TEST_F(DocTest, AFailedSaveBehindYesKeepsThePlanAndItsChanges)
{
    // Without an employee Register vacancies is disabled and the second case would ask nothing.
    AddEmployee();
    struct Case {
        const char* question;
        std::function<void()> command;
    };
    const std::vector<Case> cases{
        {"Save changes to plan or templates", [this] { frame->SendMessage(WM_CLOSE, 0, 0); }},
        {"Edit vacancies.\nSave changes to plan", [this] { Choose(ID_REGISTER_VACANCIES); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        Enter(DirtyPlan);
        // Kept to compare with later: the same object must still be open, not a copy loaded again,
        // which would have lost the changes.
        ActualPlan* open = GetActualPlan();
        asked.clear();
        answers = {IDYES};
        ArmStatementFault(1);
        c.command();
        // Comes before ClosePlan and the next OpenTestPlan, whose statements must not fail.
        DisarmStatementFault();
        ASSERT_EQ(asked.size(), 2u) << "the question, then the failure";
        EXPECT_EQ(asked.front(), c.question);
        EXPECT_TRUE(IsWindow(frame->GetSafeHwnd()));
        EXPECT_EQ(GetActualPlan(), open);
        EXPECT_TRUE(IsPlanModified());
        ClosePlan();
    }
    Enter(DirtyPlan);
    ArmStatementFault(1);
    answers = {IDYES};
    // False keeps the program running, although the answer was Yes.
    EXPECT_FALSE(document->SaveModified());
    DisarmStatementFault();
    // The first Yes was used up, and since the plan is still modified the question comes again.
    answers = {IDYES};
    EXPECT_TRUE(document->SaveModified()) << "a save that works lets the program close";
    EXPECT_FALSE(IsPlanModified());
}
