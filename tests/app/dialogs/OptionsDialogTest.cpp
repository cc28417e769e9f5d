/*
 * Drives the options dialog through scripted steps and checks what reaches the profile file, the
 * in-memory settings and the running server. A test hands RunOptionsDialog a list of lambdas; each
 * receives the open dialog, works real controls by id, and the last one closes it with OK or
 * Cancel, whose id comes back as the result. Checks on the outcome then compare profile strings,
 * the messages collected during the run, or values the steps copied into captured locals. Three
 * things outlive a single run: the settings records, the page that was active at closing, and a
 * started server. Tests therefore reload records, reopen on a known page or stop the server where
 * they depend on it.
 */
#include "../PlanDatabase.h"
#include "DialogScript.h"
#include "OptionsSession.h"

#include "app/dialogs/CapacityMatchingPage.h"
#include "app/dialogs/ColorPage.h"
#include "app/dialogs/MiscPage.h"
#include "app/dialogs/ProjectOptionsPage.h"
#include "app/dialogs/ServerPropertyPage.h"
#include "app/dialogs/WeekEndPage.h"
#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "controls/CColourPopup.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/Profile.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"
#include "service/ServerUse.h"

#include "FreePort.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

namespace
{
// The values double as page indexes in the sheet: they are passed to ShowPage and compared with
// GetActiveIndex. The order must therefore be that of the pages, from Misc at 0 to Webserver at 6.
enum Page { Misc, Colors, Weekend, SpecialDays, Project, Matching, Webserver };

// Settings start from their defaults in a fresh profile file for each test.
class OptionsDialogTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the two loads read this test's profile. They also
        // overwrite what an earlier test left in the settings records, which are shared through
        // GetOptions and GetProjectOptions.
        PlanDatabaseTest::SetUp();
        LoadOptions(GetOptions());
        ReadProjectOptions(GetProjectOptions());
    }
    // Reads the file rather than the records, so a value changed only in memory does not count as
    // stored. A key that is absent gives "(none)", which keeps it apart from one stored as empty.
    static std::string Stored(const char* section, const char* key)
    {
        return GetProfileString(section, key, "(none)");
    }
    // The next opening starts on "Misc", as the first one of a run does.
    static void ReopenOnMisc()
    {
        // The dialog remembers the page it closed on, even from one test to the next. Closing on
        // Misc resets that, and leaving through Cancel keeps this extra run from storing anything.
        RunOptionsDialog({[](OptionsDialog& d) { ShowPage(d, Misc); },
                          [](OptionsDialog& d) { Click(d.GetSafeHwnd(), IDCANCEL); }});
    }
};

// One control and the profile key it is stored under. The kind decides which of the other fields
// count: typed is read for an edit only, cell for a colour only, and a check box uses neither
// because it is simply toggled.
struct KeyCase {
    Page page;
    int control;
    enum { Edit, Check, Colour } kind;
    const char* typed; // the text typed into an edit
    int cell;          // the colour cell chosen
    const char* section;
    const char* key;
};

// Colours are stored as the decimal form of the whole COLORREF, with red in the lowest byte: pure
// red is "255" and pure green, 255 * 256, is "65280".
std::string Decimal(COLORREF colour)
{
    return std::to_string(static_cast<unsigned long>(colour));
}

