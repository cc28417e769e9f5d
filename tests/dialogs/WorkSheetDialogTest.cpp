/*
 * Works the worksheet dialog as a user would and compares what it shows, the messages it raises,
 * the rows in the WorkSheet table and the progress events it sends. A test collects steps in a
 * vector, each run on the dialog with the given caption, and Run plays them until the last one
 * closes it. Steps note what they see in a local list, which is compared as a whole afterwards, so
 * the order of the notes matters. The answers to message boxes are laid out before the action that
 * raises them. Employees are added before the dialog opens where a test needs them.
 */
#include "ComboSteps.h"
#include "DateFieldSteps.h"
#include "DialogScript.h"
#include "EngineSql.h"
#include "OpenPlanFixture.h"
#include "TimeFieldKeys.h"

#include "allocation/AllocationTypes.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TaskType.h"
#include "core/events/EventSubscriber.h"
#include "core/events/ReportChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/DateTexts.h"
#include "dialogs/EditWorkSheetDialog.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using D = EditWorkSheetDialog;
using Step = DialogScript::Step;
const std::string caption = "Edit worksheet";

// Subscribes on construction, so it must be built before the dialog that stores. Activities are
// kept in order of arrival with repeats, which lets a test count the events as well as name them.
class Reports : public EventSubscriber
{
public:
    Reports() { AddEntry(new TypedOnEventEntry<Reports, ReportChangedEvent>(this, &Reports::On)); }
    void On(ReportChangedEvent* event) { activities.push_back(event->GetActivity()); }
    std::vector<ProjectActivity<Time>*> activities;
};

class WorkSheetDialogTest : public open_plan::OpenPlanTest
{
protected:
    // Gives one string per registration in order of id: activity, resource, start, end and
    // duration in minutes. A typed time of 04:00 therefore ends in 240.
    std::vector<std::string> Stored()
    {
        return TextRows("SELECT activity || ' ' || resource || ' ' || fra || ' ' || til || ' ' || duration "
                        "FROM WorkSheet ORDER BY id");
    }

