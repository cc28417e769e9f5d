/*
 * Plays scripted steps through the template list dialog and its editor against a database table,
 * then checks the list, the message boxes and the stored rows. A test gives Run its steps, each
 * with the caption of the window it is for, and they are played while RunOpenProjectTemplateDialog
 * runs. SetUp stores two templates and puts an answerer in place of the message box, which records
 * each text and type. Steps mostly gather values into locals of the test, and the expectations
 * follow once the run has ended.
 */
#include "DialogScript.h"
#include "ListRowSteps.h"
#include "PlanDatabase.h"

#include "core/plan/ProjectTemplateID.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dialogs/EditProjectTemplateDialog.h"
#include "dialogs/OpenProjectTemplateDialog.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/dialogs/MessageBox.h"

#include <string>
#include <vector>

namespace
{
using list_rows::ClickRow;
using list_rows::Enabled;
using Step = DialogScript::Step;

constexpr int NewButton = 1008, EditButton = 1016, DeleteButton = 1009, OpenButton = 1231, CloseButton = 2;
constexpr int List = ProjectTemplateListBox::ControlId;
constexpr int Title = EditProjectTemplateDialog::TitleId, Site = EditProjectTemplateDialog::SiteId,
              Weeks = EditProjectTemplateDialog::WeeksId;
const char* const caption = "Template projects";
const char* const editor = "Edit template project";

// Gives the titles in the order the list shows them. If the control is not found or is of another
// class, box is null and the result is empty, so the test fails on a comparison and not on a null
// pointer.
std::vector<std::string> RowTitles(HWND dialog)
{
    auto* box = dynamic_cast<ProjectTemplateListBox*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, List)));
    std::vector<std::string> titles;
    for (int i = 0; box && i < box->GetRowCount(); ++i)
        titles.emplace_back(box->At(i)->title.Chars());
    return titles;
}

std::string Field(HWND dialog, int id)
{
    return DialogScript::Text(GetDlgItem(dialog, id));
}

// Fills the editor's fields and presses OK.
Step Edit(const std::string& title, const std::string& site, const std::string& weeks)
{
    // The three texts are copied into the step, because it is played after Edit has returned and
    // must not hold references to its arguments.
    return {editor, [=](HWND dialog) {
                SetDlgItemText(dialog, Title, title.c_str());
                SetDlgItemText(dialog, Site, site.c_str());
                SetDlgItemText(dialog, Weeks, weeks.c_str());
                DialogScript::Click(dialog, IDOK);
            }};
}

// Two project templates, "Bridge" (id 1) with a project row and "Tunnel" (id 2); the question
// boxes are answered by the test.
class ProjectTemplateListTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        Store("Bridge", "North", 2);
        Store("Tunnel", "", 3);
        // The answerer refers to this fixture, so it may stay installed only as long as the
        // fixture lives; the one it replaces is kept for TearDown.
        previous = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT type) {
            asked.push_back(text);
            types.push_back(type);
            // MB_YESNO is 4: the deletion question has the type 0x24, which contains that bit, and
            // gets the test's answer. A plain MB_OK box lacks the bit and gets IDOK.
            return type & MB_YESNO ? answer : IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxAnswerer(previous);
        PlanDatabaseTest::TearDown();
    }
    // Writes straight to the table without the dialog. The ids follow the order of the calls, so a
    // template stored by a test after SetUp gets id 3.
    static void Store(const char* title, const char* site, int weeks)
    {
        ProjectTemplateID record;
        record.title.AssignChars(title);
        record.site.AssignChars(site);
        record.weeks = weeks;
        EXPECT_EQ(InsertProjectTemplateID(record), 0);
    }
    void Run(std::vector<Step> steps)
    {
        // The script must exist before the dialog starts, since the call below returns only when
        // the dialog has ended. The last step therefore has to end it, by Close or by opening a
        // template.
        DialogScript script(std::move(steps));
        RunOpenProjectTemplateDialog(
            [this](const ProjectTemplateID& record) { opened.push_back(record.id); });
        // Steps left over mean that the dialog ended too early or that an expected window never
        // came up.
        EXPECT_TRUE(script.Finished());
    }
    static std::vector<std::string> Headers()
    {
        // Joins each row into one text, such as "1|Bridge|North|2". An empty site leaves two bars
        // side by side, as in "2|Tunnel||3"; a NULL column would make the whole text NULL.
        return TextRows(
            "SELECT id || '|' || title || '|' || site || '|' || weeks FROM TemplatePlan ORDER BY id");
    }

    MessageBoxAnswerer previous;
    // The reply to yes/no questions; a test that wants No sets it before Run.
    int answer = IDYES;
    std::vector<std::string> asked;
    std::vector<UINT> types;
    std::vector<int> opened;
};