// Each colour row picks its own cell, 1 to 8, so that a page storing a colour under a neighbour's
// key shows up. Cells 1 and 8 are used again by number at the end of the test that walks this
// table; change them together.
const std::vector<KeyCase> keyCases{
    {Misc, MiscPage::TimeSliceId, KeyCase::Edit, "30", 0, "Options", "TimeSlice"},
    {Misc, MiscPage::UndoLevelId, KeyCase::Edit, "500", 0, "Options", "UndoLevel"},
    {Misc, MiscPage::ShowGenerateDialogId, KeyCase::Check, nullptr, 0, "Options", "ShowGenerateDialog"},
    {Misc, MiscPage::ShowScheduleWarningId, KeyCase::Check, nullptr, 0, "Options",
     "ShowEmployeeScheduleWarning"},
    {Misc, MiscPage::RunningDemoId, KeyCase::Check, nullptr, 0, "Options", "RunningDemo"},
    {Colors, ColorPage::PickerIds[0], KeyCase::Colour, nullptr, 1, "Options", "planColor"},
    {Colors, ColorPage::PickerIds[1], KeyCase::Colour, nullptr, 2, "Options", "skabelonColor"},
    {Colors, ColorPage::PickerIds[2], KeyCase::Colour, nullptr, 3, "Options", "itemColor"},
    {Colors, ColorPage::PickerIds[3], KeyCase::Colour, nullptr, 4, "Options", "assignmentColor"},
    {Colors, ColorPage::PickerIds[4], KeyCase::Colour, nullptr, 5, "Options", "vacanceColor"},
    {Colors, ColorPage::PickerIds[5], KeyCase::Colour, nullptr, 6, "Options", "resourceDemandColor"},
    {Weekend, WeekEndPage::HasWeekEndId, KeyCase::Check, nullptr, 0, "Options", "HasWeekEnd"},
    {Project, ProjectOptionsPage::CheckIds[0], KeyCase::Check, nullptr, 0, "ProjectOptions",
     "lastActivityIndicator"},
    {Project, ProjectOptionsPage::CheckIds[1], KeyCase::Check, nullptr, 0, "ProjectOptions",
     "allocationWarning"},
    {Project, ProjectOptionsPage::CheckIds[2], KeyCase::Check, nullptr, 0, "ProjectOptions", "noteIndicator"},
    {Project, ProjectOptionsPage::CheckIds[3], KeyCase::Check, nullptr, 0, "ProjectOptions",
     "absoluteConstraintIndicator"},
    {Project, ProjectOptionsPage::CheckIds[4], KeyCase::Check, nullptr, 0, "ProjectOptions",
     "relativeConstraintWarning"},
    {Project, ProjectOptionsPage::CheckIds[5], KeyCase::Check, nullptr, 0, "ProjectOptions",
     "showAssignments"},
    {Project, ProjectOptionsPage::AssignmentsColorId, KeyCase::Colour, nullptr, 7, "ProjectOptions",
     "assignmentsColor"},
    {Project, ProjectOptionsPage::DefaultColorId, KeyCase::Colour, nullptr, 8, "ProjectOptions",
     "defaultColor"},
    {Matching, CapacityMatchingPage::ThresholdId, KeyCase::Edit, "80", 0, "ProjectOptions", "threshold"},
    {Webserver, ServerPropertyPage::AddressId, KeyCase::Edit, "127.0.0.2", 0, "Server", "Address"},
    {Webserver, ServerPropertyPage::PortId, KeyCase::Edit, "8090", 0, "Server", "Port"},
};

} // namespace