    // A person's choice in a combo box or the list: the control tells the dialog.
    static void Choose(HWND dialog, int id, const char* text) { combo_steps::Choose(dialog, id, text); }
    // LB_SETCURSEL selects without telling the parent, so the selection change is sent by hand;
    // otherwise the dialog would not fill its fields from the row. Rows count from 0.
    static void ChooseRow(HWND dialog, int row)
    {
        HWND list = GetDlgItem(dialog, D::ListId);
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(D::ListId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
    static void Type(HWND dialog, int id, const char* text) { time_field::Type(dialog, id, text); }
    static std::string TimeText(HWND dialog, int id) { return time_field::Text(dialog, id); }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
    static int Rows(HWND dialog)
    {
        return static_cast<int>(SendMessage(GetDlgItem(dialog, D::ListId), LB_GETCOUNT, 0, 0));
    }
    static void Click(HWND dialog, int id) { DialogScript::Click(dialog, id); }

    // Takes the steps by value, so a test can clear and refill its own vector for a second run.
    // The last step has to close the dialog, and the check afterwards catches steps that were not
    // reached.
    void Run(std::vector<Step> steps)
    {
        DialogScript script(std::move(steps));
        RunWorkSheetDialog();
        EXPECT_TRUE(script.Finished());
    }
    // Adds steps to the vector and does nothing to the dialog yet. Its place among the other
    // additions decides when the day is picked.
    static void PickDay(std::vector<Step>& steps, const Time& day)
    {
        date_steps::Pick(steps, caption, D::DateId, day);
    }
};

// Registrations typed in, stored, fetched again the next time, and a deleted one removed from the
// table; every store tells the progress of each activity concerned.
TEST_F(WorkSheetDialogTest, WorkSheetsAreStoredAndReloaded)
{
    AddEmployees();
    Reports reports;
    std::vector<std::string> seen;
    std::vector<Step> steps;
    // Notes the employee selected on opening, before anything is chosen.
    steps.push_back(
        {caption, [&](HWND d) { seen.push_back(DialogScript::Text(GetDlgItem(d, D::EmployeeId))); }});
    PickDay(steps, Date(2024, 6, 4));
    steps.push_back({caption, [](HWND d) { Click(d, D::GetId); }});
    steps.push_back({caption, [&](HWND d) {
                         // Get turns grey once the chosen day has been fetched.
                         seen.push_back(Enabled(d, D::GetId) ? "get" : "no get");
                         Click(d, D::NewId);
                     }});
    steps.push_back({caption, [&](HWND d) {
                         // A new registration starts at 00:00. The second one below leaves this
                         // start untouched, which is why its row begins at midnight.
                         seen.push_back(TimeText(d, D::FromId));
                         Choose(d, D::ActivityId, "P1 Bridge.Piles");
                         Type(d, D::FromId, "08:00");
                         Type(d, D::ToId, "12:00");
                         Type(d, D::TimeId, "04:00");
                         // Starts a second registration while the first is still unstored; both go
                         // to the table with the one Store below.
                         Click(d, D::NewId);
                     }});
    steps.push_back({caption, [&](HWND d) {
                         // The first registration is complete, but the new one has no activity
                         // yet, and that is enough to keep Store grey. Choosing one below makes it
                         // available.
                         seen.push_back(Enabled(d, D::StoreId) ? "store" : "no store");
                         Choose(d, D::ActivityId, "P1 Bridge.Piles");
                         Type(d, D::ToId, "10:00");
                         // The duration is entered on its own and not derived from the period:
                         // this one runs from 00:00 to 10:00 but counts 02:30. With the 04:00 of
                         // the first the total is 06:30.
                         Type(d, D::TimeId, "02:30");
                         seen.push_back(Enabled(d, D::StoreId) ? "store" : "no store");
                         seen.push_back(TimeText(d, D::TotalTimeId));
                         Click(d, D::StoreId);
                     }});
    steps.push_back({caption, [](HWND d) { Click(d, IDCANCEL); }});
    Run(steps);
    EXPECT_EQ(seen, (std::vector<std::string>{"Anna", "no get", "00:00", "no store", "store", "06:30"}));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"101 1 2024-06-04 08:00:00 2024-06-04 12:00:00 240",
                                                  "101 1 2024-06-04 00:00:00 2024-06-04 10:00:00 150"}));
    // Both registrations are on the same activity and it is still told twice, once for each.
    EXPECT_EQ(reports.activities, (std::vector<ProjectActivity<Time>*>{piles, piles}));
    EXPECT_TRUE(messages.empty()) << "stored, so closing asks nothing";

    // The subscriber stays registered for the second run, so the events of the first have to be
    // dropped.
    reports.activities.clear();
    seen.clear();
    steps.clear();
    PickDay(steps, Date(2024, 6, 4));
    steps.push_back({caption, [](HWND d) { Click(d, D::GetId); }});
    steps.push_back({caption, [&](HWND d) {
                         seen.push_back(std::to_string(Rows(d)));
                         // Row 0 is the registration stored second: it starts at 00:00 and so
                         // comes before the one at 08:00. Deleting it leaves the 04:00 one.
                         ChooseRow(d, 0);
                         seen.push_back(DialogScript::Text(GetDlgItem(d, D::ActivityId)));
                         for (int id : {D::FromId, D::ToId, D::TimeId})
                             seen.push_back(TimeText(d, id));
                         Click(d, D::DeleteId);
                     }});
    steps.push_back({caption, [&](HWND d) {
                         // Row count and total already follow the deletion here, before Store
                         // brings it to the table.
                         seen.push_back(std::to_string(Rows(d)));
                         seen.push_back(TimeText(d, D::TotalTimeId));
                         Click(d, D::StoreId);
                     }});
    steps.push_back({caption, [](HWND d) { Click(d, IDCANCEL); }});
    Run(steps);
    // Fetched in the order of their period.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2", "P1 Bridge.Piles", "00:00", "10:00", "02:30", "1", "04:00"}));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"101 1 2024-06-04 08:00:00 2024-06-04 12:00:00 240"}));
    EXPECT_EQ(reports.activities, (std::vector<ProjectActivity<Time>*>{piles, piles}))
        << "the deleted registration still tells its activity";
}

