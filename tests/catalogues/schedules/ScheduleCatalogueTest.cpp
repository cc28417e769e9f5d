#include "../ScheduleCatalogueFixture.h"

#include "../../graphics/MenuAnswer.h"

#include "app/CatalogueEvents.h"
#include "core/events/EventBus.h"
#include "db/catalogues/ResourceTypeBroker.h"
#include "db/catalogues/UsageChecks.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/ZQDropTarget.h"
#include "platform/broker/StatementFault.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

namespace
{
const std::string day8to16 = "480-960/30";

// A profile typed through the window's fields: New, a title, Monday to Friday 08:00 to 16:00 with a
// 30-minute break, Saturday off by its box, Sunday off by the list's Off column, Submit.
TEST_F(ScheduleCatalogueTest, ATypedWeekOfFiveEightHourDaysIsStoredAndShownAs37Hours30)
{
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogScript::Text(dialog->GetSafeHwnd()), "Schedule Catalogue");
    EXPECT_FALSE(dialog->IsExpanded()) << "the window opens collapsed";

    Click(dialog, D::NewId);
    EXPECT_TRUE(dialog->IsExpanded());
    EXPECT_FALSE(Enabled(dialog, D::SubmitId));
    TypeTitle(dialog, "Office");
    for (int day = 0; day < 5; ++day) {
        ClickDay(dialog, day);
        Type(dialog, D::FromId, "08:00");
        Type(dialog, D::ToId, "16:00");
        Type(dialog, D::BreakId, "00:30");
        EXPECT_EQ(TimeText(dialog, D::DayHoursId), "07:30");
    }
    ClickDay(dialog, 5);
    Click(dialog, D::OffId);
    RECT offCell{};
    ::GetWindowRect(dialog->GetDlgItem(D::OffId), &offCell);
    POINT offPoint{offCell.left + 3, 0};
    ScreenToClient(dialog->GetDayList().GetSafeHwnd(), &offPoint);
    ClickRow(dialog->GetDayList().GetSafeHwnd(), 6, offPoint.x);
    EXPECT_EQ(dialog->GetDayList().GetSelected()->GetWeekday(), 6)
        << "a click on the Off box selects its day";
    EXPECT_EQ(TimeText(dialog, D::TotalId), "37:30");
    EXPECT_EQ(DayRows(dialog)[0], "Monday|08:00|16:00|00:30|[ ]|07:30|");
    EXPECT_EQ(DayRows(dialog)[6], "Sunday||||[x]||") << "an Off day shows only its name and the mark";
    EXPECT_TRUE(ListedProfiles(dialog).empty()) << "nothing is stored before Submit";

    Click(dialog, D::SubmitId);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
    EXPECT_EQ(ListedProfiles(dialog), std::vector<std::string>{"Office 37:30"});
    const std::string week = "Office " + day8to16 + " " + day8to16 + " " + day8to16 + " " + day8to16 + " " +
                             day8to16 + " 0-0/0x 0-0/0x";
    EXPECT_EQ(StoredProfiles(), std::vector<std::string>{week});
    EXPECT_EQ(TextRows("SELECT id || ' ' || sequence FROM WorkHourProfile"), std::vector<std::string>{"1 1"});
    EXPECT_FALSE(Enabled(dialog, D::SubmitId));
    ASSERT_EQ(WorkHourProfileList->Count(), 1u);
    EXPECT_EQ(dialog->GetProfileList().GetSelected(), WorkHourProfileList->begin()->second.get());

    if (const char* file = std::getenv("ORIBAST_SCHEDULE_SCREENSHOT")) {
        dialog->InvalidateRect(nullptr, TRUE);
        dialog->UpdateWindow();
        RunPendingMessages();
        QWidget* widget = WindowTable::Instance().Find(dialog->m_hWnd)->widget;
        EXPECT_TRUE(widget->grab().toImage().save(file));
    }
}