TEST_F(OptionsDialogTest, EveryPageStoresItsKeysAndShowsThemAgain)
{
    // The steps below show every page they need, but the first opening is still put in a known
    // state.
    ReopenOnMisc();
    // What each control shows after the change, and what its key must then hold.
    std::vector<std::string> expected(keyCases.size());
    // The steps are only collected here and run later inside RunOptionsDialog. That is why each
    // captures its index by value, while expected is captured by reference and already has its
    // full size.
    std::vector<OptionsStep> steps;
    for (std::size_t i = 0; i < keyCases.size(); ++i) {
        steps.push_back([i, &expected](OptionsDialog& d) {
            const KeyCase& c = keyCases[i];
            ShowPage(d, c.page);
            const HWND page = PageWindow(d, c.page);
            switch (c.kind) {
            case KeyCase::Edit:
                Type(page, c.control, c.typed);
                expected[i] = c.typed;
                break;
            case KeyCase::Check:
                // The expected value is taken before the click, because the click flips the box:
                // one that shows 1 must be stored as "0".
                expected[i] = std::to_string(1 - IsChecked(page, c.control));
                Click(page, c.control);
                break;
            case KeyCase::Colour:
                ChooseColourCell(page, c.control, c.cell);
                expected[i] = Decimal(CColourPopup::TableColour(c.cell));
                break;
            }
        });
    }
    // The week: Monday off as well as the weekend.
    steps.push_back([](OptionsDialog& d) {
        // This step comes after the table's steps, so the Weekend page is the active one when OK
        // is clicked and the next run opens there.
        ShowPage(d, Weekend);
        Click(PageWindow(d, Weekend), WeekEndPage::MondayId);
    });
    steps.push_back([](OptionsDialog& d) { Click(d.GetSafeHwnd(), IDOK); });
    ASSERT_EQ(RunOptionsDialog(steps), IDOK);
    EXPECT_TRUE(messages.empty());

    for (std::size_t i = 0; i < keyCases.size(); ++i)
        EXPECT_EQ(Stored(keyCases[i].section, keyCases[i].key), expected[i]) << keyCases[i].key;
    // The week is stored as a sum of bits for the days off, Monday being 1 and Sunday 64. Monday,
    // Saturday and Sunday give 1 + 32 + 64 = 97.
    EXPECT_EQ(Stored("Options", "WeekProfile"), "97");
    // No step pressed Start, yet the key is written, because OK stores the server's state along
    // with the address and port.
    EXPECT_EQ(Stored("Server", "Running"), "0");

    // Read back from the file into fresh records, the pages show the stored values.
    LoadOptions(GetOptions());
    ReadProjectOptions(GetProjectOptions());
    std::vector<std::string> shown(keyCases.size());
    std::vector<int> weekDays;
    std::vector<OptionsStep> check;
    for (std::size_t i = 0; i < keyCases.size(); ++i) {
        check.push_back([i, &shown](OptionsDialog& d) {
            const KeyCase& c = keyCases[i];
            ShowPage(d, c.page);
            const HWND page = PageWindow(d, c.page);
            // A colour row matches neither test and leaves its entry in shown empty, so the
            // comparison further down skips it.
            if (c.kind == KeyCase::Edit) shown[i] = Text(page, c.control);
            if (c.kind == KeyCase::Check) shown[i] = std::to_string(IsChecked(page, c.control));
        });
    }
    check.push_back([&weekDays](OptionsDialog& d) {
        ShowPage(d, Weekend);
        for (int day = 0; day < 7; ++day)
            weekDays.push_back(IsChecked(PageWindow(d, Weekend), WeekEndPage::MondayId + day));
        // Going back to Misc before Cancel makes the next opening start there.
        ShowPage(d, Misc);
        Click(d.GetSafeHwnd(), IDCANCEL);
    });
    RunOptionsDialog(check);
    for (std::size_t i = 0; i < keyCases.size(); ++i) {
        if (keyCases[i].kind == KeyCase::Colour) continue;
        EXPECT_EQ(shown[i], expected[i]) << keyCases[i].key;
    }
    // Monday first: the days off that were stored as 97 come back as ticks on the first, sixth and
    // seventh boxes.
    EXPECT_EQ(weekDays, (std::vector<int>{1, 0, 0, 0, 0, 1, 1}));
    // Colours are checked in the reloaded records instead of on the page, with one sample from
    // each record: the cells given for planColor and defaultColor in the table.
    EXPECT_EQ(GetOptions().GetPlanColor(), CColourPopup::TableColour(1));
    EXPECT_EQ(GetProjectOptions().GetDefaultColor(), CColourPopup::TableColour(8));
}

namespace
{
struct RefusalCase {
    const char* what;
    Page page;
    std::vector<int> clicks; // check boxes clicked on the page
    int field;               // the edit typed into, 0 for none
    const char* typed;
    const char* message;
    const char* section;
    const char* key;
};

// The Misc rows must stay ahead of the others. A refusal on a later page leaves TimeSlice stored
// as 30, and the profile is not reset between rows, so a Misc row after it would no longer find
// the 15 the test expects.
const std::vector<RefusalCase> refusalCases{
    {"time unit below",
     Misc,
     {},
     MiscPage::TimeSliceId,
     "4",
     "Please enter an integer between 5 and 60.",
     "Options",
     "TimeSlice"},
    {"time unit above",
     Misc,
     {},
     MiscPage::TimeSliceId,
     "61",
     "Please enter an integer between 5 and 60.",
     "Options",
     "TimeSlice"},
    {"undo level above",
     Misc,
     {},
     MiscPage::UndoLevelId,
     "100001",
     "Please enter an integer between 0 and 100000.",
     "Options",
     "UndoLevel"},
    {"undo level not a number",
     Misc,
     {},
     MiscPage::UndoLevelId,
     "many",
     "Please enter an integer.",
     "Options",
     "UndoLevel"},
    {"no working day",
     Weekend,
     {1442, 1443, 1444, 1445, 1446},
     0,
     nullptr,
     "At least one day of the week must be a working day.",
     "Options",
     "WeekProfile"},
    {"threshold above",
     Matching,
     {},
     CapacityMatchingPage::ThresholdId,
     "101",
     "Please enter an integer between 0 and 100.",
     "ProjectOptions",
     "threshold"},
    {"port above",
     Webserver,
     {},
     ServerPropertyPage::PortId,
     "70000",
     "Please enter an integer between 1 and 65535.",
     "Server",
     "Port"},
};
} // namespace