// Get and New need an employee; a plan without any leaves both grey. An activity runs today, so
// the list of activities the dialog opens with is not empty either way.
TEST_F(WorkSheetDialogTest, WithoutEmployeesGetAndNewAreGrey)
{
    Time today;
    // Drops the time of day, so that the activity covers the whole of today up to the start of
    // tomorrow.
    today.SetToDateOf(Time::Now());
    Time tomorrow = today;
    tomorrow.AddOneDay();
    AddActivity(piles->GetProject(), 103, "Today", today, tomorrow);
    // The case without employees has to come first, because those added for the second stay in the
    // plan.
    for (const bool employees : {false, true}) {
        SCOPED_TRACE(employees ? "employees" : "none");
        if (employees) AddEmployees();
        std::vector<std::string> seen;
        Run({{caption, [&](HWND d) {
                  seen = {Enabled(d, D::GetId) ? "get" : "no get", Enabled(d, D::NewId) ? "new" : "no new",
                          std::to_string(SendMessage(GetDlgItem(d, D::ActivityId), CB_GETCOUNT, 0, 0))};
                  Click(d, IDCANCEL);
              }}});
        EXPECT_EQ(seen, employees ? (std::vector<std::string>{"get", "new", "1"})
                                  : (std::vector<std::string>{"no get", "no new", "1"}));
    }
}

// Get takes dates of the plan period only, its last day included.
TEST_F(WorkSheetDialogTest, GetTakesOnlyDatesOfThePlanPeriod)
{
    AddEmployees();
    std::vector<std::string> seen;
    std::vector<Step> steps;
    // The day after the last one of the period. The refused Get leaves the button available, while
    // the accepted one on the 16th turns it grey.
    PickDay(steps, Date(2024, 6, 17));
    steps.push_back({caption, [](HWND d) { Click(d, D::GetId); }});
    steps.push_back({caption, [&](HWND d) { seen.push_back(Enabled(d, D::GetId) ? "get" : "no get"); }});
    PickDay(steps, Date(2024, 6, 16));
    steps.push_back({caption, [](HWND d) { Click(d, D::GetId); }});
    steps.push_back({caption, [&](HWND d) {
                         seen.push_back(Enabled(d, D::GetId) ? "get" : "no get");
                         Click(d, IDCANCEL);
                     }});
    Run(steps);
    // The expected dates are written by WriteShortDate, so the test does not spell out a date
    // format. The single message belongs to the 17th.
    std::ostringstream first, last;
    WriteShortDate(first, Date(2024, 6, 3));
    WriteShortDate(last, Date(2024, 6, 16));
    EXPECT_EQ(messages, std::vector<std::string>{"Date not within " + first.str() + " and " + last.str()});
    EXPECT_EQ(seen, (std::vector<std::string>{"get", "no get"}));
}

