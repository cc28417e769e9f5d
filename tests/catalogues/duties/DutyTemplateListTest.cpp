/*
 * Drives the modal duty template list through scripted clicks and checks what it shows, asks,
 * opens and writes. The fixture stores two templates, adds dependent rows by SQL, and replaces the
 * message boxes and the template editor with lambdas that log what they are given and reply from
 * fixture fields. A test fills those fields first, then hands Run a list of steps; the steps copy
 * row titles and button states into locals, which are compared after the dialog has ended. Tables
 * are read back as joined text rows, so one comparison covers ids, titles and periods together.
 */
#include "DialogScript.h"
#include "ListRowSteps.h"
#include "PlanDatabase.h"

#include "app/DutyTemplateWindowRegistry.h"
#include "catalogues/CatalogueWindows.h"
#include "catalogues/duties/EditDutyTemplateDialog.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanIDMap.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/DutyTemplateRegister.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/dialogs/MessageBox.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace
{
using list_rows::ClickRow;
using list_rows::Enabled;
using Step = DialogScript::Step;

// CloseButton has the value of IDCANCEL, the id Windows also uses when a dialog is dismissed.
constexpr int NewButton = 1008, EditButton = 1016, DeleteButton = 1009, OpenButton = 1231, CloseButton = 2;
constexpr int List = DutyTemplateListBox::ControlId;
const char* const caption = "Duty Templates";

// Reads the titles from the list object behind the control, not from painted text. If the control
// is missing or has another class, the cast gives null and the result is empty, so a test fails on
// its comparison and not on a null pointer.
std::vector<std::string> RowTitles(HWND dialog)
{
    auto* box = dynamic_cast<DutyTemplateListBox*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, List)));
    std::vector<std::string> titles;
    for (int i = 0; box && i < box->GetRowCount(); ++i)
        titles.emplace_back(box->At(i)->title.Chars());
    return titles;
}

// Writes midnight as fixed text and ignores the time of day in t, which suits template periods
// because they run from date to date. 1 January 2024 gives "2024-01-01 00:00:00", the form in
// which the table holds it.
std::string Stamp(const Time& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", t.Year(), t.Month(), t.Day());
    return text;
}

// Stands for a window that shows a duty template.
class ShownTemplate : public DutyTemplateHandler
{
public:
    bool SaveIfModified() override { return true; }
    int Close() override { return 1; }
};