// Days no one can work are refused at Submit with a message, and nothing is stored; a break as
// long as the day is still a day.
TEST_F(ScheduleCatalogueTest, ADayEndingBeforeItStartsOrWithABreakLongerThanTheDayIsRefused)
{
    struct Case {
        const char* from;
        const char* to;
        const char* breaks;
        const char* message;
    };
    const Case cases[] = {
        {"16:00", "08:00", "00:00", "Wednesday ends before it starts."},
        {"08:00", "09:00", "01:01", "The break of Wednesday is longer than the day."},
        {"08:00", "09:00", "01:00", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to + "/" + c.breaks);
        messages.clear();
        D* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Click(dialog, D::NewId);
        TypeTitle(dialog, "Odd");
        ClickDay(dialog, 2);
        Type(dialog, D::FromId, c.from);
        Type(dialog, D::ToId, c.to);
        Type(dialog, D::BreakId, c.breaks);
        ClickDay(dialog, 0);
        Click(dialog, D::SubmitId);
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            EXPECT_TRUE(StoredProfiles().empty());
            EXPECT_TRUE(ListedProfiles(dialog).empty());
            EXPECT_EQ(dialog->GetDayList().GetSelected()->GetWeekday(), 2) << "the refused day is shown";
            EXPECT_TRUE(Enabled(dialog, D::SubmitId));
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(StoredProfiles().size(), 1u);
        }
        server.Close();
        RunPendingMessages();
        RunSql("DELETE FROM WorkHourProfile");
        ClearCatalogueLists();
    }
}

// Before the new profile has a title, a typed time is refused with the length message and the
// day keeps its value; once the title is there, the day takes what is typed.
TEST_F(ScheduleCatalogueTest, DayFieldsAreTakenOnlyOnceTheTitleIsValid)
{
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Click(dialog, D::NewId);
    Type(dialog, D::FromId, "08:00");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Size of text should be between 1 and 50 characters");
    EXPECT_EQ(DayRows(dialog)[0], "Monday|00:00|00:00|00:00|[ ]|00:00|");

    messages.clear();
    TypeTitle(dialog, "Early");
    Type(dialog, D::FromId, "06:00");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(DayRows(dialog)[0], "Monday|06:00|00:00|00:00|[ ]|-06:00|");
}

// Deleting a profile an employee uses, in memory or only in a stored ResourceType row, says so
// and changes nothing; an unused one goes from the list, the catalogue and the table.
TEST_F(ScheduleCatalogueTest, DeletingRefusesAProfileInUseAndRemovesAnUnusedOne)
{
    WorkHourProfile* early = AddProfile("Early", 360, 840, 30);
    WorkHourProfile* late = AddProfile("Late", 840, 1320, 30);
    {
        const ResourceTypeBroker employees;
    } // creates the employees' table
    RunSql("INSERT INTO ResourceType (id, navn, kortNavn, hidden, workHourProfile) VALUES (9, 'A', 'A', 0, " +
           std::to_string(early->GetId()) + ")");
    late->AddReference();
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ListedProfiles(dialog), (std::vector<std::string>{"Early 37:30", "Late 37:30"}));
    const std::vector<std::string> before = DatabaseContent();

    for (int row : {0, 1}) {
        messages.clear();
        ClickProfile(dialog, row);
        Click(dialog, D::DeleteId);
        const std::string title = row == 0 ? "Early" : "Late";
        EXPECT_EQ(messages, std::vector<std::string>{title + " is in use."});
        EXPECT_EQ(DatabaseContent(), before);
        EXPECT_EQ(WorkHourProfileList->Count(), 2u);
        EXPECT_EQ(dialog->GetProfileList().GetRowCount(), 2);
    }

    messages.clear();
    late->DecrementUseCount();
    ClickProfile(dialog, 1);
    Click(dialog, D::DeleteId);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ListedProfiles(dialog), std::vector<std::string>{"Early 37:30"});
    EXPECT_EQ(TextRows("SELECT title FROM WorkHourProfile"), std::vector<std::string>{"Early"});
    EXPECT_EQ(WorkHourProfileList->Count(), 1u);
    EXPECT_EQ(dialog->GetCurrent(), early) << "the list selects the row before";

    RunSql("DELETE FROM ResourceType");
    Click(dialog, D::DeleteId);
    EXPECT_EQ(dialog->GetProfileList().GetRowCount(), 0);
    EXPECT_TRUE(StoredProfiles().empty());
    EXPECT_EQ(dialog->GetDayList().GetRowCount(), 0);
    EXPECT_EQ(DialogScript::Text(dialog->GetDlgItem(D::TitleId)), "");
    EXPECT_FALSE(Enabled(dialog, D::EditId));
    EXPECT_FALSE(Enabled(dialog, D::DeleteId));
}

