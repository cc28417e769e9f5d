/*
 * Drives the floating duty type window with simulated keys and mouse and compares three views of
 * the same data: the DutyType table, the catalogue list in memory and the rows on screen. The
 * fixture opens the window through a small server and runs the pending messages after each input,
 * so that a check sees the finished state. Helper classes log the events the window sends and put
 * a duty type into use through a shown duty template. Several tests walk a table of cases in which
 * one case starts from the state the previous one left, so their order matters.
 */
#include "DialogScript.h"
#include "HelpRecorder.h"
#include "PlanDatabase.h"
#include "TimeFieldKeys.h"

#include "app/DutyTemplateWindowRegistry.h"
#include "app/FloatingDialogServerBase.h"
#include "catalogues/CatalogueWindows.h"
#include "catalogues/duties/DeselectVagtTypeEvent.h"
#include "catalogues/duties/DialogDutyTypeCataloque.h"
#include "catalogues/duties/DutyPlanEditModeEvent.h"
#include "catalogues/duties/SelectVagtTypeEvent.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/VagtType.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/DutyTypeStore.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/DutyTemplateStorage.h"
#include "graphics/gestures/DutyModeManager.h"
#include "platform/broker/StatementFault.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/VagtStamperState.h"

#include "MenuClick.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using D = DialogDutyTypeCataloque;
using Rows = std::vector<std::string>;

// Makes the window on request and counts how often it does so, which lets the tests tell a new
// window from an old one brought forward.
class DutyTypeServer : public FloatingDialogServerBase
{
public:
    int CreateDialog(const FloatingDialogRequest& request) override
    {
        ++created;
        return CreateDutyTypeCataloque(*this, request);
    }
    int created = 0;
};

// What the window tells the duty views and the pen, in order.
class EventLog : public EventSubscriber
{
public:
    // Subscribes to the three events in one log, so that their order relative to one another can
    // be checked as well as their content.
    EventLog()
    {
        AddEntry(new TypedOnEventEntry<EventLog, SelectVagtTypeEvent>(this, &EventLog::OnSelect));
        AddEntry(new TypedOnEventEntry<EventLog, DeselectVagtTypeEvent>(this, &EventLog::OnDeselect));
        AddEntry(new TypedOnEventEntry<EventLog, DutyPlanEditModeEvent>(this, &EventLog::OnPen));
    }
    void OnSelect(SelectVagtTypeEvent* event) { entries.push_back("select " + Title(event->GetVagtType())); }
    void OnDeselect(DeselectVagtTypeEvent*) { entries.push_back("deselect"); }
    void OnPen(DutyPlanEditModeEvent* event)
    {
        // Gives entries such as "pen 1 Early" for pen on and "pen 0 none" for pen off with no duty
        // type.
        entries.push_back("pen " + std::to_string(event->GetPen()) + " " + Title(event->GetVagtType()));
    }
    static std::string Title(const VagtType* dutyType) { return dutyType ? dutyType->GetTitle() : "none"; }
    Rows entries;
};

// A duty template as its window shows it: registered while it lives, with one duty of the type
// made by the command that stamping and the pen make, not yet saved.
class ShownDutyTemplate : public DutyTemplateHandler
{
public:
    ShownDutyTemplate(const DutyTemplateID& record, const VagtType& type) : plan(record)
    {
        // The plan is loaded before it is registered and before its first row is taken; the
        // template must already have a stored resource row, which StoredDutyTemplate provides.
        plan.Load();
        GetDutyTemplateWindowRegistry().Add(&plan, this);
        auto* row = plan.GetDutySchema().Front();
        // Times in a template are spans from its start, so the type's clock times are moved to one
        // day in: 14:00 to 22:00 becomes 1 day 14:00 to 1 day 22:00.
        const Range<TimeSpan> period(TimeSpan(1, 0, 0, 0).Plus(type.GetPeriod().From()),
                                     TimeSpan(1, 0, 0, 0).Plus(type.GetPeriod().To()));
        duty_ = std::make_unique<AddPlanItemCommand<Resource, Task, TimeSpan>>(
            row, period, row->GetItem()->GetPerson()->GetRequirements(), &type);
        EXPECT_EQ(duty_->Do(), 1);
    }
    // The body runs before the members are destroyed, so the registry lets go of the plan while it
    // still exists.
    ~ShownDutyTemplate() override { GetDutyTemplateWindowRegistry().Remove(&plan); }
    // The duty goes from its row; the command holds it for a redo.
    void TakeBack() { duty_->Undo(); }
    bool SaveIfModified() override { return true; }
    int Close() override { return 1; }
    DutyTemplatePlan plan;

private:
    // Declared after plan and so destroyed before it; the command was built on a row of that plan.
    std::unique_ptr<AddPlanItemCommand<Resource, Task, TimeSpan>> duty_;
};

class DutyTypeCatalogueTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        LoadCatalogues();
        GetDutyModeManager();
    }
    // The window is closed and its remaining messages run while the database and the catalogue are
    // still there.
    void TearDown() override
    {
        server.Close();
        RunPendingMessages();
        PlanDatabaseTest::TearDown();
    }

    // A stored duty type of the catalogue, from and to in minutes after midnight.
    static VagtType* Stored(const char* title, int from, int to, int work)
    {
        // Built with id 0; the insert supplies the real id, which the list key below needs, so the
        // table comes first. The returned pointer is the one the catalogue list holds.
        auto* dutyType =
            new VagtType(0, 0, Range<TimeSpan>(Minutes(from), Minutes(to)), Minutes(work), title, 0);
        EXPECT_EQ(InsertDutyType(*dutyType), 0);
        VagtTypeList->Insert(Row<VagtType>(0, dutyType->GetId()), dutyType);
        return dutyType;
    }
    // The count may pass 59 and even a day: 1800 is 30:00, the end of a night duty that began at
    // 22:00 the day before.
    static TimeSpan Minutes(int minutes) { return TimeSpan(0, 0, minutes, 0); }
    // A stored duty template of one week whose one employee row is Anna's.
    static DutyTemplateID StoredDutyTemplate()
    {
        // Anna has to be in the person list before a plan with her row is loaded. The 5 in the
        // Resource row below is the number she is made with here.
        PersonList->Insert(Row<Person>(5, 1), new Person(5, "Anna", "AN", 0));
        DutyTemplateID record;
        record.title.AssignChars("Week");
        record.weeks = 1;
        // The leading colons are needed because the fixture has a function called Time, which
        // hides the type.
        record.period = Range<::Time>(Date(2024, 1, 1), Date(2025, 1, 1));
        EXPECT_EQ(InsertDutyTemplateID(record), 0);
        {
            // The first load makes the template's tables.
            DutyTemplatePlan empty(record);
            empty.Load();
        }
        RunSql("INSERT INTO Resource (id, resourceType, fra, til, seq) VALUES "
               "(1, 5, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 1)");
        return record;
    }
    // Gives null if no window of this type came up. When one is already open the request goes to
    // the server all the same, and the open window is returned.
    D* Open(const FloatingDialogRequest& request = {})
    {
        server.Activate(request);
        RunPendingMessages();
        return Window();
    }
    void Close()
    {
        server.Close();
        RunPendingMessages();
    }
    // Null while no window is open. Dialog and Item use the result without a check, so they and
    // the helpers built on them need an open window.
    D* Window() { return dynamic_cast<D*>(server.GetDialog()); }
    HWND Dialog() { return Window()->GetSafeHwnd(); }
    HWND Item(int id) { return GetDlgItem(Dialog(), id); }
    bool Enabled(int id) { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Checked(int id) { return SendMessage(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Click(int id)
    {
        DialogScript::Click(Dialog(), id);
        RunPendingMessages();
    }
    void TypeTitle(const std::string& text)
    {
        // The old text is cleared in one message, and then each character is sent as a key press
        // to the Qt widget behind the control, so the edit reacts as it does to a user. An empty
        // text leaves the field empty.
        SendMessage(Item(D::TitleId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        QWidget* widget = WindowTable::Instance().Find(Item(D::TitleId))->widget;
        for (const QChar c : QString::fromStdString(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
        }
        RunPendingMessages();
    }
    void TypeTime(int id, const char* text)
    {
        time_field::Type(Dialog(), id, text);
        RunPendingMessages();
    }
    std::string Time(int id) { return time_field::Text(Dialog(), id); }
    // Fills the fields a user can type into; the netto time is left to the window, which works it
    // out.
    void Enter(const std::string& title, const char* from, const char* to, const char* pause)
    {
        TypeTitle(title);
        TypeTime(D::FromId, from);
        TypeTime(D::ToId, to);
        TypeTime(D::BreakId, pause);
    }
    void ClickRow(int row)
    {
        // Asks the list where the row lies and clicks near its left edge at half height, so no row
        // height is assumed.
        RECT r{};
        SendMessage(Item(D::ListId), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        DialogScript::ClickAt(Item(D::ListId), POINT{r.left + 5, (r.top + r.bottom) / 2});
        RunPendingMessages();
    }
    // The list's rows as their five cells.
    Rows ListRows()
    {
        Rows rows;
        DutyTypeListBox& list = Window()->GetList();
        for (int row = 0; row < list.GetRowCount(); ++row)
            rows.push_back(Cells(list.At(row)));
        return rows;
    }
    // Calls the list's own column writers in screen order and joins their texts with bars, as in
    // "Early|06:00|14:00|00:00|08:00". A duty type need not be in a list to be written this way.
    static std::string Cells(VagtType* dutyType)
    {
        std::string text;
        for (auto* write :
             {&DutyTypeListBox::WriteTitle, &DutyTypeListBox::WriteFrom, &DutyTypeListBox::WriteTo,
              &DutyTypeListBox::WriteBreak, &DutyTypeListBox::WriteNetto}) {
            char cell[256] = {};
            write(dutyType, cell, sizeof cell);
            text += (text.empty() ? "" : "|") + std::string(cell);
        }
        return text;
    }
    // One line per row: id, sequence, from, to, work time, title and free-duty mark, with times in
    // minutes. Early is "7|0|360|840|480|Early|0" once its id is 7.
    static Rows TableRows()
    {
        return TextRows(
            "SELECT id || '|' || sequence || '|' || fra || '|' || til || '|' || worktime || '|' || "
            "tekst || '|' || frivagt FROM DutyType ORDER BY id");
    }
    // Uses the same seven parts as TableRows, so that the two can be compared directly. TableRows
    // sorts by id while this follows the order of the list, so a comparison also relies on the two
    // orders agreeing.
    static Rows CatalogueRows()
    {
        Rows rows;
        for (const auto& entry : *VagtTypeList) {
            const VagtType& t = *entry.second;
            rows.push_back(std::to_string(t.GetId()) + "|" + std::to_string(t.GetSequence()) + "|" +
                           std::to_string(t.GetPeriod().From().GetMinutes()) + "|" +
                           std::to_string(t.GetPeriod().To().GetMinutes()) + "|" +
                           std::to_string(t.GetWorkTime().GetMinutes()) + "|" + t.GetTitle() + "|" +
                           std::to_string(t.GetFreeDuty()));
        }
        return rows;
    }
    // Screen coordinates, so both a move and a change of size show up.
    static RECT WindowRect(HWND window)
    {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    DutyTypeServer server;
};

// The worked example: a new type A from 08:00 to 16:00 with half an hour's break works 7:30; the
// netto field follows the typing; Submit stores it with the next id and lists it last.
TEST_F(DutyTypeCatalogueTest, ANewDutyTypeIsStoredWithTheNextIdAndListedLast)
{
    VagtType* early = Stored("Early", 6 * 60, 14 * 60, 8 * 60);
    // There is one row, so no condition is needed. The object in memory gets the same id below;
    // the gap then shows that the next id follows the highest one and is not a count of rows.
    RunSql("UPDATE DutyType SET id = 7");
    early->SetId(7);
    D* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsExpanded());
    EXPECT_EQ(ListRows(), (Rows{"Early|06:00|14:00|00:00|08:00"}));
    // Nothing is selected yet, so the buttons that act on a duty type are grey.
    for (int id : {D::StampId, D::PenId, D::EditId, D::DeleteId, D::SubmitId, D::ResetId})
        EXPECT_FALSE(Enabled(id)) << id;

    Click(D::NewId);
    EXPECT_TRUE(window->IsExpanded());
    EXPECT_EQ(window->GetList().GetSelected(), nullptr);
    EXPECT_EQ(GetFocus(), Item(D::TitleId));
    TypeTitle("A");
    TypeTime(D::FromId, "08:00");
    TypeTime(D::ToId, "16:00");
    // With the break still at zero, netto is the plain length, 16:00 less 08:00. Half an hour's
    // break then brings it to 07:30.
    EXPECT_EQ(Time(D::NettoId), "08:00");
    TypeTime(D::BreakId, "00:30");
    EXPECT_EQ(Time(D::NettoId), "07:30");
    EXPECT_TRUE(Enabled(D::SubmitId));
    EXPECT_EQ(window->GetList().GetRowCount(), 1) << "an unsaved type is not listed";
    Click(D::SubmitId);
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The table holds minutes: 480 is 08:00, 960 is 16:00, and 450 is the 480 minutes between them
    // less the break of 30.
    EXPECT_EQ(TableRows(), (Rows{"7|0|360|840|480|Early|0", "8|0|480|960|450|A|0"}));
    EXPECT_EQ(CatalogueRows(), TableRows());
    EXPECT_EQ(ListRows(), (Rows{"Early|06:00|14:00|00:00|08:00", "A|08:00|16:00|00:30|07:30"}));
    // After Submit the new type is selected, and it is the same object that the editor holds.
    EXPECT_EQ(window->GetList().GetSelected(), window->GetEditedType());
    EXPECT_FALSE(Enabled(D::SubmitId));

    // An edit of a listed type updates its row; Reset takes the stored values back.
    ClickRow(0);
    EXPECT_EQ(Time(D::FromId), "06:00");
    EXPECT_FALSE(Enabled(D::SubmitId)) << "showing a selection is not typing";
    TypeTime(D::BreakId, "01:00");
    // 06:00 to 14:00 is eight hours, less one hour of break. Reset then brings back the stored
    // break of zero and netto follows.
    EXPECT_EQ(Time(D::NettoId), "07:00");
    Click(D::ResetId);
    EXPECT_EQ(Time(D::BreakId), "00:00");
    EXPECT_EQ(Time(D::NettoId), "08:00");
    TypeTitle("Morning");
    TypeTime(D::BreakId, "00:45");
    Click(D::SubmitId);
    // The work time is 480 less 45, and the row keeps its id: an edit updates and does not add.
    EXPECT_EQ(TableRows(), (Rows{"7|0|360|840|435|Morning|0", "8|0|480|960|450|A|0"}));

    // A new type left for another row is dropped unseen; closing drops one as well.
    Click(D::NewId);
    Enter("Never", "09:00", "10:00", "00:00");
    ClickRow(1);
    // The editor now shows the listed type A; the unsaved "Never" has not reached the table or the
    // catalogue, as the checks after Close confirm.
    EXPECT_EQ(window->GetEditedType(), window->GetList().At(1));
    Click(D::NewId);
    Enter("Never", "09:00", "10:00", "00:00");
    Close();
    EXPECT_EQ(server.IsOpen(), 0);
    EXPECT_EQ(TableRows().size(), 2u);
    EXPECT_EQ(CatalogueRows(), TableRows());

    // What was stored is what the catalogue reads back, and a fresh window lists it.
    ClearCatalogueLists();
    LoadCatalogues();
    // The lists were emptied and filled again from the table, so this compares what was really
    // stored and not the objects the window had worked on.
    EXPECT_EQ(CatalogueRows(), TableRows());
    Open();
    EXPECT_EQ(ListRows(), (Rows{"Morning|06:00|14:00|00:45|07:15", "A|08:00|16:00|00:30|07:30"}));
    // One window for each Open, since the first had been closed.
    EXPECT_EQ(server.created, 2);
}

// Only the To column is brought into one day; the hours of the others are not wrapped.
TEST_F(DutyTypeCatalogueTest, ANightDutyShowsTheClockTimeItEndsAt)
{
    // The end is kept as 30:00, that is 1800 minutes; less a day of 1440 it leaves 360, shown as
    // 06:00. The break is the length of 480 minutes less 450 of work.
    VagtType night(1, 0, Range<TimeSpan>(Minutes(22 * 60), Minutes(30 * 60)), Minutes(450), "Night", 0);
    EXPECT_EQ(Cells(&night), "Night|22:00|06:00|00:30|07:30");
    // 26:00 shows as 02:00, while the work time stays at 25:00 because only the end is a time of
    // day. The break is 26 hours less 25.
    VagtType twoDays(2, 0, Range<TimeSpan>(Minutes(0), Minutes(26 * 60)), Minutes(25 * 60), "Long", 0);
    EXPECT_EQ(Cells(&twoDays), "Long|00:00|02:00|01:00|25:00");
}

// Pairs each refusal with the nearest input that is accepted: 51 characters against 50, an end
// before the start against one equal to it, and a break one minute longer than the duty against
// one of the same length.
TEST_F(DutyTypeCatalogueTest, TheTitleAndTheTimesAreCheckedBeforeAnythingIsStored)
{
    const std::string lengthMessage = "Size of text should be between 1 and 50 characters";
    struct Case {
        std::string title;
        const char* from;
        const char* to;
        const char* pause;
        std::string message; // empty: stored
        // The field that gets the focus after a refusal; not looked at when the type is stored.
        int focus;
    };
    // Exactly the longest title allowed; one more character makes it too long.
    const std::string fifty(50, 'x');
    const Case cases[] = {
        {"", "08:00", "16:00", "00:30", lengthMessage, D::TitleId},
        {fifty + "y", "08:00", "16:00", "00:30", lengthMessage, D::TitleId},
        {"Late", "16:00", "08:00", "00:30", "Late ends before it starts.", D::ToId},
        {"Late", "08:00", "16:00", "08:01", "The break of Late is longer than the duty.", D::BreakId},
        {"Late", "16:00", "16:00", "00:00", "", 0},
        {"Late", "08:00", "16:00", "08:00", "", 0},
        {"Night", "22:00", "30:00", "00:30", "", 0},
        {fifty, "08:00", "16:00", "00:30", "", 0},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + c.from + "-" + c.to + " " + c.pause);
        messages.clear();
        const Rows before = TableRows();
        // A refused edit is still in the editor when the next case begins, and New replaces it
        // with an empty one.
        Click(D::NewId);
        Enter(c.title, c.from, c.to, c.pause);
        Click(D::SubmitId);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(TableRows().size(), before.size() + 1);
        } else {
            EXPECT_EQ(messages, (Rows{c.message}));
            EXPECT_EQ(TableRows(), before);
            EXPECT_EQ(GetFocus(), Item(c.focus));
            EXPECT_TRUE(Enabled(D::SubmitId)) << "the edit stays for the user to mend";
        }
    }
    // These are the four accepted cases in the order entered. The second has a break as long as
    // the duty and so a work time of 0; in the third 1800 minus 1320 is 480, less 30 makes 450.
    EXPECT_EQ(TextRows("SELECT fra || '-' || til || '-' || worktime FROM DutyType"),
              (Rows{"960-960-0", "480-960-0", "1320-1800-450", "480-960-450"}));
}

// Puts the type Late into use in one way at a time, expects the deletion to be refused with
// nothing changed, and then ends that use. The last part deletes Late when no use is left.
TEST_F(DutyTypeCatalogueTest, ADutyTypeInUseIsNotDeleted)
{
    struct Case {
        const char* use;
        // Brings the use about; it gets the open window and the type that is selected in it.
        std::function<void(D*, VagtType*)> make;
        std::function<void()> undo;
    };
    // These two outlive a single call of make, because the use must last until undo resets it.
    std::unique_ptr<VagtStamperState> stamper;
    std::unique_ptr<ShownDutyTemplate> shown;
    // Stored once and shared by the template cases; shown templates load their plan from it.
    const DutyTemplateID week = StoredDutyTemplate();
    const Case cases[] = {
        {"an unsaved duty of an open duty template",
         [&](D*, VagtType* t) { shown = std::make_unique<ShownDutyTemplate>(week, *t); },
         [&shown] { shown.reset(); }},
        {"a duty an open duty template's history holds for a redo",
         [&](D*, VagtType* t) {
             // The duty is added and then undone, so no row of the plan has it, yet the command
             // can still bring it back and needs the type.
             shown = std::make_unique<ShownDutyTemplate>(week, *t);
             shown->TakeBack();
         },
         [&shown] { shown.reset(); }},
        {"a stored duty of a duty template no window shows",
         [&](D*, VagtType* t) {
             // A local that is saved and then destroyed at the end of the lambda, so the use is
             // left in the stored tables and not in a registered window.
             ShownDutyTemplate stored(week, *t);
             ASSERT_TRUE(stored.plan.Save());
         },
         [&week] { ASSERT_EQ(DeleteDutyTemplateContent(week), 0); }},
        {"the pen", [this](D*, VagtType*) { Click(D::PenId); }, [this] { Click(D::PenId); }},
        {"the stamp button", [this](D*, VagtType*) { Click(D::StampId); }, [this] { Click(D::StampId); }},
        {"a running stamper",
         [&stamper](D* window, VagtType* t) {
             // Builds the stamper state directly from the window's source, without pressing the
             // stamp button, so this use is tested by itself.
             stamper = std::make_unique<VagtStamperState>(t, &window->GetStamperSource());
         },
         [&stamper] { stamper.reset(); }},
    };
    Stored("Early", 6 * 60, 14 * 60, 8 * 60);
    Stored("Late", 14 * 60, 22 * 60, 8 * 60);
    const Rows table = TableRows();
    D* window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        ClickRow(1);
        // Taken from the list again after the click, to compare with the selection once the
        // deletion has been refused.
        VagtType* late = window->GetList().At(1);
        c.make(window, late);
        // Cleared after make, so that what follows holds the messages of the deletion alone.
        messages.clear();
        Click(D::DeleteId);
        EXPECT_EQ(messages, (Rows{"Late is in use."}));
        EXPECT_EQ(TableRows(), table);
        EXPECT_EQ(CatalogueRows(), table);
        EXPECT_EQ(window->GetList().GetRowCount(), 2);
        EXPECT_EQ(window->GetList().GetSelected(), late);
        // Without this the use would carry over and the next case would be refused for the old
        // reason.
        c.undo();
    }

    // Unused, it goes from the table, the catalogue and the list; the row before is selected and
    // the pen no longer holds it.
    messages.clear();
    // Late is still selected from the last case, so the same click now succeeds.
    Click(D::DeleteId);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TableRows(), (Rows{table.front()}));
    EXPECT_EQ(CatalogueRows(), TableRows());
    EXPECT_EQ(window->GetList().GetRowCount(), 1);
    EXPECT_EQ(window->GetEditedType(), window->GetList().At(0));
    // The duty mode manager must have moved on to Early, since the type it held before is gone
    // from the catalogue.
    EXPECT_EQ(GetDutyModeManager().GetDutyType(), window->GetList().At(0));
    EXPECT_EQ(Time(D::FromId), "06:00");
}

// Deleting the last duty type while the editor holds changes leaves nothing to store: Submit and
// Reset are grey and do nothing when asked all the same.
TEST_F(DutyTypeCatalogueTest, WithNoDutyTypeInTheEditorSubmitAndResetAreDisabled)
{
    Stored("Early", 6 * 60, 14 * 60, 8 * 60);
    D* window = Open();
    ClickRow(0);
    Click(D::EditId);
    // Makes a pending change, so that Submit is enabled and the deletion has something to throw
    // away.
    TypeTime(D::BreakId, "00:30");
    EXPECT_TRUE(Enabled(D::SubmitId));
    Click(D::DeleteId);
    EXPECT_EQ(window->GetList().GetRowCount(), 0);
    EXPECT_EQ(window->GetEditedType(), nullptr);
    EXPECT_EQ(GetDutyModeManager().GetDutyType(), nullptr);
    for (int id : {D::SubmitId, D::ResetId, D::FromId, D::ToId, D::BreakId, D::EditId, D::DeleteId})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Time(D::FromId), "00:00");
    // A greyed button sends no click of its own, so the command it would send goes straight to the
    // dialog. This reaches the handlers and shows that they too do nothing without a duty type.
    for (int id : {D::SubmitId, D::ResetId})
        SendMessage(Dialog(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
    RunPendingMessages();
    EXPECT_TRUE(TableRows().empty());
    EXPECT_TRUE(CatalogueRows().empty());
    EXPECT_TRUE(messages.empty());
}

// A write the table refuses is told, and the list, the catalogue and the duty type stay as the
// table is.
TEST_F(DutyTypeCatalogueTest, AFailedWriteIsToldAndUndone)
{
    struct Case {
        const char* write;
        // Runs twice per case, first to count and then to fail, so it must do the same work from
        // the same starting state.
        std::function<void()> act;
        const char* message;
    };
    const Case cases[] = {
        {"a new one",
         [this] {
             Click(D::NewId);
             Enter("Late", "14:00", "22:00", "00:30");
             Click(D::SubmitId);
         },
         "The duty type could not be stored."},
        {"an edit",
         [this] {
             ClickRow(0);
             Click(D::EditId);
             Enter("Morning", "07:00", "15:00", "00:30");
             Click(D::SubmitId);
         },
         "The duty type could not be stored."},
        {"a deletion",
         [this] {
             ClickRow(0);
             Click(D::DeleteId);
         },
         "The duty type could not be deleted."},
    };
    Stored("Early", 6 * 60, 14 * 60, 8 * 60);
    const Rows table = TableRows();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // The write's own statement fails: the last one it runs.
        ArmStatementFault(0);
        // This first run is there to count the statements the action takes; its effect is undone
        // below.
        c.act();
        const unsigned statements = CountedStatements();
        DisarmStatementFault();
        // A count of zero would leave no statement to fail, and the second run would prove
        // nothing.
        ASSERT_GT(statements, 0u);
        // The window goes first, before the duty types it shows are cleared from the catalogue.
        // Then the table is emptied and Early stored anew; the comparison with the saved rows
        // includes the id, so it must come out the same again.
        Close();
        ClearCatalogueLists();
        RunSql("DELETE FROM DutyType");
        Stored("Early", 6 * 60, 14 * 60, 8 * 60);
        Open();
        messages.clear();
        // Arms the fault on the last statement counted, so whatever the action ran before it has
        // already been done when the write fails.
        ArmStatementFault(statements);
        c.act();
        DisarmStatementFault();
        EXPECT_EQ(messages, (Rows{c.message}));
        EXPECT_EQ(TableRows(), table);
        EXPECT_EQ(CatalogueRows(), table);
        EXPECT_EQ(ListRows(), (Rows{"Early|06:00|14:00|00:00|08:00"}));
        // After a failed store the typed values stay and Submit remains enabled. A failed deletion
        // has no pending edit, so Submit may be grey.
        EXPECT_TRUE(Enabled(D::SubmitId) || std::string(c.write) == "a deletion")
            << "the edit stays for another try";
    }
}

// The stamp and the pen exclude each other, and every change is told in the order the duty views
// and the pen need it; closing ends both.
TEST_F(DutyTypeCatalogueTest, StampAndPenExcludeEachOtherAndEndWithTheWindow)
{
    Stored("Early", 6 * 60, 14 * 60, 8 * 60);
    Stored("Late", 14 * 60, 22 * 60, 8 * 60);
    Open();
    // Made after the window is open, so the log starts with the first click on a row.
    EventLog log;
    // Selecting a row tells the pen which type it would draw even while it is off, hence the 0.
    ClickRow(0);
    EXPECT_EQ(log.entries, (Rows{"pen 0 Early"}));
    struct Step {
        int click; // a button, or -1 - row
        Rows told;
        bool stamp;
        bool pen;
    };
    // Each step goes on from the buttons and the row the one before left. Changing the row while
    // stamping ends the old stamp before it starts the new one, and the last step leaves the stamp
    // on so that closing has something to end.
    const Step steps[] = {
        {D::PenId, {"pen 1 Early"}, false, true},
        {D::StampId, {"pen 0 none", "select Early"}, true, false},
        {-1 - 1, {"deselect", "select Late", "pen 0 Late"}, true, false},
        {D::PenId, {"deselect", "pen 1 Late"}, false, true},
        {D::PenId, {"pen 0 Late"}, false, false},
        {D::StampId, {"select Late"}, true, false},
        {D::StampId, {"deselect"}, false, false},
        {D::StampId, {"select Late"}, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        log.entries.clear();
        // Undoes the coding of rows: -1 - 1 is -2, and -1 less -2 gives row 1 back.
        if (step.click < 0)
            ClickRow(-1 - step.click);
        else
            Click(step.click);
        EXPECT_EQ(log.entries, step.told);
        EXPECT_EQ(Checked(D::StampId), step.stamp);
        EXPECT_EQ(Checked(D::PenId), step.pen);
    }
    log.entries.clear();
    Click(IDCANCEL);
    // The stamp is ended first, and then the pen is told that no duty type is left.
    EXPECT_EQ(log.entries, (Rows{"deselect", "pen 0 none"}));
    EXPECT_EQ(server.IsOpen(), 0);
    EXPECT_FALSE(IsDutyPenModeOn());
}

// The floating window exists once: asking again brings it forward, whatever the request says;
// help follows the window's size.
TEST_F(DutyTypeCatalogueTest, AnOpenWindowIsBroughtForwardAndHelpFollowsItsSize)
{
    HelpRecorder app;
    D* window = Open();
    const RECT placed = WindowRect(Dialog());
    // Asks for another place and size than the window has; the checks below expect the same window
    // with its corner unmoved.
    server.Activate(FloatingDialogRequest(700, 150, 1000, 450, 1, 20));
    RunPendingMessages();
    EXPECT_EQ(server.created, 1);
    EXPECT_EQ(Window(), window);
    const RECT after = WindowRect(Dialog());
    EXPECT_EQ(after.left, placed.left);
    EXPECT_EQ(after.top, placed.top);

    // The first Help comes while the window is collapsed and the second after New has widened it,
    // which gives the two different topics checked at the end.
    Click(D::HelpId);
    Click(D::NewId);
    EXPECT_GT(WindowRect(Dialog()).right - WindowRect(Dialog()).left, placed.right - placed.left);
    Click(D::HelpId);
    Click(D::CollapseId);
    // The left edge has not moved, so an equal right edge means the old width is back.
    EXPECT_EQ(WindowRect(Dialog()).right, placed.right);
    EXPECT_EQ(app.requests,
              (std::vector<std::pair<DWORD_PTR, UINT>>{{168, HELP_CONTEXTPOPUP}, {98, HELP_CONTEXTPOPUP}}));
}

// The list's own gestures: a right click on a row shows that row in the editor and offers Edit and
// Delete; one below the rows offers nothing; a double click opens the editor; a press dragged away
// starts no drag and moves nothing.
TEST_F(DutyTypeCatalogueTest, TheListsMenuAndDoubleClickReachTheEditor)
{
    Stored("Early", 6 * 60, 14 * 60, 8 * 60);
    Stored("Late", 14 * 60, 22 * 60, 8 * 60);
    D* window = Open();
    const HWND list = Item(D::ListId);
    RECT second{};
    SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    // A point well inside the second row, in the list's own coordinates, which the mouse messages
    // below also use.
    const POINT onSecond{second.left + 5, (second.top + second.bottom) / 2};

    // Answers the popup once it runs; a press queued before it may come first, so it looks again a
    // few times before it decides that no menu came.
    Rows offered;
    int pending = 0; // answers still to look
    // A std::function, because the lambda calls itself by this name to try again. Those calls come
    // from timers, so the name must stay in scope until pending is back to zero.
    std::function<void(const QString&, int)> answer = [&](const QString& choose, int tries) {
        ++pending;
        // The timer fires from whichever event loop is running, including the popup's own, which
        // is how the menu can be answered while it waits. The text and the tries left are copied,
        // since the call that set the timer has returned by then.
        QTimer::singleShot(0, [&, choose, tries] {
            --pending;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (tries > 0) answer(choose, tries - 1);
                return;
            }
            // All the entries are noted before one is clicked, because the click ends the menu.
            for (QAction* action : menu->actions())
                offered.push_back(action->text().toStdString());
            for (QAction* action : menu->actions())
                if (action->text() == choose) return ClickMenuAction(menu, action);
            // With no entry of that text the menu is closed, or its loop would go on waiting.
            menu->close();
        });
    };
    auto rightClick = [&](POINT point) {
        DialogScript::RightClickAt(list, point);
        RunPendingMessages();
        // Waits until the tries are used up or a menu was answered, so that no timer is left to
        // answer a later popup.
        while (pending > 0)
            RunPendingMessages();
    };
    // Has to be set up before the right click, which may not return until the popup has closed.
    answer("&Edit...", 20);
    rightClick(onSecond);
    EXPECT_EQ(offered, (Rows{"&Edit...", "&Delete"}));
    EXPECT_EQ(window->GetEditedType(), window->GetList().At(1));
    EXPECT_TRUE(window->IsExpanded());
    EXPECT_EQ(GetFocus(), Item(D::TitleId));

    offered.clear();
    // An empty choice matches no entry. If a menu did appear, its entries would land in offered
    // and fail the check.
    answer("", 20);
    rightClick(POINT{second.left + 5, second.bottom + 40});
    EXPECT_TRUE(offered.empty()) << "no menu below the rows";
    EXPECT_EQ(window->GetEditedType(), window->GetList().At(1));

    // Collapsed first, so that the window being expanded afterwards is the work of the double
    // click.
    Click(D::CollapseId);
    // The sequence Windows delivers for a double click: the second press arrives as
    // WM_LBUTTONDBLCLK in place of another button-down.
    SimulateMouse(list, WM_LBUTTONDOWN, onSecond);
    SimulateMouse(list, WM_LBUTTONUP, onSecond);
    SimulateMouse(list, WM_LBUTTONDBLCLK, onSecond);
    SimulateMouse(list, WM_LBUTTONUP, onSecond);
    RunPendingMessages();
    EXPECT_TRUE(window->IsExpanded());

    // Moves over the first row and then far outside the list before letting go; the two rows and
    // the selection must stay as they were.
    SimulateMouse(list, WM_LBUTTONDOWN, onSecond);
    SimulateMouse(list, WM_MOUSEMOVE, POINT{onSecond.x + 60, onSecond.y - 40});
    SimulateMouse(list, WM_MOUSEMOVE, POINT{onSecond.x + 300, onSecond.y + 200});
    SimulateMouse(list, WM_LBUTTONUP, POINT{onSecond.x + 300, onSecond.y + 200});
    RunPendingMessages();
    EXPECT_EQ(window->GetList().GetRowCount(), 2);
    EXPECT_EQ(window->GetList().GetSelected(), window->GetList().At(1));
}
} // namespace