// Two duty templates, "Week" (id 1) with a duty, its application and an assignment, and "Night"
// (id 2) with one duty of its own; the question boxes are answered by the test.
class DutyTemplateListTest : public PlanDatabaseTest
{
protected:
    // The order matters: Week must be stored before Night, because the SQL below refers to them as
    // templates 1 and 2, and the duty tables must exist before rows go into them.
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        week = Store("Week", Date(2024, 1, 1), Date(2025, 1, 1));
        night = Store("Night", Date(2024, 3, 1), Date(2024, 4, 1));
        {
            DutyTemplatePlan tables(week); // makes the duty tables
            tables.Load();
        }
        // Loading the plan does not make this table, so it is created here; Dependants reads it in
        // several tests.
        RunSql("CREATE TABLE TemplateVagtAssignment (id INTEGER, requirement INTEGER, fra DATETIME, "
               "til DATETIME, autoAllocated INTEGER)");
        // The column skabelon ties a duty to its template: duty 10 belongs to Week and duty 11 to
        // Night. The next two inserts extend Week's chain: application 20 points at duty 10 and
        // assignment 30 points at application 20, so deleting Week has three levels to clear.
        RunSql("INSERT INTO TemplateDuty (id, resource, info, skabelon, fra, til) VALUES "
               "(10, 1, 0, 1, '1990-01-02 08:00:00', '1990-01-02 16:00:00'), "
               "(11, 1, 0, 2, '1990-01-02 22:00:00', '1990-01-03 06:00:00')");
        RunSql("INSERT INTO TemplateDutyResourceApplication (id, vagt, requirement) VALUES (20, 10, 7)");
        RunSql("INSERT INTO TemplateVagtAssignment (id, requirement, fra, til, autoAllocated) VALUES "
               "(30, 20, '1990-01-02 08:00:00', '1990-01-02 12:00:00', 0)");
        // Logs the text and style of each box. A style with the MB_YESNO bit gets the test's
        // answer; a plain notice, or an OK/Cancel question, gets IDOK.
        previous = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT type) {
            asked.push_back(text);
            types.push_back(type);
            return type & MB_YESNO ? answer : IDOK;
        });
        // Takes the place of the editor dialog. It logs the record as offered, before changing it,
        // then either cancels with 0 when no title is queued or puts in the next title and accepts
        // with 1. Weeks and period are left as they came.
        previousEditor = EditDutyTemplateAnswer::Set([this](DutyTemplateID& record) {
            offered.push_back(record.title.Chars() + std::string("|") + std::to_string(record.weeks) + "|" +
                              Stamp(record.period.From()) + "|" + Stamp(record.period.To()));
            if (titles.empty()) return 0;
            record.title.AssignChars(titles.front().c_str());
            titles.pop_front();
            return 1;
        });
    }
    // Both lambdas hold this fixture's address, so the earlier handlers are put back before the
    // fixture goes away.
    void TearDown() override
    {
        EditDutyTemplateAnswer::Set(previousEditor);
        SetMessageBoxAnswerer(previous);
        PlanDatabaseTest::TearDown();
    }

    // Returns the record after the insert, so that the tests can use its id, as the check on
    // night.id does.
    DutyTemplateID Store(const char* title, const Time& from, const Time& to)
    {
        DutyTemplateID record;
        record.title.AssignChars(title);
        record.weeks = 1;
        record.period = Range<Time>(from, to);
        EXPECT_EQ(InsertDutyTemplateID(record), 0);
        return record;
    }
    // Runs the dialog; the opener notes the ids of the templates it is asked to open.
    void Run(std::vector<Step> steps)
    {
        // The script has to exist before the dialog starts, because the call below comes back once
        // the dialog has ended. Finished then shows that no step was left over, which would mean
        // the dialog closed too early.
        DialogScript script(std::move(steps));
        RunOpenDutyTemplateDialog([this](const DutyTemplateID& record) { opened.push_back(record.id); });
        EXPECT_TRUE(script.Finished());
    }
    static std::vector<std::string> Headers()
    {
        return TextRows("SELECT id || '|' || title || '|' || weeks || '|' || fra || '|' || til FROM "
                        "DutyTemplatePlan ORDER BY id");
    }
    // Gives table name and id, table by table. After SetUp the rows are "TemplateDuty 10",
    // "TemplateDuty 11", "TemplateDutyResourceApplication 20" and "TemplateVagtAssignment 30".
    static std::vector<std::string> Dependants()
    {
        std::vector<std::string> rows;
        for (const char* table :
             {"TemplateDuty", "TemplateDutyResourceApplication", "TemplateVagtAssignment"})
            for (const std::string& id : TextRows(std::string("SELECT id FROM ") + table + " ORDER BY id"))
                rows.push_back(std::string(table) + " " + id);
        return rows;
    }
    static Time Today()
    {
        Time today;
        return today.SetToDateOf(Time::Now());
    }

    DutyTemplateID week, night;
    MessageBoxAnswerer previous;
    EditDutyTemplateAnswer::Function previousEditor;
    // Yes is the default, so a deletion goes ahead unless a test sets IDNO.
    int answer = IDYES;
    std::vector<std::string> asked;
    std::vector<UINT> types;
    // Titles the editor will accept, used from the front; an empty queue makes New and Edit
    // cancel.
    std::deque<std::string> titles;
    std::vector<std::string> offered;
    std::vector<int> opened;
};