// Copy on Monday, Paste on Saturday: Saturday takes Monday's four values, Paste alone leaves Submit
// disabled, and a Submit after a further edit stores Saturday with Monday's values.
TEST_F(ScheduleCatalogueTest, CopyAndPasteOfADayCarryAllFourValues)
{
    AddProfile("Office", 480, 960, 30);
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickProfile(dialog, 0);
    Click(dialog, D::EditId);
    HWND days = dialog->GetDayList().GetSafeHwnd();
    {
        menu_answer::MenuAnswer answer("&Copy");
        RightClickRow(days, 0);
        ASSERT_EQ(answer.shown.size(), 2u);
        EXPECT_EQ(answer.shown[0].text, "&Copy");
        EXPECT_EQ(answer.shown[1].text, "&Paste");
        EXPECT_EQ(answer.enabled, (std::vector<bool>{true, false})) << "nothing to paste yet";
    }
    {
        menu_answer::MenuAnswer answer("&Paste");
        RightClickRow(days, 5);
        EXPECT_EQ(answer.enabled, (std::vector<bool>{true, true}));
    }
    EXPECT_EQ(DayRows(dialog)[5], "Saturday|08:00|16:00|00:30|[ ]|07:30|");
    EXPECT_EQ(TimeText(dialog, D::FromId), "08:00") << "the pasted day is shown in the fields";
    EXPECT_EQ(TimeText(dialog, D::TotalId), "45:00");
    EXPECT_FALSE(Enabled(dialog, D::SubmitId)) << "Paste does not mark the profile as modified";
    EXPECT_EQ(ListedProfiles(dialog), std::vector<std::string>{"Office 37:30"})
        << "stored total until Submit";

    TypeTitle(dialog, "Office week");
    Click(dialog, D::SubmitId);
    EXPECT_TRUE(messages.empty());
    const std::vector<std::string> stored = StoredProfiles();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], "Office week " + day8to16 + " " + day8to16 + " " + day8to16 + " " + day8to16 + " " +
                             day8to16 + " " + day8to16 + " 480-960/30x");
    EXPECT_EQ(ListedProfiles(dialog), std::vector<std::string>{"Office week 45:00"});
}

// Reset takes the stored title and days back into the editor; nothing reaches the profile or the
// table, and selecting another day before keeps what was typed for the first one in its row.
TEST_F(ScheduleCatalogueTest, ResetReloadsTheStoredProfile)
{
    AddProfile("Office", 480, 960, 30);
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickProfile(dialog, 0);
    Click(dialog, D::EditId);
    const std::vector<std::string> stored = StoredProfiles();
    TypeTitle(dialog, "Changed");
    Type(dialog, D::FromId, "09:00");
    ClickDay(dialog, 3);
    EXPECT_EQ(DayRows(dialog)[0], "Monday|09:00|16:00|00:30|[ ]|06:30|") << "the typed day stays in its row";
    EXPECT_TRUE(Enabled(dialog, D::ResetId));

    Click(dialog, D::ResetId);
    EXPECT_EQ(DialogScript::Text(dialog->GetDlgItem(D::TitleId)), "Office");
    EXPECT_EQ(DayRows(dialog)[0], "Monday|08:00|16:00|00:30|[ ]|07:30|");
    EXPECT_EQ(dialog->GetDayList().GetSelected()->GetWeekday(), 0);
    EXPECT_EQ(TimeText(dialog, D::FromId), "08:00");
    EXPECT_FALSE(Enabled(dialog, D::SubmitId));
    EXPECT_FALSE(Enabled(dialog, D::ResetId));
    EXPECT_EQ(StoredProfiles(), stored);
    EXPECT_TRUE(messages.empty());
}

