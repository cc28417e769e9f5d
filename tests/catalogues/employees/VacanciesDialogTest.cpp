#include "../VacancyFixture.h"
#include "ComboSteps.h"
#include "DateFieldSteps.h"
#include "DialogScript.h"
#include "ListRowSteps.h"

#include "catalogues/employees/VacanciesDialog.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TheList.h"
#include "core/catalogues/Vacance.h"
#include "core/time/DateTexts.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/PersonStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using D = VacanciesDialog;
constexpr const char* caption = "Register vacancies";

// Three employees, Bo Dahl first in the catalogue; Anna Berg with two stored vacancies, the first
// days 2027-02-01 to 2027-02-04, the second 2027-03-01 to 2027-03-09; Cara Eng with none.
class VacanciesDialogTest : public VacancyTest
{
protected:
    void SetUp() override
    {
        VacancyTest::SetUp();
        for (const char* name : {"Bo Dahl", "Anna Berg", "Cara Eng"}) {
            Person person(0, name, std::string(name, 2).c_str(), 0);
            ASSERT_EQ(InsertPerson(person), 0);
        }
        LoadCatalogues(); // makes table Vacancy
        RunSql("INSERT INTO Vacancy (id, person, fra, til) VALUES (1, 2, '2027-02-01 00:00:00', "
               "'2027-02-05 00:00:00'), (2, 2, '2027-03-01 00:00:00', '2027-03-10 00:00:00')");
        LoadCatalogues();
    }

    // Runs the register with the steps after the opening; answers whether it ended with OK.
    bool Run(std::vector<DialogScript::Step> steps)
    {
        D dialog;
        shown = &dialog;
        DialogScript script(std::move(steps));
        const bool ok = dialog.DoModal() == IDOK;
        EXPECT_TRUE(script.Finished());
        shown = nullptr;
        return ok;
    }
    DialogScript::Step Do(std::function<void(HWND)> action) { return {caption, std::move(action)}; }
    void Pick(std::vector<DialogScript::Step>& steps, int field, const Time& day)
    {
        date_steps::Pick(steps, caption, field, day);
    }

    // What the list shows: from and last day per row.
    std::vector<std::string> ListRows() const
    {
        std::vector<std::string> rows;
        auto& list = shown->GetList();
        for (int row = 0; row < list.GetRowCount(); ++row) {
            std::string text;
            for (ListBoxColumn* column = list.GetColumns(); column; column = column->GetNext())
                text += (text.empty() ? "" : "|") +
                        static_cast<ObjectListBoxColumn<VacanceHandle>*>(column)->Text(list.At(row));
            rows.push_back(text);
        }
        return rows;
    }
    static std::string Short(const Time& day)
    {
        std::ostringstream out;
        WriteShortDate(out, day);
        return out.str();
    }
    static std::string Field(HWND dialog, int id) { return DialogScript::Text(GetDlgItem(dialog, id)); }
    static Time Today() { return Time::Today(); }
    static Person& Anna() { return *PersonList->FindById(2); }

    D* shown = nullptr;
};

// Opening shows the employees by name with Anna's vacancies; an employee without any shows an
// empty list, today in grey date fields and a grey Delete; OK stays grey until a change.
TEST_F(VacanciesDialogTest, OpensOnTheFirstEmployeeByNameAndGreysWhatHasNothingToEdit)
{
    EXPECT_FALSE(Run(
        {Do([&](HWND dialog) {
             HWND box = GetDlgItem(dialog, D::EmployeeId);
             std::vector<std::string> entries;
             for (LRESULT i = 0; i < SendMessage(box, CB_GETCOUNT, 0, 0); ++i) {
                 char text[128] = {};
                 SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                 entries.push_back(text);
             }
             EXPECT_EQ(entries,
                       (std::vector<std::string>{"An - Anna Berg", "Bo - Bo Dahl", "Ca - Cara Eng"}));
             EXPECT_EQ(SendMessage(box, CB_GETCURSEL, 0, 0), 0);
             EXPECT_EQ(ListRows(),
                       (std::vector<std::string>{Short(Date(2027, 2, 1)) + "|" + Short(Date(2027, 2, 4)),
                                                 Short(Date(2027, 3, 1)) + "|" + Short(Date(2027, 3, 9))}));
             EXPECT_EQ(Field(dialog, D::FromId), date_steps::Shown(Date(2027, 2, 1)));
             EXPECT_EQ(Field(dialog, D::ToId), date_steps::Shown(Date(2027, 2, 4)));
             EXPECT_FALSE(list_rows::Enabled(dialog, IDOK));
             EXPECT_TRUE(list_rows::Enabled(dialog, D::DeleteId));
             combo_steps::Choose(dialog, D::EmployeeId, "Ca - Cara Eng");
             EXPECT_TRUE(ListRows().empty());
             for (int id : {D::DeleteId, D::FromId, D::ToId})
                 EXPECT_FALSE(list_rows::Enabled(dialog, id)) << id;
             EXPECT_TRUE(list_rows::Enabled(dialog, D::NewId));
             EXPECT_EQ(Field(dialog, D::FromId), date_steps::Shown(Today()));
             EXPECT_EQ(Field(dialog, D::ToId), date_steps::Shown(Today()));
         }),
         Do([](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); })}));
}