// New offers one week from today and stores the header under the next id; Edit renames the
// selected header; Delete asks first and takes the header with its duties, applications and
// assignments, leaving the other template whole. The buttons act only with a selected row.
TEST_F(DutyTemplateListTest, NewRenameAndDeleteRoundTripTheTable)
{
    // New takes "Late" and the later Edit takes "Weekdays", in the order the steps press the
    // buttons.
    titles = {"Late", "Weekdays"};
    std::vector<std::string> atStart, afterNew, afterRename, afterDelete;
    std::vector<bool> buttonsAtStart, buttonsSelected;
    Run({{caption,
          [&](HWND dialog) {
              atStart = RowTitles(dialog);
              buttonsAtStart = {Enabled(dialog, EditButton), Enabled(dialog, DeleteButton),
                                Enabled(dialog, OpenButton), Enabled(dialog, NewButton)};
              // The result is read in the following step, when the click has been handled and the
              // list shows the new row.
              DialogScript::Click(dialog, NewButton);
          }},
         {caption,
          [&](HWND dialog) {
              afterNew = RowTitles(dialog);
              ClickRow(dialog, List, 0);
          }},
         {caption,
          [&](HWND dialog) {
              buttonsSelected = {Enabled(dialog, EditButton), Enabled(dialog, DeleteButton),
                                 Enabled(dialog, OpenButton), Enabled(dialog, NewButton)};
              DialogScript::Click(dialog, EditButton);
          }},
         {caption,
          [&](HWND dialog) {
              afterRename = RowTitles(dialog);
              // Row 0 is still selected after the rename, so the deletion hits Weekdays, the
              // former Week.
              DialogScript::Click(dialog, DeleteButton);
          }},
         {caption, [&](HWND dialog) {
              afterDelete = RowTitles(dialog);
              DialogScript::Click(dialog, CloseButton);
          }}});
    EXPECT_EQ(atStart, (std::vector<std::string>{"Week", "Night"}));
    EXPECT_EQ(buttonsAtStart, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(buttonsSelected, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(afterNew, (std::vector<std::string>{"Week", "Night", "Late"}));
    EXPECT_EQ(afterRename, (std::vector<std::string>{"Weekdays", "Night", "Late"}));
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"Night", "Late"}));
    const std::string today = Stamp(Today()), nextWeek = Stamp(Today().Plus(TimeSpan(7, 0, 0, 0)));
    // The first entry starts with a bar because a new record has an empty title; its period is
    // today plus seven days. The second shows that Edit offers the stored values.
    EXPECT_EQ(offered, (std::vector<std::string>{"|1|" + today + "|" + nextWeek,
                                                 "Week|1|2024-01-01 00:00:00|2025-01-01 00:00:00"}));
    EXPECT_EQ(asked, std::vector<std::string>{"Is Weekdays to be deleted"});
    EXPECT_EQ(types, std::vector<UINT>{MB_YESNO | MB_ICONQUESTION});
    // Ids 1 and 2 were taken, so Late got 3. Night keeps its id and period after template 1 is
    // gone.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"2|Night|1|2024-03-01 00:00:00|2024-04-01 00:00:00",
                                                   "3|Late|1|" + today + "|" + nextWeek}));
    // Rows 10, 20 and 30 hung on template 1 and went with it; duty 11 belongs to Night.
    EXPECT_EQ(Dependants(), std::vector<std::string>{"TemplateDuty 11"});
    EXPECT_TRUE(opened.empty());
}

// A cancelled New or Edit changes nothing; No to the question keeps the template, and a template
// shown in a window is refused before anything is asked.
TEST_F(DutyTemplateListTest, CancelNoAndAnOpenWindowKeepEverything)
{
    // The titles queue stays empty in this test, so the editor cancels both New and Edit.
    const std::vector<std::string> headers = Headers(), dependants = Dependants();
    DutyTemplatePlan shownPlan(week);
    ShownTemplate shown;
    struct Case {
        const char* name;
        bool windowOpen;
        std::vector<std::string> asked;
    };
    for (const Case& c : {Case{"No", false, {"Is Week to be deleted"}},
                          Case{"open", true, {"Week is open in a window; close it first."}}}) {
        SCOPED_TRACE(c.name);
        // The answer matters in the first case. In the second the refusal is a notice without Yes
        // and No, and no question follows it.
        answer = IDNO;
        asked.clear();
        if (c.windowOpen) GetDutyTemplateWindowRegistry().Add(&shownPlan, &shown);
        std::vector<std::string> rows;
        Run({{caption, [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
             {caption, [](HWND dialog) { ClickRow(dialog, List, 0); }},
             {caption, [](HWND dialog) { DialogScript::Click(dialog, EditButton); }},
             {caption, [](HWND dialog) { DialogScript::Click(dialog, DeleteButton); }},
             {caption, [&](HWND dialog) {
                  rows = RowTitles(dialog);
                  DialogScript::Click(dialog, CloseButton);
              }}});
        // Runs in both cases, also when nothing was added, and keeps the registry from holding
        // pointers to these locals after the test.
        GetDutyTemplateWindowRegistry().Remove(&shownPlan);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(rows, (std::vector<std::string>{"Week", "Night"}));
        EXPECT_EQ(Headers(), headers);
        EXPECT_EQ(Dependants(), dependants);
    }
}

// Open, Enter and a double click open the selected template and end the dialog; with no row
// selected Open does nothing and the dialog stays.
TEST_F(DutyTemplateListTest, OpenHandsTheSelectedTemplateToItsWindow)
{
    enum Way { Button, Enter, DoubleClick };
    for (const Way way : {Button, Enter, DoubleClick}) {
        SCOPED_TRACE(way);
        opened.clear();
        bool stayed = false;
        // The first step presses Open with no row selected. The second can run only if the dialog
        // is still there, and that is what stayed records.
        std::vector<Step> steps{{caption, [](HWND dialog) { DialogScript::Click(dialog, OpenButton); }},
                                {caption, [&stayed, way](HWND dialog) {
                                     stayed = true;
                                     if (way == DoubleClick)
                                         return list_rows::DoubleClickRow(dialog, List, 1);
                                     ClickRow(dialog, List, 1);
                                 }}};
        // A double click has already ended the dialog in the second step. A third step would then
        // stay unused and fail the check in Run.
        if (way != DoubleClick)
            steps.push_back({caption, [way](HWND dialog) {
                                 // The key goes to the list, which has the selected row, and not
                                 // to the Open button.
                                 if (way == Enter)
                                     return DialogScript::Key(GetDlgItem(dialog, List), VK_RETURN);
                                 DialogScript::Click(dialog, OpenButton);
                             }});
        Run(std::move(steps));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(opened, std::vector<int>{night.id});
    }
}

// With a plan open whose duties changed, Open asks first: Cancel keeps the dialog and the changes,
// OK saves the plan and then opens the template.
TEST_F(DutyTemplateListTest, OpeningOverChangedDutiesAsksToSaveThePlan)
{
    LoadPlanIDs(); // makes table Plan
    RunSql("INSERT INTO Plan (id, tekst, fra, til, changed, changed_from, changed_to) VALUES (4, 'March', "
           "'2024-03-01 00:00:00', '2024-04-01 00:00:00', 0, '1980-01-01 00:00:00', '2100-01-01 00:00:00')");
    // The first load made the table; this one reads the new row into the id map, where Find(4)
    // looks it up.
    LoadPlanIDs();
    OpenPlan(*GetPlanIDMap().Find(4));
    ASSERT_NE(GetActualPlan(), nullptr);
    // Marks the duties as changed without editing one, which is enough to bring up the question.
    GetActualPlan()->GetDutySchema().SetFlag(1);
    struct Case {
        int answer;
        std::vector<int> opened;
        bool dirtyAfter;
    };
    // Cancel has to come first: it leaves the changes in place for the OK case, which saves them
    // and clears the mark.
    for (const Case& c : {Case{IDCANCEL, {}, true}, Case{IDOK, {1}, false}}) {
        SCOPED_TRACE(c.answer);
        asked.clear();
        types.clear();
        opened.clear();
        // The fixture's own answerer would say IDOK here, since MB_OKCANCEL lacks the MB_YESNO
        // bit, so the Cancel case needs this one. It refers to the loop's c and is replaced before
        // c goes out of scope.
        const MessageBoxAnswerer outer = SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT type) {
            asked.push_back(text);
            types.push_back(type);
            return c.answer;
        });
        std::vector<Step> steps{{caption, [](HWND dialog) { ClickRow(dialog, List, 0); }},
                                {caption, [](HWND dialog) { DialogScript::Click(dialog, OpenButton); }}};
        // After Cancel the dialog is still open and needs closing; after OK it ends by itself and
        // a further step would be left over.
        if (c.answer == IDCANCEL)
            steps.push_back({caption, [](HWND dialog) { DialogScript::Click(dialog, CloseButton); }});
        Run(std::move(steps));
        SetMessageBoxAnswerer(outer);
        EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan"});
        EXPECT_EQ(types, std::vector<UINT>{MB_OKCANCEL | MB_ICONQUESTION});
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(GetActualPlan()->GetDutySchema().IsDirty() != 0, c.dirtyAfter);
    }
    // The open plan and the id map are reached through global functions and would otherwise carry
    // over into later tests.
    ClosePlan();
    GetPlanIDMap().DeleteAll();
}

