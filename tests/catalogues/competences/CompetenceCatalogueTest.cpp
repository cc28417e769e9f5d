/*
 * Drives the competence catalogue window through its own buttons, fields and list, and checks the
 * outcome in three places: the window's rows, the in-memory QualificationList and the
 * Qualification table. The fixture opens the window through a small server, sends it clicks and
 * keys, and runs pending messages so that the state read next is settled. Where a test needs
 * stored competences, it makes them before opening the window. The window is closed before the
 * lists are cleared, because its rows point at the competences held there.
 */
#include "DialogScript.h"
#include "HelpRecorder.h"
#include "PlanDatabase.h"

#include "app/CatalogueEvents.h"
#include "app/FloatingDialogServerBase.h"
#include "catalogues/CatalogueWindows.h"
#include "catalogues/competences/DialogCompetenceCataloque.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/events/EventBus.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/TaskTypeStore.h"
#include "platform/broker/StatementFault.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using D = DialogCompetenceCataloque;

// The document's holder of the window, as the document makes it.
class CompetenceServer : public FloatingDialogServerBase
{
public:
    int CreateDialog(const FloatingDialogRequest& request) override
    {
        // The request goes on to the window unchanged, so the placing tested below is done by the
        // window and its factory, not by this holder.
        return CreateCompetenceCataloque(*this, request);
    }
};

// The request is an array read by position: the anchor's four edges come first, then the side,
// then the gap. A default request, as Open uses when given none, names no side and so asks for no
// placing.
FloatingDialogRequest Beside(RECT anchor, int side, int gap)
{
    FloatingDialogRequest request;
    request.values[0] = static_cast<int>(anchor.left);
    request.values[1] = static_cast<int>(anchor.top);
    request.values[2] = static_cast<int>(anchor.right);
    request.values[3] = static_cast<int>(anchor.bottom);
    request.values[4] = side;
    request.values[5] = gap;
    return request;
}

class CompetenceCatalogueTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to set up the database first, since LoadCatalogues reads from it.
        PlanDatabaseTest::SetUp();
        LoadCatalogues();
    }
    void TearDown() override
    {
        // The window goes before the database it works on, and its pending messages run while the
        // fixture is still whole. Tests that have already closed the window also come through
        // here, so Close has to accept having nothing open.
        server.Close();
        RunPendingMessages();
        PlanDatabaseTest::TearDown();
    }

    // A stored competence of the catalogue.
    Qualification* Stored(const char* text, const char* abbreviation)
    {
        // The sequence follows that of the last entry in the list, which is the highest as long as
        // the list runs in sequence order. An empty list leaves 0, so the first competence gets 1
        // and the next gets 2.
        int last = 0;
        for (const auto& entry : *QualificationList)
            last = entry.second->GetSequence();
        auto* competence = new Qualification(0, last + 1, text, abbreviation);
        // The insert has to come before the list entry, because it gives the competence its id and
        // the list's key is made from sequence and id. With the steps swapped the key would still
        // hold id 0.
        EXPECT_EQ(InsertQualification(*competence), 0);
        QualificationList->Insert(Row<Qualification>(competence->GetSequence(), competence->GetId()),
                                  competence);
        return competence;
    }
    D* Open(const FloatingDialogRequest& request = {})
    {
        // Activate serves both a closed and an open window: the first makes one, the second passes
        // the request to the window already there. The result is null if no catalogue window came
        // of it.
        server.Activate(request);
        RunPendingMessages();
        return Window();
    }
    // Gives null when nothing is open. Item, Text, Click and the other helpers use the result
    // unchecked, so they need an open window.
    D* Window() { return dynamic_cast<D*>(server.GetDialog()); }
    HWND Item(int id) { return GetDlgItem(Window()->GetSafeHwnd(), id); }
    bool Enabled(int id) { return IsWindowEnabled(Item(id)) != FALSE; }
    std::string Text(int id) { return DialogScript::Text(Item(id)); }
    void Click(int id)
    {
        // The window is looked up before the click and not touched afterwards, which lets the same
        // helper press IDCANCEL and close it.
        DialogScript::Click(Window()->GetSafeHwnd(), id);
        RunPendingMessages();
    }
    // Typed over the field's text, key by key, as a person's keys reach the edit.
    void Type(int id, const std::string& text)
    {
        // The field is emptied in one message and the new text then arrives as key presses. An
        // empty text therefore sends no key and leaves the field blank.
        SendMessage(Item(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        QWidget* widget = WindowTable::Instance().Find(Item(id))->widget;
        // The string is decoded from UTF-8 first, so a letter such as "Æ", two bytes long, arrives
        // as one key press and not as two broken ones.
        for (const QChar c : QString::fromStdString(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
        }
        RunPendingMessages();
    }
    void ClickRow(int row)
    {
        RECT r{};
        // The rectangle comes back in the list's client coordinates, which ClickAt takes as they
        // are. The click lands 5 pixels in and halfway down: a row from 16 to 32 is hit at y 24.
        SendMessage(Item(D::ListId), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        DialogScript::ClickAt(Item(D::ListId), POINT{r.left + 5, (r.top + r.bottom) / 2});
        RunPendingMessages();
    }
    void Enter(const std::string& text, const std::string& abbreviation)
    {
        Type(D::TextId, text);
        Type(D::AbbreviationId, abbreviation);
    }
    // The list's rows as "text|abbreviation".
    std::vector<std::string> ListRows()
    {
        std::vector<std::string> rows;
        // Rows are read in the order shown, so comparing them also checks where a new competence
        // was placed.
        CompetenceListBox& list = Window()->GetList();
        for (int row = 0; row < list.GetRowCount(); ++row)
            rows.push_back(std::string(list.At(row)->GetText()) + "|" + list.At(row)->GetInitials());
        return rows;
    }
    static std::vector<std::string> TableRows()
    {
        // Columns are joined in SQL so that a row compares as one string, such as "1|1|Welder|WE".
        // The order is by id, while CatalogueRows follows the list's own order; the two compare
        // equal only while ids and sequences rise together.
        return TextRows("SELECT id || '|' || sequence || '|' || tekst || '|' || initials FROM Qualification "
                        "ORDER BY id");
    }
    static std::vector<std::string> CatalogueRows()
    {
        std::vector<std::string> rows;
        for (const auto& entry : *QualificationList) {
            const Qualification& q = *entry.second;
            rows.push_back(std::to_string(q.GetId()) + "|" + std::to_string(q.GetSequence()) + "|" +
                           q.GetText() + "|" + q.GetInitials());
        }
        return rows;
    }
    static RECT WindowRect(HWND window)
    {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    CompetenceServer server;
};

using Rows = std::vector<std::string>;

// Follows one window through the life of a competence. The steps build on each other: ids, row
// numbers and field texts expected later depend on what was stored or deleted before.
TEST_F(CompetenceCatalogueTest, NewSubmitResetAndDeleteRoundTripTheTable)
{
    Stored("Welder", "WE");
    D* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsExpanded());
    EXPECT_EQ(ListRows(), (Rows{"Welder|WE"}));
    EXPECT_FALSE(Enabled(D::EditId));
    EXPECT_FALSE(Enabled(D::DeleteId));

    // A new one opens the editor with empty fields; typing enables Submit; it goes to the end.
    Click(D::NewId);
    EXPECT_TRUE(window->IsExpanded());
    EXPECT_TRUE(Enabled(D::TextId));
    EXPECT_EQ(Text(D::TextId), "");
    EXPECT_FALSE(Enabled(D::SubmitId));
    Enter("Crane driver", "CD");
    EXPECT_TRUE(Enabled(D::SubmitId));
    EXPECT_TRUE(Enabled(D::ResetId));
    Click(D::SubmitId);
    EXPECT_EQ(TableRows(), (Rows{"1|1|Welder|WE", "2|2|Crane driver|CD"}));
    EXPECT_EQ(CatalogueRows(), TableRows());
    EXPECT_EQ(ListRows(), (Rows{"Welder|WE", "Crane driver|CD"}));
    // The new competence is both the selected row and the one in the editor, so a further edit
    // would apply to it.
    EXPECT_EQ(window->GetList().GetSelected(), window->GetCurrent());
    EXPECT_FALSE(Enabled(D::SubmitId));

    // Reset takes the stored values back into the fields; Submit of an edit updates the row.
    ClickRow(0);
    EXPECT_EQ(Text(D::TextId), "Welder");
    EXPECT_FALSE(Enabled(D::SubmitId)) << "showing a selection is not typing";
    Type(D::TextId, "Pipe welder");
    Click(D::ResetId);
    EXPECT_EQ(Text(D::TextId), "Welder");
    EXPECT_FALSE(Enabled(D::SubmitId));
    // Reset works on the fields alone; the table still has the values from before the typing.
    EXPECT_EQ(TableRows(), (Rows{"1|1|Welder|WE", "2|2|Crane driver|CD"}));
    Enter("Pipe welder", "PW");
    Click(D::SubmitId);
    EXPECT_EQ(TableRows(), (Rows{"1|1|Pipe welder|PW", "2|2|Crane driver|CD"}));

    // An unsubmitted edit is dropped when the selection changes.
    Type(D::TextId, "Never stored");
    // Going to the other row drops the typed text, and coming back loads the stored values again.
    // Clicking row 0 alone would not show this, as it is already selected.
    ClickRow(1);
    ClickRow(0);
    EXPECT_EQ(Text(D::TextId), "Pipe welder");

    // Delete takes the row out for good; the row before, or the first, is selected.
    Click(D::DeleteId);
    EXPECT_EQ(TableRows(), (Rows{"2|2|Crane driver|CD"}));
    EXPECT_EQ(CatalogueRows(), TableRows());
    EXPECT_EQ(ListRows(), (Rows{"Crane driver|CD"}));
    // Row 0 was deleted and had no row before it, so the selection falls to the new first row and
    // the fields follow.
    EXPECT_EQ(Text(D::TextId), "Crane driver");

    // A new one closed unsubmitted is never stored.
    Click(D::NewId);
    Enter("Rigger", "RI");
    Click(IDCANCEL);
    EXPECT_EQ(server.IsOpen(), 0);
    EXPECT_EQ(TableRows(), (Rows{"2|2|Crane driver|CD"}));

    // What was stored is what the catalogue reads back.
    ClearCatalogueLists();
    LoadCatalogues();
    EXPECT_EQ(CatalogueRows(), (Rows{"2|2|Crane driver|CD"}));

    // Deleting the last leaves empty, disabled fields.
    Open();
    // A freshly opened window has no selection, and Edit and Delete are disabled until a row is
    // clicked.
    ClickRow(0);
    Click(D::EditId);
    Click(D::DeleteId);
    EXPECT_TRUE(ListRows().empty());
    EXPECT_TRUE(TableRows().empty());
    EXPECT_EQ(Window()->GetCurrent(), nullptr);
    for (int id : {D::TextId, D::AbbreviationId, D::SubmitId, D::ResetId, D::EditId, D::DeleteId})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Text(D::TextId), "");
    // The messages are not cleared anywhere in this test, so this covers every step above.
    EXPECT_TRUE(messages.empty());
}

TEST_F(CompetenceCatalogueTest, TextAndAbbreviationTakeOneToFiftyCharacters)
{
    const std::string fifty(50, 'x');
    const std::string lengthMessage = "Size of text should be between 1 and 50 characters";
    struct Case {
        std::string text;
        std::string abbreviation;
        bool stored;
        int focus; // the field the message sends the user back to
    };
    // The lengths lie on both sides of the limits: 0 and 51 are refused, 1 and 50 are stored. The
    // last case checks that letters outside ASCII come back from the table as they were typed.
    const Case cases[] = {
        {"", "WE", false, D::TextId},
        {fifty + "y", "WE", false, D::TextId},
        {"Welder", "", false, D::AbbreviationId},
        {"Welder", fifty + "y", false, D::AbbreviationId},
        {"", "", false, D::AbbreviationId}, // the abbreviation is checked first
        {fifty, fifty, true, 0},
        {"Æble", "Ø", true, 0},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.abbreviation);
        messages.clear();
        // Emptying the table lets a stored case count exactly one row and a refused case none. The
        // window and the in-memory list carry on from case to case, so New also has to work while
        // a refused edit is still in the fields.
        RunSql("DELETE FROM Qualification");
        Click(D::NewId);
        Enter(c.text, c.abbreviation);
        Click(D::SubmitId);
        if (c.stored) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(TableRows().size(), 1u);
            EXPECT_TRUE(Window()->IsValid());
            EXPECT_EQ(TextRows("SELECT tekst FROM Qualification"), (Rows{c.text}));
        } else {
            EXPECT_EQ(messages, (Rows{lengthMessage}));
            EXPECT_TRUE(TableRows().empty());
            EXPECT_FALSE(Window()->IsValid());
            // With the text empty and "WE" given, the abbreviation passes and the focus goes to
            // the text. With both empty it goes to the abbreviation.
            EXPECT_EQ(GetFocus(), Item(c.focus));
            EXPECT_TRUE(Enabled(D::SubmitId)) << "the edit stays for the user to mend";
        }
    }
}