// A value the settings would not keep as entered is refused with a message; the dialog stays open on
// the page, the pages before it have stored their values, the refusing page and those after it none.
TEST_F(OptionsDialogTest, OutOfRangeValuesAreRefusedAndTheDialogStaysOpen)
{
    // All rows share one profile file and one list of messages. Each round reloads the records
    // from the file and empties the list, so that the single message expected at the end belongs
    // to this row.
    for (const RefusalCase& c : refusalCases) {
        SCOPED_TRACE(c.what);
        LoadOptions(GetOptions());
        ReadProjectOptions(GetProjectOptions());
        messages.clear();
        // Taken before the dialog opens, as the refused key must still hold exactly this
        // afterwards, whatever earlier rows have stored.
        const std::string before = Stored(c.section, c.key);
        const std::string colourBefore = Stored("Options", "planColor");
        bool stillOpen = false;
        int activeAfter = -1;
        ReopenOnMisc();
        // The first step makes changes that are valid, the second adds the bad value and clicks
        // OK, and the third looks at the dialog that should still be open and then cancels it. An
        // OK that got through would show as a result other than IDCANCEL.
        const INT_PTR result = RunOptionsDialog({
            [](OptionsDialog& d) {
                // A valid change on the first page, and a colour on the second.
                Type(PageWindow(d, Misc), MiscPage::TimeSliceId, "30");
                ShowPage(d, Colors);
                ChooseColourCell(PageWindow(d, Colors), ColorPage::PickerIds[0], 1);
            },
            [&c](OptionsDialog& d) {
                ShowPage(d, c.page);
                const HWND page = PageWindow(d, c.page);
                // Saturday and Sunday are ticked by default, so the five clicks of "no working
                // day" tick the rest and leave no day to work.
                for (int id : c.clicks)
                    Click(page, id);
                // For the two time unit rows this replaces the valid 30 typed in the first step.
                // For the undo level rows the 30 stays in its edit and must still not be stored,
                // since a page stores all its values or none.
                if (c.field) Type(page, c.field, c.typed);
                Click(d.GetSafeHwnd(), IDOK);
            },
            [&](OptionsDialog& d) {
                stillOpen = IsWindowVisible(d.GetSafeHwnd()) != 0;
                // Read before ShowPage is called, which would otherwise hide a dialog that had
                // moved to another page.
                activeAfter = d.GetSheet().GetActiveIndex();
                ShowPage(d, c.page);
                // The bad value is replaced before the page is left. 10 lies inside every range in
                // the table: 5 to 60, 0 to 100000, 0 to 100 and 1 to 65535.
                if (c.field) Type(PageWindow(d, c.page), c.field, "10");
                // A second click on the same boxes unticks them, which gives the week its working
                // days back.
                for (int id : c.clicks)
                    Click(PageWindow(d, c.page), id);
                ShowPage(d, Misc);
                Click(d.GetSafeHwnd(), IDCANCEL);
            },
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(activeAfter, c.page);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(Stored(c.section, c.key), before);
        // Misc is the first page. If it refuses, nothing is stored and TimeSlice keeps its default
        // of 15. If a later page refuses, Misc and Colors have already stored 30 and the colour of
        // cell 1, and the Cancel that follows does not take them back.
        const bool earlierPagesApplied = c.page != Misc;
        EXPECT_EQ(Stored("Options", "TimeSlice"), earlierPagesApplied ? "30" : "15");
        EXPECT_EQ(Stored("Options", "planColor"),
                  earlierPagesApplied ? Decimal(CColourPopup::TableColour(1)) : colourBefore);
    }
}

// Opens the dialog once per page and reads the state of OK at three moments: on opening, once the
// page is shown, and after one change. The two pages with colour pickers enable it just by being
// shown, so their rows have control 0 and make no change.
TEST_F(OptionsDialogTest, OkIsEnabledByAChangeOrByShowingAColourPage)
{
    struct Case {
        Page page;
        bool enablesWhenShown;
        int control; // a control whose change enables OK
        const char* typed;
    };
    const std::vector<Case> cases{
        {Misc, false, MiscPage::ShowGenerateDialogId, nullptr},
        {Colors, true, 0, nullptr},
        {Weekend, false, WeekEndPage::MondayId + 2, nullptr},
        {SpecialDays, false, 1008, nullptr},
        {Project, true, 0, nullptr},
        {Matching, false, CapacityMatchingPage::ThresholdId, "50"},
        {Webserver, false, ServerPropertyPage::PortId, "8095"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ReopenOnMisc();
        int atOpen = -1, whenShown = -1, afterChange = -1;
        // Each round ends with Cancel on Misc, so no change is stored and the next round starts
        // again with OK disabled.
        RunOptionsDialog({[&](OptionsDialog& d) {
            atOpen = IsEnabled(d.GetSafeHwnd(), IDOK);
            ShowPage(d, c.page);
            whenShown = IsEnabled(d.GetSafeHwnd(), IDOK);
            // A row with text types it into an edit, and a row without text clicks the control as
            // a check box.
            if (c.control && c.typed) Type(PageWindow(d, c.page), c.control, c.typed);
            if (c.control && !c.typed) Click(PageWindow(d, c.page), c.control);
            afterChange = IsEnabled(d.GetSafeHwnd(), IDOK);
            ShowPage(d, Misc);
            Click(d.GetSafeHwnd(), IDCANCEL);
        }});
        EXPECT_EQ(atOpen, 0);
        EXPECT_EQ(whenShown, c.enablesWhenShown ? 1 : 0);
        EXPECT_EQ(afterChange, 1);
    }
}

// Cancel stores nothing; the next opening shows the page that was active when the dialog closed.
TEST_F(OptionsDialogTest, CancelStoresNothingAndTheLastPageComesBack)
{
    ReopenOnMisc();
    const std::string before = Stored("Options", "TimeSlice");
    RunOptionsDialog({[](OptionsDialog& d) {
        Type(PageWindow(d, Misc), MiscPage::TimeSliceId, "45");
        // The dialog is closed on a page other than Misc on purpose, so that the second run can
        // tell a remembered page from the usual first one.
        ShowPage(d, Weekend);
        Click(d.GetSafeHwnd(), IDCANCEL);
    }});
    EXPECT_EQ(Stored("Options", "TimeSlice"), before);
    // The record in memory must be unchanged too, as a page could write 45 there without touching
    // the file.
    EXPECT_EQ(GetOptions().GetTimeSlice(), 15);
    int shownFirst = -1;
    // There is no ReopenOnMisc before this run, since it would replace the remembered page that is
    // being checked.
    RunOptionsDialog({[&](OptionsDialog& d) {
        shownFirst = d.GetSheet().GetActiveIndex();
        ShowPage(d, Misc);
        Click(d.GetSafeHwnd(), IDCANCEL);
    }});
    EXPECT_EQ(shownFirst, Weekend);
}

// The default week shows the weekend ticked; ticking only Sunday stores 64; a page never shown keeps
// its keys untouched, even after OK.
TEST_F(OptionsDialogTest, WeekLayoutAndPagesNeverShown)
{
    ReopenOnMisc();
    // Record and file are made to differ, 70 against 55. If the Matching page stored without
    // having been shown, it would write the record's 70 over the 55.
    GetProjectOptions().SetMatchingThreshold(70);
    WriteProfileString("ProjectOptions", "threshold",
                       "55"); // changed outside: a page that stores would undo it
    std::vector<int> shown;
    ASSERT_EQ(RunOptionsDialog({[&](OptionsDialog& d) {
                  ShowPage(d, Weekend);
                  const HWND page = PageWindow(d, Weekend);
                  for (int day = 0; day < 7; ++day)
                      shown.push_back(IsChecked(page, WeekEndPage::MondayId + day));
                  // Saturday was ticked, so this click clears it and leaves Sunday alone, the bit
                  // worth 64.
                  Click(page, WeekEndPage::MondayId + 5); // Saturday back on
                  Click(d.GetSafeHwnd(), IDOK);
              }}),
              IDOK);
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(Stored("Options", "WeekProfile"), "64");
    EXPECT_EQ(Stored("ProjectOptions", "threshold"), "55");
    // OK closed the dialog on Weekend, so this puts the remembered page back to Misc for whatever
    // test runs next.
    ReopenOnMisc();
}

namespace
{
// Records the help requests the dialog makes of the application.
class HelpRecorder : public CWinApp
{
public:
    std::vector<std::pair<DWORD_PTR, UINT>> requests;
    // Does not pass the call on to the base class, so no help is opened while the requests are
    // kept in the order they were made.
    void WinHelp(DWORD_PTR data, UINT command) override { requests.emplace_back(data, command); }
};
} // namespace

TEST_F(OptionsDialogTest, HelpOpensTheTopicOfTheActivePageAsAPopup)
{
    ReopenOnMisc();
    // The recorder is not handed to the dialog. As in MFC, constructing a CWinApp makes it the
    // current application, so it has to exist before the run starts.
    HelpRecorder app;
    RunOptionsDialog({[](OptionsDialog& d) {
        for (int page = 0; page < OptionsDialog::PageCount; ++page) {
            ShowPage(d, page);
            Click(d.GetSafeHwnd(), OptionsDialog::HelpId);
        }
        ShowPage(d, Misc);
        Click(d.GetSafeHwnd(), IDCANCEL);
    }});
    constexpr UINT popup = 8;
    // The topics are listed in page order and are not a plain run of numbers: Matching, the sixth
    // page, has 179 and Webserver, the seventh, has 176. A page that is added or moved needs its
    // entry here at the same position.
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{169, popup},
                                                                     {171, popup},
                                                                     {172, popup},
                                                                     {173, popup},
                                                                     {174, popup},
                                                                     {179, popup},
                                                                     {176, popup}}));
}