// New runs the editor on an empty header of one week, whose OK stays off until a field changes and
// which takes a title of 1 to 254 characters and 1 to 520 weeks; Edit writes the edited copy;
// Delete asks with the title and removes the row.
TEST_F(ProjectTemplateListTest, NewEditAndDeleteRoundTripTheTable)
{
    const std::string longTitle(254, 't');
    std::vector<std::string> offered, afterNew, afterEdit, afterDelete;
    // These start out as the opposite of what is expected, and the selection bounds below start
    // out unequal, so a step that was not played cannot pass for a good result.
    bool okAtStart = true, okAfterChange = false, titleFocused = false;
    DWORD selectionStart = 1, selectionEnd = 2;
    // New is pressed once, and the editor steps up to the title of 254 characters with 520 weeks
    // all act on that one editor: each refused OK leaves it open for the next try.
    Run({{caption, [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
         {editor,
          [&](HWND dialog) {
              offered = {Field(dialog, Title), Field(dialog, Site), Field(dialog, Weeks)};
              okAtStart = Enabled(dialog, IDOK);
              // Only the site is changed, so OK comes on while the title is still empty, and
              // pressing it brings the first message about the text's size.
              SetDlgItemText(dialog, Site, "Harbour");
              okAfterChange = Enabled(dialog, IDOK);
              DialogScript::Click(dialog, IDOK);
          }},
         Edit(std::string(255, 't'), "Harbour", "4"),
         {editor,
          [&](HWND dialog) {
              const HWND title = GetDlgItem(dialog, Title);
              titleFocused = GetFocus() == title;
              SendMessage(title, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                          reinterpret_cast<LPARAM>(&selectionEnd));
          }},
         Edit(longTitle, "Harbour", "0"),
         Edit(longTitle, "Harbour", "521"),
         Edit(longTitle, "Harbour", ""),
         Edit(longTitle, "", "520"),
         {caption,
          [&](HWND dialog) {
              afterNew = RowTitles(dialog);
              // Rows count from 0, so this selects "Tunnel".
              ClickRow(dialog, List, 1);
          }},
         {caption, [](HWND dialog) { DialogScript::Click(dialog, EditButton); }},
         Edit("Tunnel east", "East", "6"),
         {caption,
          [&](HWND dialog) {
              afterEdit = RowTitles(dialog);
              ClickRow(dialog, List, 0);
          }},
         {caption, [](HWND dialog) { DialogScript::Click(dialog, DeleteButton); }},
         {caption, [&](HWND dialog) {
              afterDelete = RowTitles(dialog);
              DialogScript::Click(dialog, CloseButton);
          }}});
    EXPECT_EQ(offered, (std::vector<std::string>{"", "", "1"}));
    EXPECT_FALSE(okAtStart);
    EXPECT_TRUE(okAfterChange);
    // The too long title keeps the focus, its text not selected.
    EXPECT_TRUE(titleFocused);
    // EM_GETSEL gives the same start and end when nothing is selected.
    EXPECT_EQ(selectionStart, selectionEnd);
    const std::string bounds = "Size of text should be between 1 and 254 characters";
    const std::string weeks = "Please enter an integer between 1 and 520.";
    // In order: the empty title, the title of 255 characters, 0 weeks, 521 weeks, the empty weeks
    // field, and the question before the deletion.
    EXPECT_EQ(asked, (std::vector<std::string>{bounds, bounds, weeks, weeks, "Please enter an integer.",
                                               "Is Bridge to be deleted"}));
    EXPECT_EQ(types.back(), static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(afterNew, (std::vector<std::string>{"Bridge", "Tunnel", longTitle}));
    EXPECT_EQ(afterEdit, (std::vector<std::string>{"Bridge", "Tunnel east", longTitle}));
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"Tunnel east", longTitle}));
    // The edited row keeps its id 2 and the new one has id 3. It was stored with the longest title
    // and the most weeks allowed.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"2|Tunnel east|East|6", "3|" + longTitle + "||520"}));
    EXPECT_TRUE(opened.empty());
}