// A write the table refuses is reported, and the list, the records and the tables stay as they
// were: a refused header deletion keeps the template's duties, applications and assignments too.
TEST_F(DutyTemplateListTest, ARefusedWriteIsReportedAndChangesNothing)
{
    // With titles queued the editor accepts, so New and Edit really reach the table.
    titles = {"Late", "Weekdays"};
    const std::vector<std::string> headers = Headers(), dependants = Dependants();
    // The triggers are made after SetUp has stored its rows and cover DutyTemplatePlan alone. The
    // dependent tables still accept deletions, so their unchanged rows show that a refused header
    // deletion costs no duties.
    for (const char* write : {"INSERT", "UPDATE", "DELETE"})
        RunSql(std::string("CREATE TRIGGER No") + write + " BEFORE " + write +
               " ON DutyTemplatePlan BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    std::vector<std::string> rows;
    Run({{caption, [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
         {caption, [](HWND dialog) { ClickRow(dialog, List, 0); }},
         {caption, [](HWND dialog) { DialogScript::Click(dialog, EditButton); }},
         {caption, [](HWND dialog) { DialogScript::Click(dialog, DeleteButton); }},
         {caption, [&](HWND dialog) {
              rows = RowTitles(dialog);
              DialogScript::Click(dialog, CloseButton);
          }}});
    // In step order: the refused insert, the refused update, the question answered Yes, and the
    // refused deletion.
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "The duty template could not be saved.", "The duty template could not be saved.",
                         "Is Week to be deleted", "The duty template could not be deleted."}));
    EXPECT_EQ(rows, (std::vector<std::string>{"Week", "Night"}));
    EXPECT_EQ(Headers(), headers);
    EXPECT_EQ(Dependants(), dependants);
}
} // namespace