// A new vacancy covers today; a From pick also sets To, a second From pick leaves To alone, and OK
// stores it with the day after the last as its end and reports it; a change of another employee
// made before switching is stored too.
TEST_F(VacanciesDialogTest, ANewVacancyTakesThePickedDaysAndOkStoresEveryEmployeesChanges)
{
    std::vector<DialogScript::Step> steps;
    Pick(steps, D::ToId, Date(2027, 2, 6));
    steps.push_back(Do([](HWND dialog) { combo_steps::Choose(dialog, D::EmployeeId, "Ca - Cara Eng"); }));
    steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, D::NewId); }));
    steps.push_back(Do([&](HWND) {
        EXPECT_EQ(ListRows(), std::vector<std::string>{Short(Today()) + "|" + Short(Today())});
    }));
    Pick(steps, D::FromId, Date(2027, 1, 11));
    steps.push_back(
        Do([](HWND dialog) { EXPECT_EQ(Field(dialog, D::ToId), date_steps::Shown(Date(2027, 1, 11))); }));
    Pick(steps, D::FromId, Date(2027, 1, 4));
    steps.push_back(Do([](HWND dialog) {
        EXPECT_EQ(Field(dialog, D::ToId), date_steps::Shown(Date(2027, 1, 11)));
        DialogScript::Click(dialog, IDOK);
    }));
    EXPECT_TRUE(Run(std::move(steps)));
    EXPECT_EQ(VacancyRows(), (std::vector<std::string>{"1|2|2027-02-01 00:00:00|2027-02-07 00:00:00",
                                                       "2|2|2027-03-01 00:00:00|2027-03-10 00:00:00",
                                                       "3|3|2027-01-04 00:00:00|2027-01-12 00:00:00"}));
    EXPECT_EQ(events.periods, std::vector<Range<Time>>{Range<Time>(Date(2027, 1, 4), Date(2027, 2, 7))});
    EXPECT_EQ(PersonList->FindById(3)->GetVacancies().Count(), 1u);
}

// Changes that come to nothing write nothing and report nothing: a vacancy moved and moved back,
// one added and deleted again; Cancel after real changes leaves table and memory as they were.
TEST_F(VacanciesDialogTest, ChangesThatComeToNothingAndCancelWriteNothing)
{
    const std::vector<std::string> before = VacancyRows();
    struct Case {
        const char* name;
        std::function<void(std::vector<DialogScript::Step>&)> steps;
        bool ok;
    };
    const std::vector<Case> cases{
        {"moved and back",
         [&](std::vector<DialogScript::Step>& steps) {
             Pick(steps, D::ToId, Date(2027, 2, 10));
             Pick(steps, D::ToId, Date(2027, 2, 4));
         },
         true},
        {"added and deleted",
         [&](std::vector<DialogScript::Step>& steps) {
             steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, D::NewId); }));
             steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, D::DeleteId); }));
         },
         true},
        {"cancelled",
         [&](std::vector<DialogScript::Step>& steps) {
             Pick(steps, D::FromId, Date(2027, 2, 2));
             steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, D::NewId); }));
             steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, D::DeleteId); }));
             steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, D::DeleteId); }));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DialogScript::Step> steps;
        c.steps(steps);
        steps.push_back(Do([&](HWND dialog) { DialogScript::Click(dialog, c.ok ? IDOK : IDCANCEL); }));
        EXPECT_EQ(Run(std::move(steps)), c.ok);
        EXPECT_EQ(VacancyRows(), before);
        EXPECT_TRUE(events.periods.empty());
        EXPECT_EQ(Anna().GetVacancies().Count(), 2u);
        EXPECT_EQ(Anna().GetVacancies().begin()->second->GetPeriod(),
                  Range<Time>(Date(2027, 2, 1), Date(2027, 2, 5)));
    }
}

// After a deletion the row selected in its place shows its own dates, and a pick changes only
// what was picked; OK deletes the row and reports both periods.
TEST_F(VacanciesDialogTest, AfterADeletionTheNextVacancysOwnDatesAreEdited)
{
    std::vector<DialogScript::Step> steps;
    steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, D::DeleteId); }));
    steps.push_back(Do([&](HWND dialog) {
        EXPECT_EQ(ListRows(),
                  std::vector<std::string>{Short(Date(2027, 3, 1)) + "|" + Short(Date(2027, 3, 9))});
        EXPECT_EQ(Field(dialog, D::FromId), date_steps::Shown(Date(2027, 3, 1)));
    }));
    Pick(steps, D::ToId, Date(2027, 3, 12));
    steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, IDOK); }));
    EXPECT_TRUE(Run(std::move(steps)));
    EXPECT_EQ(VacancyRows(), std::vector<std::string>{"2|2|2027-03-01 00:00:00|2027-03-13 00:00:00"});
    EXPECT_EQ(events.periods, std::vector<Range<Time>>{Range<Time>(Date(2027, 2, 1), Date(2027, 3, 13))});
}

// A vacancy whose last day lies before its first is not stored: OK names the fault and the dialog
// stays open with nothing written.
TEST_F(VacanciesDialogTest, OkRefusesAVacancyThatEndsBeforeItBegins)
{
    std::vector<DialogScript::Step> steps;
    Pick(steps, D::ToId, Date(2027, 1, 20));
    steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, IDOK); }));
    steps.push_back(Do([&](HWND dialog) {
        EXPECT_EQ(messages,
                  std::vector<std::string>{"The last day of a vacancy cannot be before its first day."});
        EXPECT_EQ(VacancyRows().size(), 2u);
        DialogScript::Click(dialog, IDCANCEL);
    }));
    EXPECT_FALSE(Run(std::move(steps)));
    EXPECT_EQ(VacancyRows()[0], "1|2|2027-02-01 00:00:00|2027-02-05 00:00:00");
    EXPECT_TRUE(events.periods.empty());
}
} // namespace
