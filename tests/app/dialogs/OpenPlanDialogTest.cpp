/*
 * Runs the plan list dialog, and the edit dialog it opens, through scripted steps that name the
 * window they act in. Steps note what they see in local variables, and the expectations follow
 * once ShowOpenPlanDialog has returned: 1 when a plan was opened, 0 when the dialog was just
 * closed. A plan lives in three places, the rows of the list, the records of GetPlanIDMap() and
 * the Plan table, and the tests check that these agree after a change and after a failed one.
 * Effects of a click are read in the step after it.
 */
#include "DatePopupKeys.h"
#include "PlanDialogsFixture.h"

#include "app/PlanRecordTexts.h"
#include "app/dialogs/OpenPlanDialog.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/broker/StatementFault.h"
#include "platform/win/dialogs/MessageBox.h"

namespace
{
using namespace plan_dialogs;
using Step = DialogScript::Step;

// The enabled state of the three buttons that act on the selected row. The defaulted comparison
// lets a test check them together.
struct Buttons {
    bool edit, remove, open;
    bool operator==(const Buttons&) const = default;
};

Buttons ButtonsOf(HWND dialog)
{
    // The values go in by position and are all bool, so the order has to match the fields; a swap
    // would still compile.
    return {Enabled(dialog, EditButton), Enabled(dialog, DeleteButton), Enabled(dialog, OpenButton)};
}

// Gives the text one column shows for a plan, by calling that column's write function on a local
// buffer. The size passed is the whole 257 bytes, and the result is copied into a string before
// the buffer goes.
std::string Cell(void (*write)(PlanID*, char*, int), PlanID* plan)
{
    char text[257];
    write(plan, text, sizeof text);
    return text;
}

class OpenPlanDialogTest : public PlanDialogsTest
{
protected:
    // Stores the plans out of id order on purpose of the tests' sorting check. In the list, row 0
    // is March (id 2), row 1 is April (id 5) and row 2 is Summer (id 7); the row numbers in the
    // steps below count on this.
    void StoreThree()
    {
        Store(7, "Summer", Date(2024, 7, 1), Date(2024, 8, 1));
        Store(2, "March", Date(2024, 3, 1), Date(2024, 3, 8));
        Store(5, "April", Date(2024, 4, 1), Date(2024, 5, 1));
    }
};

// The rows come in ascending id order and show the name, the first day and the day before the
// end; nothing is selected, so only New and Close can act.
TEST_F(OpenPlanDialogTest, TheListShowsThePlansInIdOrderWithTheirFirstAndLastDays)
{
    StoreThree();
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> cells;
    Buttons before{}, selected{};
    DialogScript script({{"Plans",
                          [&](HWND dialog) {
                              names = RowNames(dialog);
                              for (int i = 0; i < List(dialog)->GetRowCount(); ++i) {
                                  PlanID* plan = List(dialog)->At(i);
                                  cells.push_back({Cell(WritePlanName, plan), Cell(WritePlanFirstDay, plan),
                                                   Cell(WritePlanLastDay, plan)});
                              }
                              // Taken before the click, while no row is selected; the next step
                              // reads the buttons again with April selected.
                              before = ButtonsOf(dialog);
                              ClickRow(dialog, 1);
                          }},
                         {"Plans", [&](HWND dialog) {
                              selected = ButtonsOf(dialog);
                              DialogScript::Click(dialog, CloseButton);
                          }}});
    EXPECT_EQ(ShowOpenPlanDialog(), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(names, (std::vector<std::string>{"March", "April", "Summer"}));
    // The last column is the day before the stored end: 8 March shows as 7 March, 1 May as 30
    // April and 1 August as 31 July.
    const std::vector<std::vector<std::string>> expected{
        {"March", ShortDate(Date(2024, 3, 1)), ShortDate(Date(2024, 3, 7))},
        {"April", ShortDate(Date(2024, 4, 1)), ShortDate(Date(2024, 4, 30))},
        {"Summer", ShortDate(Date(2024, 7, 1)), ShortDate(Date(2024, 7, 31))}};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(before, (Buttons{false, false, false}));
    EXPECT_EQ(selected, (Buttons{true, true, true}));
    EXPECT_TRUE(IsNoPlanOpen());
}

// Escape sent to the list must close the dialog just as the Close button does, with the answer 0.
TEST_F(OpenPlanDialogTest, WithoutPlansTheListIsEmptyAndOnlyNewCanAct)
{
    // The starting values are the opposite of what is expected, so a step that never ran cannot
    // pass for a right answer.
    int rows = -1;
    Buttons buttons{true, true, true};
    bool newEnabled = false;
    DialogScript script({{"Plans", [&](HWND dialog) {
                              rows = List(dialog)->GetRowCount();
                              buttons = ButtonsOf(dialog);
                              newEnabled = Enabled(dialog, NewButton);
                              DialogScript::Key(GetDlgItem(dialog, PlanListBox::ControlId), VK_ESCAPE);
                          }}});
    EXPECT_EQ(ShowOpenPlanDialog(), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(buttons, (Buttons{false, false, false}));
    EXPECT_TRUE(newEnabled);
}

// New offers today for a week; OK stores the record under the next id, and the list and the
// records take it. A cancelled New leaves everything as it was.
TEST_F(OpenPlanDialogTest, NewStoresARecordUnderTheNextIdAndCancelStoresNothing)
{
    Store(4, "March", Date(2024, 3, 1), Date(2024, 3, 8));
    // The title is expected to be empty, so it starts as "?" to tell an empty field from one that
    // was never read.
    std::string shownTitle = "?", shownFrom, shownTo;
    bool okAtStart = true;
    std::vector<std::string> names;
    DialogScript script({{"Plans", [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
                         {"Edit plan",
                          [&](HWND dialog) {
                              shownTitle = ItemText(dialog, TitleField);
                              shownFrom = ItemText(dialog, FromButton);
                              shownTo = ItemText(dialog, ToButton);
                              okAtStart = Enabled(dialog, IDOK);
                              SetDlgItemText(dialog, TitleField, "Autumn");
                              // Enter in the title field accepts the dialog here, since setting
                              // the title has turned OK on.
                              DialogScript::Key(GetDlgItem(dialog, TitleField), VK_RETURN);
                          }},
                         {"Plans", [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
                         {"Edit plan",
                          [](HWND dialog) {
                              SetDlgItemText(dialog, TitleField, "Never");
                              DialogScript::Click(dialog, IDCANCEL);
                          }},
                         {"Plans", [&](HWND dialog) {
                              names = RowNames(dialog);
                              DialogScript::Click(dialog, CloseButton);
                          }}});
    EXPECT_EQ(ShowOpenPlanDialog(), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shownTitle, "");
    EXPECT_EQ(shownFrom, FieldDate(Today()));
    // The period offered is seven days with an exclusive end: the field shows today plus 6, while
    // the table below holds today plus 7.
    EXPECT_EQ(shownTo, FieldDate(Today().Plus(TimeSpan(6, 0, 0, 0))));
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(names, (std::vector<std::string>{"March", "Autumn"}));
    const std::string week = Stamp(Today()) + "|" + Stamp(Today().Plus(TimeSpan(7, 0, 0, 0)));
    // The highest id was 4, so the new plan gets 5. "Never" appears nowhere, as its dialog was
    // cancelled. The last three fields are those of a plan whose period has not been edited: 0 and
    // the span from 1980 to 2100.
    EXPECT_EQ(StoredPlans(),
              (std::vector<std::string>{
                  "4|March|2024-03-01 00:00:00|2024-03-08 00:00:00|0|1980-01-01 00:00:00|2100-01-01 00:00:00",
                  "5|Autumn|" + week + "|0|1980-01-01 00:00:00|2100-01-01 00:00:00"}));
    ASSERT_NE(GetPlanIDMap().Find(5), nullptr);
    EXPECT_STREQ(GetPlanIDMap().Find(5)->name.Chars(), "Autumn");
    EXPECT_EQ(GetPlanIDMap().size(), 2u);
}

// A listed plan whose row another program removed still holds its id: New stores the plan above
// it and lists it, so no row is written that the list does not show.
TEST_F(OpenPlanDialogTest, NewStoresAndListsThePlanAboveAnIdTheListStillHolds)
{
    Store(2, "March", Date(2024, 3, 1), Date(2024, 3, 8));
    Store(5, "April", Date(2024, 4, 1), Date(2024, 5, 1));
    Store(6, "May", Date(2024, 5, 1), Date(2024, 6, 1));
    // Goes past the records, so the table now ends at id 5 while the list and the map still hold
    // May under 6. Counting from the table alone would give 6 again and clash with May.
    RunSql("DELETE FROM Plan WHERE id = 6");
    std::vector<std::string> names;
    DialogScript script({{"Plans", [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
                         {"Edit plan",
                          [](HWND dialog) {
                              SetDlgItemText(dialog, TitleField, "Autumn");
                              DialogScript::Click(dialog, IDOK);
                          }},
                         {"Plans", [&](HWND dialog) {
                              names = RowNames(dialog);
                              DialogScript::Click(dialog, CloseButton);
                          }}});
    EXPECT_EQ(ShowOpenPlanDialog(), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(names, (std::vector<std::string>{"March", "April", "May", "Autumn"}));
    // The new plan is stored as 7, above both the table's 5 and the map's 6. May's row is not
    // written back, though its record stays.
    EXPECT_EQ(TextRows("SELECT id || '|' || tekst FROM Plan ORDER BY id"),
              (std::vector<std::string>{"2|March", "5|April", "7|Autumn"}));
    ASSERT_NE(GetPlanIDMap().Find(7), nullptr);
    EXPECT_STREQ(GetPlanIDMap().Find(7)->name.Chars(), "Autumn");
    EXPECT_STREQ(GetPlanIDMap().Find(6)->name.Chars(), "May");
    EXPECT_TRUE(messages.empty());
}

// Edit writes the edited copy back into the record and the table, with the days it added; the
// row stays selected. Delete takes the row out of the table, the list and the records, selecting
// the row before it.
TEST_F(OpenPlanDialogTest, EditWritesTheRecordAndDeleteRemovesOnlyItsRow)
{
    StoreThree();
    // The pointer is kept to show that the edit changes this very record: the same address must be
    // selected afterwards and carry the new name and period.
    PlanID* april = GetPlanIDMap().Find(5);
    PlanID* selectedAfterEdit = nullptr;
    std::vector<std::string> namesAfterDelete;
    PlanID* selectedAfterDelete = nullptr;
    DialogScript script({{"Plans", [](HWND dialog) { ClickRow(dialog, 1); }},
                         {"Plans", [](HWND dialog) { DialogScript::Click(dialog, EditButton); }},
                         {"Edit plan", [](HWND dialog) { DialogScript::Click(dialog, ToButton); }},
                         {"Edit plan",
                          [](HWND) {
                              // The calendar is a window of its own, so it is looked up here and
                              // not through the step's dialog handle. Without one the step records
                              // a failure instead of following a null pointer.
                              if (const CYMDPopUp* popup = date_popup::Shown())
                                  date_popup::Choose(*popup, Date(2024, 5, 15));
                              else
                                  ADD_FAILURE() << "no month calendar";
                          }},
                         {"Edit plan",
                          [](HWND dialog) {
                              SetDlgItemText(dialog, TitleField, "Spring");
                              DialogScript::Click(dialog, IDOK);
                          }},
                         {"Plans",
                          [&](HWND dialog) {
                              selectedAfterEdit = List(dialog)->GetSelected();
                              // Selects Summer, the last row. Once it is deleted the selection
                              // must fall back to row 1, which is the edited April.
                              ClickRow(dialog, 2);
                          }},
                         {"Plans", [](HWND dialog) { DialogScript::Click(dialog, DeleteButton); }},
                         {"Plans", [&](HWND dialog) {
                              namesAfterDelete = RowNames(dialog);
                              selectedAfterDelete = List(dialog)->GetSelected();
                              DialogScript::Click(dialog, CloseButton);
                          }}});
    EXPECT_EQ(ShowOpenPlanDialog(), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(selectedAfterEdit, april);
    EXPECT_STREQ(april->name.Chars(), "Spring");
    // The chosen last day of 15 May is stored as an end of 16 May. The old end was 1 May, so the
    // added days run from 1 to 16 May, and these are the dates in the last two fields of the
    // stored row, behind a 1.
    EXPECT_EQ(april->period, Range<Time>(Date(2024, 4, 1), Date(2024, 5, 16)));
    EXPECT_EQ(namesAfterDelete, (std::vector<std::string>{"March", "Spring"}));
    EXPECT_EQ(selectedAfterDelete, april);
    EXPECT_EQ(GetPlanIDMap().Find(7), nullptr);
    EXPECT_EQ(
        StoredPlans(),
        (std::vector<std::string>{
            "2|March|2024-03-01 00:00:00|2024-03-08 00:00:00|0|1980-01-01 00:00:00|2100-01-01 00:00:00",
            "5|Spring|2024-04-01 00:00:00|2024-05-16 00:00:00|1|2024-05-01 00:00:00|2024-05-16 00:00:00"}));
}

// Open, a double click and the menu's "&Open" each open the selected plan and end the dialog.
TEST_F(OpenPlanDialogTest, TheButtonTheDoubleClickAndTheMenuOpenTheSelectedPlan)
{
    StoreThree();
    enum Way { Button, DoubleClick, Menu };
    for (const Way way : {Button, DoubleClick, Menu}) {
        SCOPED_TRACE(way);
        // Stands ready to answer a popup menu with "&Open". It is made in every round, but its
        // record of the entries is checked for the menu round alone.
        MenuAnswer menu("&Open");
        std::vector<Step> steps;
        if (way == Button) {
            steps = {{"Plans", [](HWND dialog) { ClickRow(dialog, 2); }},
                     {"Plans", [](HWND dialog) { DialogScript::Click(dialog, OpenButton); }}};
        } else {
            steps = {{"Plans", [way](HWND dialog) {
                          HWND list = GetDlgItem(dialog, PlanListBox::ControlId);
                          const POINT row = RowMiddle(dialog, 2);
                          // The right click comes with no row selected beforehand, so it must
                          // itself make row 2 the one the menu acts on.
                          if (way == Menu) return DialogScript::RightClickAt(list, row);
                          DialogScript::ClickAt(list, row);
                          // Windows reports a double click as press, release, double-click message
                          // and release. ClickAt supplies the first pair and these two lines the
                          // second.
                          SimulateMouse(list, WM_LBUTTONDBLCLK, row);
                          SimulateMouse(list, WM_LBUTTONUP, row);
                      }}};
        }
        DialogScript script(steps);
        EXPECT_EQ(ShowOpenPlanDialog(), 1);
        EXPECT_TRUE(script.Finished());
        ASSERT_NE(GetActualPlan(), nullptr);
        EXPECT_EQ(GetActualPlan()->GetPlanID(), GetPlanIDMap().Find(7));
        if (way == Menu) {
            EXPECT_EQ(menu.shown,
                      (std::vector<menu_answer::Shown>{{"&Open", true}, {"&Properties...", false}}));
            EXPECT_EQ(menu.enabled, (std::vector<bool>{true, true}));
        }
        // Without this the next round would start with plan 7 open, and the row of an open plan
        // cannot be opened again.
        ClosePlan();
    }
}

// While a plan is open its row can be neither edited, deleted nor opened again: the buttons are
// off, and so are the menu's entries. "&Properties..." on another row edits that row.
TEST_F(OpenPlanDialogTest, TheOpenPlansRowRefusesButtonsAndMenuAlike)
{
    StoreThree();
    OpenPlan(*GetPlanIDMap().Find(5));
    ActualPlan* open = GetActualPlan();
    Buttons onOpenRow{true, true, true};
    std::vector<menu_answer::Shown> openRowMenu;
    std::vector<bool> openRowEnabled;
    std::string editedTitle;
    {
        // Held by pointer so that a step can replace it while the dialog is up. The text matches
        // neither entry, so the first menu closes without a choice.
        auto menu = std::make_unique<MenuAnswer>("none: both entries are off");
        DialogScript script({{"Plans", [](HWND dialog) { ClickRow(dialog, 1); }},
                             {"Plans",
                              [](HWND dialog) {
                                  DialogScript::RightClickAt(GetDlgItem(dialog, PlanListBox::ControlId),
                                                             RowMiddle(dialog, 1));
                              }},
                             {"Plans",
                              [&](HWND dialog) {
                                  onOpenRow = ButtonsOf(dialog);
                                  // The entries of the first menu are copied out before the next
                                  // lines replace the object that holds them.
                                  openRowMenu = menu->shown;
                                  openRowEnabled = menu->enabled;
                                  menu = std::make_unique<MenuAnswer>("&Properties...");
                                  // Row 0 is March, which is not open, so "&Properties..." has to
                                  // lead to the edit dialog with that title even though row 1 was
                                  // selected before.
                                  DialogScript::RightClickAt(GetDlgItem(dialog, PlanListBox::ControlId),
                                                             RowMiddle(dialog, 0));
                              }},
                             {"Edit plan",
                              [&](HWND dialog) {
                                  editedTitle = ItemText(dialog, TitleField);
                                  DialogScript::Click(dialog, IDCANCEL);
                              }},
                             {"Plans", [](HWND dialog) { DialogScript::Click(dialog, CloseButton); }}});
        EXPECT_EQ(ShowOpenPlanDialog(), 0);
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(onOpenRow, (Buttons{false, false, false}));
    EXPECT_EQ(openRowMenu, (std::vector<menu_answer::Shown>{{"&Open", true}, {"&Properties...", false}}));
    EXPECT_EQ(openRowEnabled, (std::vector<bool>{false, false}));
    EXPECT_EQ(editedTitle, "March");
    // The same address as before the dialog shows that the plan stayed open throughout and was not
    // closed and loaded again.
    EXPECT_EQ(GetActualPlan(), open) << "the open plan was not reopened";
    EXPECT_EQ(StoredPlans().size(), 3u);
}

// Opening another plan while one with unsaved changes is open asks first: Yes saves it, No drops
// its changes, and either way it closes before the other opens; Cancel keeps it open, changed,
// with the dialog still up.
TEST_F(OpenPlanDialogTest, OpeningOverAChangedPlanAsksWhetherToSaveIt)
{
    StoreThree();
    // The answer given to the question, the number of saves it must cause and the id of the plan
    // that is open afterwards.
    struct Case {
        int answer;
        int saves;
        int opened;
    };
    for (const Case c : {Case{IDYES, 1, 7}, Case{IDNO, 0, 7}, Case{IDCANCEL, 0, 5}}) {
        SCOPED_TRACE(c.answer);
        OpenPlan(*GetPlanIDMap().Find(5));
        // Marks the open plan as changed; with nothing to save there would be no reason to ask.
        GetActualPlan()->SetFlag(1);
        std::vector<std::string> asked;
        std::vector<UINT> types;
        // Answers in place of the message box and notes its text and type. The lambda refers to
        // locals of this round, so the previous answerer has to be put back before they go out of
        // scope.
        const MessageBoxAnswerer previous = SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT type) {
            asked.emplace_back(text);
            types.push_back(type);
            return c.answer;
        });
        SaveLog count;
        std::vector<Step> steps{{"Plans", [](HWND dialog) { ClickRow(dialog, 2); }},
                                {"Plans", [](HWND dialog) { DialogScript::Click(dialog, OpenButton); }}};
        // After Cancel the list is still up and needs one more step to close it; with Yes or No
        // the dialog has already ended by itself.
        if (c.answer == IDCANCEL)
            steps.push_back({"Plans", [](HWND dialog) { DialogScript::Click(dialog, CloseButton); }});
        DialogScript script(steps);
        EXPECT_EQ(ShowOpenPlanDialog(), c.answer == IDCANCEL ? 0 : 1);
        SetMessageBoxAnswerer(previous);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(asked, std::vector<std::string>{"Save changes to plan"});
        EXPECT_EQ(types, std::vector<UINT>{MB_YESNOCANCEL | MB_ICONQUESTION});
        EXPECT_EQ(count.saves, c.saves);
        ASSERT_NE(GetActualPlan(), nullptr);
        EXPECT_EQ(GetActualPlan()->GetPlanID(), GetPlanIDMap().Find(c.opened));
        // Plan 7 is freshly opened after Yes and No and so unchanged, while after Cancel plan 5 is
        // still open with its flag set.
        EXPECT_EQ(IsPlanModified(), c.answer == IDCANCEL);
        // Each round must begin without an open plan, or the next OpenPlan would meet the one left
        // here.
        ClosePlan();
    }
}

// A write that fails is reported, and the list, the records and the table stay as they were. A
// New after a failed one stores its row under the id the failed one would have had, next to the
// rows the list still shows.
TEST_F(OpenPlanDialogTest, AFailedWriteIsReportedAndChangesNothing)
{
    // The write is the last statement each one runs, after the reads that prepare it.
    constexpr unsigned insertWrite = 3, updateWrite = 2, deleteWrite = 2;
    // Fails the n-th statement after OK, none when n is 0.
    const auto edit = [](const char* title, unsigned n) {
        return Step{"Edit plan", [title, n](HWND dialog) {
                        SetDlgItemText(dialog, TitleField, title);
                        // Armed right before OK, so that the count starts with the statements OK
                        // itself causes and not with those that filled the dialog.
                        if (n) ArmStatementFault(n);
                        DialogScript::Click(dialog, IDOK);
                    }};
    };
    StoreThree();
    const std::vector<std::string> stored = StoredPlans();
    std::vector<std::string> boxes;
    const MessageBoxAnswerer previous = SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT) {
        boxes.emplace_back(text);
        return IDOK;
    });
    std::vector<std::string> afterNew, afterEdit, afterDelete, afterSecondNew;
    DialogScript script({{"Plans", [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
                         edit("Lost", insertWrite),
                         {"Plans",
                          [&](HWND dialog) {
                              // The fault is switched off before anything else, so that the steps
                              // that follow reach the database undisturbed.
                              DisarmStatementFault();
                              afterNew = RowNames(dialog);
                              ClickRow(dialog, 1);
                          }},
                         {"Plans", [](HWND dialog) { DialogScript::Click(dialog, EditButton); }},
                         edit("Renamed", updateWrite),
                         {"Plans",
                          [&](HWND dialog) {
                              DisarmStatementFault();
                              afterEdit = RowNames(dialog);
                              // Delete has no edit dialog in between, so its fault is armed here,
                              // directly before the click.
                              ArmStatementFault(deleteWrite);
                              DialogScript::Click(dialog, DeleteButton);
                          }},
                         {"Plans",
                          [&](HWND dialog) {
                              DisarmStatementFault();
                              afterDelete = RowNames(dialog);
                              DialogScript::Click(dialog, NewButton);
                          }},
                         edit("Autumn", 0),
                         {"Plans", [&](HWND dialog) {
                              afterSecondNew = RowNames(dialog);
                              DialogScript::Click(dialog, CloseButton);
                          }}});
    EXPECT_EQ(ShowOpenPlanDialog(), 0);
    // Both settings outlast the dialog, so they are undone here. Disarming again covers a script
    // that stopped before the step that would have done it.
    SetMessageBoxAnswerer(previous);
    DisarmStatementFault();
    EXPECT_TRUE(script.Finished());
    const std::vector<std::string> three{"March", "April", "Summer"};
    EXPECT_EQ(afterNew, three);
    EXPECT_EQ(afterEdit, three);
    EXPECT_EQ(afterDelete, three);
    EXPECT_EQ(afterSecondNew, (std::vector<std::string>{"March", "April", "Summer", "Autumn"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"The plan could not be saved.", "The plan could not be saved.",
                                               "The plan could not be deleted."}));
    EXPECT_STREQ(GetPlanIDMap().Find(5)->name.Chars(), "April");
    // The highest id was 7, so the failed New would have stored 8. The second New gets that same
    // 8, which shows that the failure used up no id and left no record behind.
    ASSERT_NE(GetPlanIDMap().Find(8), nullptr);
    EXPECT_STREQ(GetPlanIDMap().Find(8)->name.Chars(), "Autumn");
    EXPECT_EQ(GetPlanIDMap().size(), 4u);
    // What was stored before the failures plus the one new row, so a trace of "Lost", "Renamed" or
    // the failed delete in the table would show up as a difference.
    std::vector<std::string> expected = stored;
    const std::string week = Stamp(Today()) + "|" + Stamp(Today().Plus(TimeSpan(7, 0, 0, 0)));
    expected.push_back("8|Autumn|" + week + "|0|1980-01-01 00:00:00|2100-01-01 00:00:00");
    EXPECT_EQ(StoredPlans(), expected);
}
} // namespace