// Cancelling the editor after New or Edit and No to the question change nothing. The question
// holds the whole title, however long.
TEST_F(ProjectTemplateListTest, CancelAndNoKeepEverything)
{
    const std::string longTitle(200, 'b');
    Store(longTitle.c_str(), "", 1);
    // Taken after the third template is stored and before the dialog runs, so it is the state that
    // has to survive.
    const std::vector<std::string> headers = Headers();
    answer = IDNO;
    std::vector<std::string> rows;
    Run({{caption, [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
         {editor,
          [](HWND dialog) {
              SetDlgItemText(dialog, Title, "Never");
              DialogScript::Click(dialog, IDCANCEL);
          }},
         {caption, [](HWND dialog) { ClickRow(dialog, List, 2); }},
         {caption, [](HWND dialog) { DialogScript::Click(dialog, EditButton); }},
         {editor,
          [](HWND dialog) {
              SetDlgItemText(dialog, Title, "Never");
              DialogScript::Click(dialog, IDCANCEL);
          }},
         {caption, [](HWND dialog) { DialogScript::Click(dialog, DeleteButton); }},
         {caption, [&](HWND dialog) {
              rows = RowTitles(dialog);
              DialogScript::Click(dialog, CloseButton);
          }}});
    // A single entry shows that neither Cancel brought up a box. It also shows that the third row
    // was still selected after the editor was cancelled.
    EXPECT_EQ(asked, std::vector<std::string>{"Is " + longTitle + " to be deleted"});
    EXPECT_EQ(rows, (std::vector<std::string>{"Bridge", "Tunnel", longTitle}));
    EXPECT_EQ(Headers(), headers);
}

// Open and Enter hand the selected template to its window and end the dialog; with no row
// selected neither does anything.
TEST_F(ProjectTemplateListTest, OpenHandsTheSelectedTemplateToItsWindow)
{
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter);
        // Both passes share one fixture, so the ids of the first must not count in the second.
        opened.clear();
        const auto open = [enter](HWND dialog) {
            if (enter) return DialogScript::Key(GetDlgItem(dialog, List), VK_RETURN);
            DialogScript::Click(dialog, OpenButton);
        };
        // The first attempt has no row selected. If it opened something, the dialog would end
        // there and the script would be left unfinished. The last attempt ends the dialog, so no
        // Close is needed.
        Run({{caption, open}, {caption, [](HWND dialog) { ClickRow(dialog, List, 1); }}, {caption, open}});
        // One entry, the id of "Tunnel" in row 1.
        EXPECT_EQ(opened, std::vector<int>{2});
    }
}

// A write the table refuses is reported, and the list and the table stay as they were: a refused
// header deletion keeps the template's content too.
TEST_F(ProjectTemplateListTest, ARefusedWriteIsReportedAndChangesNothing)
{
    // Content belonging to template 1, "Bridge", in two further tables, so that a deletion has
    // more to remove than the header.
    RunSql("CREATE TABLE TemplateProject (id INTEGER, title VARCHAR(254))");
    RunSql("INSERT INTO TemplateProject (id, title) VALUES (1, 'Bridge')");
    RunSql("CREATE TABLE TemplateProjectActivity (id INTEGER, project INTEGER)");
    RunSql("INSERT INTO TemplateProjectActivity (id, project) VALUES (7, 1)");
    const std::vector<std::string> headers = Headers();
    // The triggers come after all the rows are stored, as they would refuse those inserts too.
    // They guard only TemplatePlan: the content tables still accept deletions, and ABORT takes
    // back only the refused statement, not earlier ones.
    for (const char* write : {"INSERT", "UPDATE", "DELETE"})
        RunSql(std::string("CREATE TRIGGER No") + write + " BEFORE " + write +
               " ON TemplatePlan BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    std::vector<std::string> rows;
    Run({{caption, [](HWND dialog) { DialogScript::Click(dialog, NewButton); }},
         Edit("Viaduct", "", "2"),
         {caption, [](HWND dialog) { ClickRow(dialog, List, 0); }},
         {caption, [](HWND dialog) { DialogScript::Click(dialog, EditButton); }},
         Edit("Renamed", "", "2"),
         {caption, [](HWND dialog) { DialogScript::Click(dialog, DeleteButton); }},
         {caption, [&](HWND dialog) {
              rows = RowTitles(dialog);
              DialogScript::Click(dialog, CloseButton);
          }}});
    // The answer is still IDYES, so the deletion is really tried after the question and then
    // reported as refused.
    EXPECT_EQ(asked, (std::vector<std::string>{"The template could not be saved.",
                                               "The template could not be saved.", "Is Bridge to be deleted",
                                               "The template could not be deleted."}));
    EXPECT_EQ(rows, (std::vector<std::string>{"Bridge", "Tunnel"}));
    EXPECT_EQ(Headers(), headers);
    EXPECT_EQ(TextRows("SELECT title FROM TemplateProject"), std::vector<std::string>{"Bridge"});
    EXPECT_EQ(TextRows("SELECT id || '|' || project FROM TemplateProjectActivity"),
              std::vector<std::string>{"7|1"});
}
} // namespace