// A refused write tells the user, and memory keeps what the table holds: the edited profile its
// stored values, a new one stays out of the list and the catalogue, a deleted one stays.
TEST_F(ScheduleCatalogueTest, AFailedWriteIsReportedAndTakenBackInMemory)
{
    enum class Write { Update, Insert, Delete };
    for (Write write : {Write::Update, Write::Insert, Write::Delete}) {
        SCOPED_TRACE(static_cast<int>(write));
        WorkHourProfile* office = AddProfile("Office", 480, 960, 30);
        D* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        ClickProfile(dialog, 0);
        if (write == Write::Update) {
            Click(dialog, D::EditId);
            TypeTitle(dialog, "Renamed");
            Type(dialog, D::FromId, "09:00");
        } else if (write == Write::Insert) {
            Click(dialog, D::NewId);
            TypeTitle(dialog, "Night");
        }
        // The write is the last statement the click runs.
        WorkHourProfile scratch(999, 999, "scratch", 0);
        ArmStatementFault(0);
        if (write == Write::Update) UpdateWorkHourProfile(scratch);
        if (write == Write::Insert) InsertWorkHourProfile(scratch);
        if (write == Write::Delete) {
            IsWorkHourProfileUnused(scratch);
            DeleteWorkHourProfile(scratch);
        }
        const unsigned last = CountedStatements();
        DisarmStatementFault();
        RunSql("DELETE FROM WorkHourProfile WHERE title = 'scratch'");
        const std::vector<std::string> before = DatabaseContent();
        messages.clear();
        ArmStatementFault(last);
        Click(dialog, write == Write::Delete ? D::DeleteId : D::SubmitId);
        DisarmStatementFault();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("The schedule could not be saved.\n", 0), 0u) << messages[0];
        EXPECT_EQ(DatabaseContent(), before);
        ASSERT_EQ(WorkHourProfileList->Count(), 1u);
        EXPECT_EQ(WorkHourProfileList->begin()->second.get(), office);
        EXPECT_STREQ(office->GetTitle(), "Office");
        EXPECT_EQ(office->GetDays()[0].From().GetMinutes(), 480);
        EXPECT_EQ(ListedProfiles(dialog), std::vector<std::string>{"Office 37:30"});
        if (write != Write::Delete) {
            EXPECT_TRUE(Enabled(dialog, D::SubmitId)) << "the edit can be submitted again";
        }
        server.Close();
        RunPendingMessages();
        RunSql("DELETE FROM WorkHourProfile");
        ClearCatalogueLists();
    }
}