// What the web server page shows: which of Start, Stop and the two edits are enabled, and which
// button has the focus.
struct ServerControls {
    bool start, stop, address, port;
    // The id of Start or Stop, or 0 when the focus is anywhere else.
    int focus;
    bool animating;
    // Lets a test compare the whole state at once, so a single wrong control fails the check.
    bool operator==(const ServerControls&) const = default;
};

ServerControls ServerControlsOf(HWND page)
{
    const HWND focus = GetFocus();
    int focused = 0;
    for (const int id : {ServerPropertyPage::StartId, ServerPropertyPage::StopId})
        if (focus == GetDlgItem(page, id)) focused = id;
    // The values are matched to the members by position, so this order has to follow the
    // declaration. ACM_ISPLAYING answers nonzero while the animation plays.
    return {IsEnabled(page, ServerPropertyPage::StartId) != 0,
            IsEnabled(page, ServerPropertyPage::StopId) != 0,
            IsEnabled(page, ServerPropertyPage::AddressId) != 0,
            IsEnabled(page, ServerPropertyPage::PortId) != 0,
            focused,
            SendMessage(GetDlgItem(page, ServerPropertyPage::AnimationId), ACM_ISPLAYING, 0, 0) != 0};
}

// Keys as the user types them, with their characters.
void TypeKeys(HWND edit, const char* keys)
{
    QWidget* widget = WindowTable::Instance().Find(edit)->widget;
    for (const char* key = keys; *key; ++key) {
        // The key code is 0 and only the text carries the character. sendEvent delivers before it
        // returns, so the event can live on the stack and the edit is up to date when the loop
        // ends.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(*key)));
        QCoreApplication::sendEvent(widget, &press);
    }
}