// Changing the employee, the day or closing with edits not stored asks first: Cancel keeps employee,
// day, edits and the dialog, No discards them; a registration without an activity is never stored,
// not even from the question.
TEST_F(WorkSheetDialogTest, UnstoredEditsAreAskedForAndNeedAnActivity)
{
    AddEmployees();
    std::vector<std::string> seen;
    std::vector<Step> steps;
    PickDay(steps, Date(2024, 6, 11));
    steps.push_back({caption, [](HWND d) { Click(d, D::GetId); }});
    steps.push_back({caption, [](HWND d) { Click(d, D::NewId); }});
    // Tries the same change of employee three times on one registration without an activity.
    // Cancel keeps Anna and the row; Yes tries to store, is refused and keeps the row; No drops
    // it, and the list is empty.
    steps.push_back({caption, [&](HWND d) {
                         Type(d, D::TimeId, "01:00");
                         seen.push_back(Enabled(d, D::StoreId) ? "store" : "no store");
                         answers = {IDCANCEL};
                         Choose(d, D::EmployeeId, "Bo");
                         seen.push_back(DialogScript::Text(GetDlgItem(d, D::EmployeeId)));
                         seen.push_back(std::to_string(Rows(d)));
                         answers = {IDYES};
                         Choose(d, D::EmployeeId, "Bo");
                         seen.push_back(std::to_string(Rows(d)));
                         answers = {IDNO};
                         Choose(d, D::EmployeeId, "Bo");
                         seen.push_back(std::to_string(Rows(d)));
                         // The employee has changed, so the day has to be fetched again before a
                         // new registration can be added.
                         Click(d, D::GetId);
                     }});
    steps.push_back({caption, [](HWND d) { Click(d, D::NewId); }});
    // Closing and another day ask too; Cancel keeps the dialog open and the fetched day.
    steps.push_back({caption, [&](HWND d) {
                         Type(d, D::TimeId, "02:00");
                         answers = {IDCANCEL};
                         Click(d, IDCANCEL);
                     }});
    steps.push_back({caption, [&](HWND d) {
                         seen.push_back(IsWindowVisible(d) ? "open" : "closed");
                         // This answer is for the question raised by the day picked next, so it
                         // must be in place before those steps run.
                         answers = {IDCANCEL};
                     }});
    PickDay(steps, Date(2024, 6, 12));
    steps.push_back({caption, [&](HWND d) {
                         // The date field shows the 11th again after the cancelled move to the
                         // 12th, and the unstored row is still listed.
                         seen.push_back(DialogScript::Text(GetDlgItem(d, D::DateId)));
                         seen.push_back(std::to_string(Rows(d)));
                         answers = {IDNO};
                         Click(d, IDCANCEL);
                     }});
    Run(steps);
    EXPECT_EQ(seen, (std::vector<std::string>{"no store", "Anna", "1", "1", "0", "open",
                                              date_steps::Shown(Date(2024, 6, 11)), "1"}));
    // In order: Cancel, then Yes with the refusal it leads to, then No, all for the employee; then
    // Cancel on closing, Cancel on the day and No on closing. The question on closing has its own
    // wording, which tells the two kinds apart.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Store changes to worksheet", "Store changes to worksheet",
                            "Choose an activity for every registration before storing the worksheet.",
                            "Store changes to worksheet", "Store changed to worksheet",
                            "Store changes to worksheet", "Store changed to worksheet"}));
    EXPECT_TRUE(Stored().empty());
}
// A store the table refuses says why and writes nothing: no activity is told, Store stays to be
// pressed again and closing still asks for the changes; once the table takes them, Store writes.
TEST_F(WorkSheetDialogTest, ARefusedStoreIsToldAndKeepsTheEditsForTheNextStore)
{
    AddEmployees();
    Reports reports;
    std::vector<std::string> seen;
    std::vector<Step> steps;
    PickDay(steps, Date(2024, 6, 4));
    steps.push_back({caption, [](HWND d) { Click(d, D::GetId); }});
    steps.push_back({caption, [](HWND d) { Click(d, D::NewId); }});
    steps.push_back({caption, [&](HWND d) {
                         Choose(d, D::ActivityId, "P1 Bridge.Piles");
                         Type(d, D::TimeId, "04:00");
                         // Put in place after the day was fetched and the registration typed, so
                         // the Store below is the first thing to meet it. Just inserts are
                         // refused.
                         for (const std::string& statement : EngineSql::RefuseWrites(
                                  "NoWorkSheets", "WorkSheet", EngineSql::Refused::Inserts))
                             RunSql(statement);
                         Click(d, D::StoreId);
                     }});
    steps.push_back({caption, [&](HWND d) {
                         seen.push_back(Enabled(d, D::StoreId) ? "store" : "no store");
                         // Yes to the question on closing tries the store again. It fails again,
                         // and the dialog stays open with its edits.
                         answers = {IDYES};
                         Click(d, IDCANCEL);
                     }});
    steps.push_back({caption, [&](HWND d) {
                         seen.push_back(IsWindowVisible(d) ? "open" : "closed");
                         // The same name and table as in the refusal are needed to lift it.
                         RunSql(EngineSql::AllowWrites("NoWorkSheets", "WorkSheet"));
                         Click(d, D::StoreId);
                     }});
    steps.push_back({caption, [&](HWND d) {
                         // Store is grey after the successful write, and closing then raises no
                         // fourth message.
                         seen.push_back(Enabled(d, D::StoreId) ? "store" : "no store");
                         Click(d, IDCANCEL);
                     }});
    Run(steps);
    EXPECT_EQ(seen, (std::vector<std::string>{"store", "open", "no store"}));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1], "Store changed to worksheet");
    // Messages 0 and 2 come from the two failed stores, with the question on closing between them.
    // Searching backwards from position 0 can match just at the start, so this checks the opening
    // words; the reason is looked for anywhere in the text.
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        EXPECT_EQ(messages[i].rfind("The worksheet could not be saved.\n", 0), 0u) << messages[i];
        EXPECT_NE(messages[i].find("read-only"), std::string::npos) << messages[i];
    }
    // Three attempts leave one row, so the failed ones wrote nothing. Start and end were not typed
    // and are both midnight, while the duration is the typed 04:00, or 240 minutes.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"101 1 2024-06-04 00:00:00 2024-06-04 00:00:00 240"}));
    // The one event comes from the store that succeeded.
    EXPECT_EQ(reports.activities, (std::vector<ProjectActivity<Time>*>{piles}));
}
} // namespace