// The window opens collapsed; an anchored request places it beside the anchor, an open window asked
// without a side neither moves nor expands, and the expand event expands it.
TEST_F(ScheduleCatalogueTest, PlacementBesideAnAnchorAndExpanding)
{
    struct Case {
        int side;
        bool leftOfAnchor;
    };
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.side);
        FloatingDialogRequest request;
        const int anchor[4] = {400, 120, 700, 400};
        std::copy(anchor, anchor + 4, request.values);
        request.values[4] = c.side;
        request.values[5] = 20;
        D* dialog = Open(request);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->IsExpanded());
        const RECT at = WindowRect(dialog);
        EXPECT_EQ(c.leftOfAnchor ? at.right : at.left, c.leftOfAnchor ? 400 - 20 : 700 + 20);
        EXPECT_EQ(at.top, 120);

        server.Activate(FloatingDialogRequest{});
        RunPendingMessages();
        const RECT again = WindowRect(dialog);
        EXPECT_EQ(again.left, at.left);
        EXPECT_EQ(again.top, at.top);

        const int collapsedWidth = at.right - at.left;
        PublishEvent(new ExpandWorkHourCataloqueEvent);
        RunPendingMessages();
        EXPECT_TRUE(dialog->IsExpanded());
        EXPECT_GT(WindowRect(dialog).right - WindowRect(dialog).left, collapsedWidth);
        EXPECT_EQ(WindowRect(dialog).left, at.left) << "expanding keeps the left edge";
        server.Close();
        RunPendingMessages();
        EXPECT_FALSE(server.IsOpen());
    }
}
} // namespace

namespace
{
LRESULT CALLBACK_PlainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

// A window beside the catalogue that takes drops of one kind and notes what it got.
class ProfileTarget : public ZQDropTarget
{
public:
    explicit ProfileTarget(int accepted) : accepted_(accepted) {}
    int DragEnter(CWnd*, DragSession* session, POINT) override { return session->GetKind() == accepted_; }
    int DragOver(CWnd*, DragSession* session, POINT) override { return session->GetKind() == accepted_; }
    int Drop(CWnd*, DragSession* session, POINT) override
    {
        kind = session->GetKind();
        payload = session->GetPayload();
        return 1;
    }
    int kind = 0;
    void* payload = nullptr;

private:
    int accepted_;
};

// A profile pressed in the list and dragged out of its row reaches a window that takes kind 15
// with the profile itself; a window that takes another kind gets nothing. Neither drop changes the
// list or the profile.
TEST_F(ScheduleCatalogueTest, AProfileIsDraggedAsKind15WithItselfAsPayload)
{
    WorkHourProfile* office = AddProfile("Office", 480, 960, 30);
    D* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    WNDCLASS wc{};
    wc.lpfnWndProc = CALLBACK_PlainWindow;
    wc.lpszClassName = "PROFILEDROPTARGET";
    RegisterClass(&wc);
    for (const int accepted : {15, 7}) {
        SCOPED_TRACE(accepted);
        CWnd window;
        window.Attach(CreateWindowEx(0, "PROFILEDROPTARGET", "", WS_VISIBLE | WS_POPUP, 900, 500, 80, 80,
                                     nullptr, nullptr, nullptr, nullptr));
        ProfileTarget target(accepted);
        target.Register(&window);
        RunPendingMessages();

        HWND list = dialog->GetProfileList().GetSafeHwnd();
        RECT row{};
        SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
        const POINT press{10, (row.top + row.bottom) / 2};
        POINT over{20, 20};
        ClientToScreen(window.GetSafeHwnd(), &over);
        ScreenToClient(list, &over);
        SimulateMouse(list, WM_LBUTTONDOWN, press);
        SimulateMouse(list, WM_MOUSEMOVE, POINT{press.x, row.bottom + 30});
        SimulateMouse(list, WM_MOUSEMOVE, over);
        SimulateMouse(list, WM_LBUTTONUP, over);
        RunPendingMessages();

        EXPECT_EQ(target.kind, accepted == 15 ? 15 : 0);
        EXPECT_EQ(target.payload, accepted == 15 ? office : nullptr);
        EXPECT_EQ(ListedProfiles(dialog), std::vector<std::string>{"Office 37:30"});
        EXPECT_STREQ(office->GetTitle(), "Office");
        EXPECT_EQ(WorkHourProfileList->Count(), 1u);
        target.Unregister();
        window.DestroyWindow();
        RunPendingMessages();
    }
}
} // namespace