// Start and Stop act at once; while the server runs the edits are off and the focus is on Stop.
// OK stores whether the server runs. An address the server cannot use is said so, and the server
// stays stopped. The port takes digits only.
TEST_F(OptionsDialogTest, WebserverStartsAndStopsAtOnceAndOkStoresWhetherItRuns)
{
    constexpr int start = ServerPropertyPage::StartId, stop = ServerPropertyPage::StopId;
    // The only two states the page should ever be seen in here. They differ in every member, so a
    // page that updates just some of its controls matches neither.
    const ServerControls stopped{true, false, true, true, start, false},
        running{false, true, false, false, stop, true};
    ReopenOnMisc();
    const std::string port = std::to_string(FreePort());
    ServerControls atFirst{}, afterStart{};
    std::string typedPort, startText, stopText;
    bool animation = false;
    int runningAfterStart = -1;
    ASSERT_EQ(RunOptionsDialog({[&](OptionsDialog& d) {
                  ShowPage(d, Webserver);
                  const HWND page = PageWindow(d, Webserver);
                  atFirst = ServerControlsOf(page);
                  startText = DialogScript::Text(GetDlgItem(page, start));
                  stopText = DialogScript::Text(GetDlgItem(page, stop));
                  animation = GetDlgItem(page, ServerPropertyPage::AnimationId) != nullptr;
                  // Emptied first so that the result holds only the typed keys: of "8x0.9" the x
                  // and the dot are dropped, which leaves "809".
                  Type(page, ServerPropertyPage::PortId, "");
                  TypeKeys(GetDlgItem(page, ServerPropertyPage::PortId), "8x0.9");
                  typedPort = DialogScript::Text(GetDlgItem(page, ServerPropertyPage::PortId));
                  // The first Start must fail and give the one message expected below. The edits
                  // stay enabled after it, which is what allows a usable address and port to be
                  // entered for the second Start.
                  Type(page, ServerPropertyPage::AddressId, "no address");
                  Type(page, ServerPropertyPage::PortId, "8081");
                  Click(page, start);
                  Type(page, ServerPropertyPage::AddressId, "127.0.0.1");
                  Type(page, ServerPropertyPage::PortId, port.c_str());
                  Click(page, start);
                  // Read while the dialog is still open, to show that Start acts without waiting
                  // for OK.
                  runningAfterStart = IsServerRunning();
                  afterStart = ServerControlsOf(page);
                  ShowPage(d, Misc);
                  Click(d.GetSafeHwnd(), IDOK);
              }}),
              IDOK);
    EXPECT_EQ(startText, "&Start");
    EXPECT_EQ(stopText, "S&top");
    EXPECT_TRUE(animation);
    EXPECT_EQ(typedPort, "809");
    EXPECT_EQ(atFirst, stopped);
    EXPECT_EQ(messages,
              std::vector<std::string>{"The server could not start on address no address, port 8081."});
    EXPECT_EQ(runningAfterStart, 1);
    EXPECT_EQ(afterStart, running);
    EXPECT_EQ(Stored("Server", "Running"), "1");
    EXPECT_EQ(Stored("Server", "Port"), port);

    ServerControls onOpen{}, afterStop{};
    // Relies on the server left running by the first dialog: the page must pick up that state on
    // opening, before anything is clicked.
    ASSERT_EQ(RunOptionsDialog({[&](OptionsDialog& d) {
                  ShowPage(d, Webserver);
                  const HWND page = PageWindow(d, Webserver);
                  onOpen = ServerControlsOf(page);
                  Click(page, stop);
                  afterStop = ServerControlsOf(page);
                  ShowPage(d, Misc);
                  Click(d.GetSafeHwnd(), IDOK);
              }}),
              IDOK);
    EXPECT_EQ(onOpen, running) << "the page opens showing the server that runs";
    EXPECT_EQ(afterStop, stopped);
    EXPECT_EQ(IsServerRunning(), 0);
    EXPECT_EQ(Stored("Server", "Running"), "0");
}