TEST_F(CompetenceCatalogueTest, ACompetenceInUseIsNotDeleted)
{
    struct Case {
        const char* use;
        std::function<void(Qualification*)> make;
    };
    // These live outside the loop, so the owner of a requirement still exists when the deletion is
    // tried, after the lambda that made it has returned.
    std::vector<std::unique_ptr<Person>> people;
    std::vector<std::unique_ptr<TaskType>> teams;
    const Case cases[] = {
        {"held by an employee",
         [&](Qualification* q) {
             people.push_back(std::make_unique<Person>(0, "Bo", "BO", 0));
             // A new Person already has a requirement to fill in, whereas the work team below is
             // given one of its own.
             people.back()->GetRequirements().front()->GetAccepted() = {q};
             // A failed ASSERT leaves only this lambda, and the loop body goes on with the case.
             ASSERT_EQ(InsertPerson(*people.back()), 0);
         }},
        {"required by a work team",
         [&](Qualification* q) {
             teams.push_back(std::make_unique<TaskType>(0, "Welders", "W", 0));
             auto requirement = std::make_unique<ResourceRequirement>(0, "Welder");
             requirement->GetAccepted().push_back(q);
             teams.back()->GetRequirements().push_back(std::move(requirement));
             ASSERT_EQ(InsertTaskType(*teams.back()), 0);
         }},
        {"held in memory", [](Qualification* q) { q->AddReference(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        Qualification* welder = Stored("Welder", "WE");
        c.make(welder);
        const Rows table = TableRows();
        messages.clear();
        Open();
        ClickRow(0);
        Click(D::DeleteId);
        EXPECT_EQ(messages, (Rows{"Welder is in use."}));
        EXPECT_EQ(TableRows(), table);
        EXPECT_EQ(CatalogueRows(), table);
        EXPECT_EQ(Window()->GetList().GetSelected(), welder);
        // The order matters: the window lets go of its rows, the link tables lose their references
        // to the competence, and then the list and the competence's own table are emptied for the
        // next case.
        server.Close();
        RunPendingMessages();
        RunSql("DELETE FROM ResourceQualification");
        RunSql("DELETE FROM AcceptedQualification");
        ClearCatalogueLists();
        RunSql("DELETE FROM Qualification");
    }
}

// A write the table refuses is told, and the list, the catalogue and the competence stay as the
// table is.
TEST_F(CompetenceCatalogueTest, AFailedWriteIsToldAndUndone)
{
    struct Case {
        const char* write;
        std::function<void()> act;
        const char* message;
    };
    // The actions look up the open window when they run and keep no pointer to it. That lets the
    // same action run twice, on two different windows.
    const Case cases[] = {
        {"a new one",
         [this] {
             Click(D::NewId);
             Enter("Rigger", "RI");
             Click(D::SubmitId);
         },
         "The competence could not be stored."},
        {"an edit",
         [this] {
             ClickRow(0);
             Click(D::EditId);
             Enter("Pipe welder", "PW");
             Click(D::SubmitId);
         },
         "The competence could not be stored."},
        {"a deletion",
         [this] {
             ClickRow(0);
             Click(D::DeleteId);
         },
         "The competence could not be deleted."},
    };
    Stored("Welder", "WE");
    const Rows table = TableRows();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // The write's own statement fails: the last one it runs.
        ArmStatementFault(0);
        // This first pass is a trial that counts the statements. If a write takes three, the
        // second pass fails the third, after two have gone through, and so shows that those two
        // are undone.
        c.act();
        const unsigned statements = CountedStatements();
        DisarmStatementFault();
        ASSERT_GT(statements, 0u);
        // Back to the state before, then once more with its last statement failing.
        server.Close();
        RunPendingMessages();
        ClearCatalogueLists();
        // The rows are later compared with those taken before the loop, id included, so the
        // emptied table has to number the next competence 1 again.
        RunSql("DELETE FROM Qualification");
        Stored("Welder", "WE");
        Open();
        messages.clear();
        ArmStatementFault(statements);
        c.act();
        DisarmStatementFault();
        EXPECT_EQ(messages, (Rows{c.message}));
        EXPECT_EQ(TableRows(), table);
        EXPECT_EQ(CatalogueRows(), table);
        EXPECT_EQ(ListRows(), (Rows{"Welder|WE"}));
        // A deletion has no edit to keep, so Submit is not checked for it.
        EXPECT_TRUE(Enabled(D::SubmitId) || std::string(c.write) == "a deletion")
            << "the edit stays for another try";
    }
}

TEST_F(CompetenceCatalogueTest, TheWindowOpensCollapsedBesideItsAnchor)
{
    const RECT anchor{700, 150, 1000, 450};
    struct Case {
        int side;
        int gap;
    };
    // Side 1 is left of the anchor and side 2 right of it. Left with gap 20 puts the window's
    // right edge at 700 - 20 = 680; right with gap 10 puts its left edge at 1000 + 10 = 1010.
    for (const Case& c : {Case{1, 20}, Case{1, 10}, Case{2, 10}}) {
        SCOPED_TRACE("side " + std::to_string(c.side) + " gap " + std::to_string(c.gap));
        D* window = Open(Beside(anchor, c.side, c.gap));
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->IsExpanded());
        const RECT placed = WindowRect(window->GetSafeHwnd());
        if (c.side == 1)
            EXPECT_EQ(placed.right, anchor.left - c.gap);
        else
            EXPECT_EQ(placed.left, anchor.right + c.gap);
        EXPECT_EQ(placed.top, anchor.top);
        // Closing here makes the next case create a new window instead of moving this one.
        server.Close();
        RunPendingMessages();
    }

    // An open window: a request without a side changes nothing; one with a side collapses it
    // and moves it.
    D* window = Open();
    const RECT collapsed = WindowRect(window->GetSafeHwnd());
    PublishEvent(new ExpandCompetenceCataloqueEvent);
    // The state is checked without running pending messages, so the event has to be handled before
    // PublishEvent returns.
    EXPECT_TRUE(window->IsExpanded());
    const RECT expanded = WindowRect(window->GetSafeHwnd());
    EXPECT_GT(expanded.right - expanded.left, collapsed.right - collapsed.left);
    EXPECT_EQ(expanded.bottom - expanded.top, collapsed.bottom - collapsed.top);
    // The same pointer shows that a second request makes no second window.
    EXPECT_EQ(Open(), window);
    EXPECT_TRUE(window->IsExpanded());
    EXPECT_EQ(WindowRect(window->GetSafeHwnd()).left, expanded.left);
    Open(Beside(anchor, 1, 20));
    EXPECT_FALSE(window->IsExpanded());
    const RECT moved = WindowRect(window->GetSafeHwnd());
    EXPECT_EQ(moved.right, anchor.left - 20);
    EXPECT_EQ(moved.right - moved.left, collapsed.right - collapsed.left);
}

TEST_F(CompetenceCatalogueTest, CollapsingMovesCloseAndHelpAndHelpFollowsTheForm)
{
    // Takes the help requests in place of a help viewer and has to exist before Help is first
    // pressed.
    HelpRecorder app;
    D* window = Open();
    const RECT closeCollapsed = WindowRect(Item(IDCANCEL));
    const RECT separatorCollapsed = WindowRect(Item(D::HorizontalSeparatorId));
    const RECT list = WindowRect(Item(D::ListId));
    EXPECT_LE(closeCollapsed.right, WindowRect(window->GetSafeHwnd()).right) << "Close stays inside";
    EXPECT_FALSE(Enabled(D::CollapseId));
    Click(D::HelpId);
    Click(D::NewId);
    // The distance Close moves when the window expands. The separator's right edge has to move by
    // the same amount: if Close goes from 200 to 420, both shift by 220.
    const int d = static_cast<int>(WindowRect(Item(IDCANCEL)).left - closeCollapsed.left);
    EXPECT_GT(d, 0);
    EXPECT_EQ(WindowRect(Item(D::HorizontalSeparatorId)).right - separatorCollapsed.right, d);
    EXPECT_EQ(WindowRect(Item(D::ListId)).left, list.left) << "the list stays";
    EXPECT_TRUE(Enabled(D::CollapseId));
    Click(D::HelpId);
    Click(D::CollapseId);
    EXPECT_EQ(WindowRect(Item(IDCANCEL)).left, closeCollapsed.left);
    EXPECT_FALSE(Enabled(D::TextId));
    // The first request was made collapsed and the second expanded, so the topic follows the form
    // the window has when Help is pressed.
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{93, 8}, {94, 8}}));
}
} // namespace
