#include "../../app/PlanDatabase.h"

#include "allocation/GenerateFromTemplates.h"
#include "allocation/ui/GenerateDialog.h"
#include "app/settings/Options.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/DutyTemplateRegister.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QLocale>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The dialog a person sees: the one holding the keyboard focus. Found by looking, not by a
// creation hook, so no hook of the window layer is replaced while the test runs.
HWND FocusedDialog()
{
    for (HWND window = GetFocus(); window; window = GetParent(window)) {
        char name[32] = {};
        GetClassName(window, name, sizeof name);
        if (std::strcmp(name, DialogClassName) == 0) return window;
    }
    return nullptr;
}

// What a person does in the open dialog: the rows to click in the check column, whether to tick
// "Do not display this dialog again", and the button that ends it. What the dialog showed on
// opening is kept.
class DialogPerson
{
public:
    DialogPerson(std::vector<int> rowsToClick, bool tickDoNotDisplay, int endWith)
        : rows_(std::move(rowsToClick)), tick_(tickDoNotDisplay), end_(endWith)
    {
        Look();
    }
    DialogPerson(const DialogPerson&) = delete;
    DialogPerson& operator=(const DialogPerson&) = delete;

    bool opened = false;
    std::string caption;
    int rowsShown = 0;
    int doNotDisplayShown = -1;

private:
    // The dialog opens inside the command; it is there once its list holds its rows.
    void Look()
    {
        QTimer::singleShot(0, [this] {
            HWND dialog = FocusedDialog();
            HWND list = dialog ? GetDlgItem(dialog, GenerateDialog::ListId) : nullptr;
            if (!list || !IsWindowVisible(dialog) || SendMessage(list, LB_GETCOUNT, 0, 0) <= 0) return Look();
            Act(dialog, list);
        });
    }
    void Act(HWND dialog, HWND list)
    {
        opened = true;
        char text[64] = {};
        GetWindowText(dialog, text, sizeof text);
        caption = text;
        rowsShown = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        doNotDisplayShown = static_cast<int>(IsDlgButtonChecked(dialog, GenerateDialog::DoNotDisplayId));
        for (int row : rows_) {
            RECT r{};
            SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
            const POINT inCheck{r.left + 8, (r.top + r.bottom) / 2};
            SimulateMouse(list, WM_LBUTTONDOWN, inCheck);
            SimulateMouse(list, WM_LBUTTONUP, inCheck);
        }
        // The buttons answer at once, the list once its queued clicks are dispatched.
        AfterInput([this, dialog] {
            if (tick_) Click(GetDlgItem(dialog, GenerateDialog::DoNotDisplayId));
            AfterInput([this, dialog] { Click(GetDlgItem(dialog, end_)); });
        });
    }
    static void AfterInput(std::function<void()> then)
    {
        QTimer::singleShot(0, [then] {
            if (!MessageQueue::Instance().Empty()) return AfterInput(then);
            then();
        });
    }
    static void Click(HWND button)
    {
        RECT r{};
        GetClientRect(button, &r);
        const POINT middle{r.right / 2, r.bottom / 2};
        SimulateMouse(button, WM_LBUTTONDOWN, middle);
        SimulateMouse(button, WM_LBUTTONUP, middle);
    }

    std::vector<int> rows_;
    bool tick_;
    int end_;
};

// The open fortnight from Monday 2024-06-03 with Anna, and two stored duty templates that cover
// it: "Month" (four weeks) gives her Mondays 06:00-14:00, "Fortnight" (two weeks, the shorter
// validity, so it wins every day it is used) her Tuesdays 14:00-22:00.
class GenerateDialogTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        SetUndoDepth(20);
        GetOptions().SetShowGenerateDialog(1);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        StoreTemplate("Month", Range<Time>(Date(2024, 6, 3), Date(2024, 7, 1)), TimeSpan(0, 6, 0, 0));
        StoreTemplate("Fortnight", Range<Time>(Date(2024, 6, 3), Date(2024, 6, 17)), TimeSpan(1, 14, 0, 0));
        row = std::make_unique<PlanID>(0, "June", Range<Time>(Date(2024, 6, 3), Date(2024, 6, 17)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        OpenPlan(*row);
        ASSERT_NE(GetActualPlan(), nullptr);
        auto& resources = GetActualPlan()->GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, anna, resources, row->period));
        GetActualPlan()->GetDutySchema().CreateRows();
        GetGenerateFromTemplatesUi().dialog = &ChooseGenerateTemplates;
    }
    void TearDown() override
    {
        GetGenerateFromTemplatesUi().dialog = nullptr;
        GetOptions().SetShowGenerateDialog(1);
        PlanDatabaseTest::TearDown();
    }

    // A one-week template with one eight-hour duty of Anna's starting at the offset.
    void StoreTemplate(const char* title, const Range<Time>& validity, const TimeSpan& start)
    {
        DutyTemplateID record;
        record.title.AssignChars(title);
        record.weeks = 1;
        record.period = validity;
        ASSERT_EQ(InsertDutyTemplateID(record), 0);
        // The first load makes the tables that hold Anna's row.
        if (record.id == 1) {
            DutyTemplatePlan empty(record);
            empty.Load();
            RunSql("INSERT INTO Resource (id, resourceType, fra, til, seq) VALUES "
                   "(1, 5, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 1)");
        }
        DutyTemplatePlan plan(record);
        plan.Load();
        ASSERT_EQ(plan.GetDutySchema().Count(), 1u);
        auto* dutyRow = plan.GetDutySchema().Front();
        const Range<TimeSpan> shift(start, start.Plus(TimeSpan(0, 8, 0, 0)));
        dutyRow
            ->Insert(shift.From(),
                     new PlanItem<Resource, Task, TimeSpan>(dutyRow, shift, anna->GetRequirements()))
            .reset();
        dutyRow->SetFlag(1);
        plan.SetFlag(1);
        ASSERT_TRUE(plan.Save());
    }
    // The starts of Anna's duties in the open plan.
    std::vector<Time> Duties()
    {
        std::vector<Time> starts;
        for (const auto& entry : *GetActualPlan()->GetDutySchema().Front())
            starts.push_back(entry.first);
        return starts;
    }

    Person* anna = nullptr;
    std::unique_ptr<PlanID> row;
};