// What curl receives for the service list on 127.0.0.1 at the port, headers and body as sent.
std::string CurlServiceList(const std::string& port)
{
    const std::string command =
        "curl -s -i --http1.0 --max-time 20 http://127.0.0.1:" + port + "/RequestServiceList";
    FILE* curl = popen(command.c_str(), "r");
    // Reached when the pipe or its shell cannot be created. The text differs from any answer
    // expected here, so the comparison fails and names the cause.
    if (!curl) return "no curl";
    std::string output;
    char buffer[1024];
    std::size_t n;
    // Appends by byte count, not as a C string, so line endings and zero bytes arrive unchanged. A
    // count of 0 means the end of the output.
    while ((n = fread(buffer, 1, sizeof buffer, curl)) > 0)
        output.append(buffer, n);
    pclose(curl);
    return output;
}

// A server started on the page answers at once, on the page's port, and keeps running when the
// sheet is cancelled, which keeps the stored port.
TEST_F(OptionsDialogTest, AfterStartTheServiceListAnswersThroughCurlByteForByte)
{
    // A failed assertion returns early: the server the sheet started still stops here.
    struct ServerRelease {
        // When the test runs to its end, ReleaseServer is called twice, once explicitly and once
        // here, so it has to accept a server that has already stopped.
        ~ServerRelease() { ReleaseServer(); }
    } release;
    const std::string storedPort = Stored("Server", "Port");
    const std::string port = std::to_string(FreePort());
    // The body "Big+Echo+Notify+Echo" is 3 + 4 + 6 + 4 letters and three plus signs, hence the
    // length of 20. The text is compared whole, so an extra header or a different header order
    // fails.
    const std::string answer =
        "HTTP/1.0 200 OK\r\nContent-Length: 20\r\nContent-Type: text/plain\r\n\r\nBig+Echo+Notify+Echo";
    std::string whileOpen;
    ASSERT_EQ(RunOptionsDialog({[&](OptionsDialog& d) {
                  ShowPage(d, Webserver);
                  const HWND page = PageWindow(d, Webserver);
                  Type(page, ServerPropertyPage::AddressId, "127.0.0.1");
                  Type(page, ServerPropertyPage::PortId, port.c_str());
                  Click(page, ServerPropertyPage::StartId);
                  // This blocks the thread that runs the dialog until curl is done, so the server
                  // has to answer without help from that thread.
                  whileOpen = CurlServiceList(port);
                  Click(d.GetSafeHwnd(), IDCANCEL);
              }}),
              IDCANCEL);
    EXPECT_EQ(whileOpen, answer);
    EXPECT_EQ(CurlServiceList(port), answer) << "the server outlives the sheet";
    EXPECT_EQ(Stored("Server", "Port"), storedPort);
    // Stops the server explicitly so that the next line can check it, which would be too late in
    // the destructor.
    ReleaseServer();
    EXPECT_EQ(IsServerRunning(), 0);
}

// "Automatic" stores the key's built-in colour: the views draw the stored value as it stands.
TEST_F(OptionsDialogTest, AutomaticStoresTheBuiltInColourOfTheKey)
{
    // Freshly constructed records supply the built-in colours, independent of what the shared
    // records have loaded.
    const Options options;
    const ProjectOptions projectOptions;
    struct Case {
        int page, picker;
        const char* section;
        const char* key;
        COLORREF builtIn;
    };
    const std::vector<Case> cases{
        {Colors, ColorPage::PickerIds[0], "Options", "planColor", options.GetPlanColor()},
        {Colors, ColorPage::PickerIds[1], "Options", "skabelonColor", options.GetSkabelonColor()},
        {Colors, ColorPage::PickerIds[2], "Options", "itemColor", options.GetItemColor()},
        {Colors, ColorPage::PickerIds[3], "Options", "assignmentColor", options.GetAssignmentColor()},
        {Colors, ColorPage::PickerIds[4], "Options", "vacanceColor", options.GetVacanceColor()},
        {Colors, ColorPage::PickerIds[5], "Options", "resourceDemandColor", options.GetResourceDemandColor()},
        {Project, ProjectOptionsPage::AssignmentsColorId, "ProjectOptions", "assignmentsColor",
         projectOptions.GetAssignmentsColor()},
        {Project, ProjectOptionsPage::DefaultColorId, "ProjectOptions", "defaultColor",
         projectOptions.GetDefaultColor()}};
    ASSERT_EQ(RunOptionsDialog({[&](OptionsDialog& d) {
                  for (const Case& c : cases) {
                      ShowPage(d, c.page);
                      // DefaultBox takes the place of a cell number and chooses "Automatic" in the
                      // popup.
                      ChooseColourCell(PageWindow(d, c.page), c.picker, CColourPopup::DefaultBox);
                  }
                  Click(d.GetSafeHwnd(), IDOK);
              }}),
              IDOK);
    // The key must hold the colour itself in decimal. A marker standing for "Automatic" would fail
    // here.
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.section, c.key), Decimal(c.builtIn)) << c.key;
}