TEST_F(GenerateDialogTest, TheTemplatesLeftCheckedPlaceTheirDuties)
{
    struct Case {
        const char* what;
        std::vector<int> uncheck;
        std::vector<Time> duties;
    };
    const Case cases[] = {
        {"both: the shorter validity wins", {}, {Date(2024, 6, 4, 14), Date(2024, 6, 11, 14)}},
        {"the fortnight left out", {1}, {Date(2024, 6, 3, 6), Date(2024, 6, 10, 6)}},
        {"unchecked and checked again", {1, 1}, {Date(2024, 6, 4, 14), Date(2024, 6, 11, 14)}},
        {"none left", {0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            DialogPerson person(c.uncheck, false, IDOK);
            GenerateFromTemplates();
            ASSERT_TRUE(person.opened);
            EXPECT_EQ(person.caption, "Use templates");
            EXPECT_EQ(person.rowsShown, 2);
            EXPECT_EQ(person.doNotDisplayShown, BST_UNCHECKED);
        }
        EXPECT_EQ(Duties(), c.duties);
        // Nothing generated records nothing.
        EXPECT_EQ(GetUndoRegistry().CanUndo(GetActualPlan()), !c.duties.empty());
        if (!c.duties.empty()) GetUndoRegistry().Undo(GetActualPlan());
        EXPECT_TRUE(Duties().empty());
        EXPECT_EQ(GetOptions().GetShowGenerateDialog(), 1);
    }
}

TEST_F(GenerateDialogTest, DoNotDisplayIsStoredByGenerateOnlyAndThenEveryTemplateIsUsedWithoutAsking)
{
    {
        DialogPerson person({1}, true, IDCANCEL);
        GenerateFromTemplates();
        ASSERT_TRUE(person.opened);
    }
    EXPECT_TRUE(Duties().empty());
    EXPECT_EQ(GetOptions().GetShowGenerateDialog(), 1);
    {
        DialogPerson person({1}, true, IDOK);
        GenerateFromTemplates();
        ASSERT_TRUE(person.opened);
    }
    EXPECT_EQ(Duties(), (std::vector<Time>{Date(2024, 6, 3, 6), Date(2024, 6, 10, 6)}));
    EXPECT_EQ(GetOptions().GetShowGenerateDialog(), 0);
    GetUndoRegistry().Undo(GetActualPlan());
    // No dialog now: both templates, so the fortnight's Tuesdays.
    GetGenerateFromTemplatesUi().dialog = [](std::vector<DutyTemplateID*>&) {
        ADD_FAILURE() << "the dialog was shown";
        return 0;
    };
    GenerateFromTemplates();
    EXPECT_EQ(Duties(), (std::vector<Time>{Date(2024, 6, 4, 14), Date(2024, 6, 11, 14)}));
}

TEST_F(GenerateDialogTest, TheColumnsShowTheTitleTheFirstDayAndTheLastDayCovered)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    DutyTemplateID record;
    record.title.AssignChars("Spring");
    record.period = Range<Time>(Date(2006, 3, 6), Date(2006, 4, 3));
    TemplateChecked item(&record);
    EXPECT_EQ(item.checked, 1);
    char text[256];
    GenerateDialog::WriteTitle(&item, text, sizeof text);
    EXPECT_STREQ(text, "Spring");
    GenerateDialog::WriteFrom(&item, text, sizeof text);
    EXPECT_STREQ(text, "06.03.2006");
    GenerateDialog::WriteTo(&item, text, sizeof text);
    EXPECT_STREQ(text, "02.04.2006");
    QLocale::setDefault(previous);
}
} // namespace
