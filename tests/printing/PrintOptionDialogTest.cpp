/*
 * Runs the print option dialog with scripted steps and compares the stored print options before
 * and after. Store and Settings write and read all eleven options as one vector in the same order,
 * so a test can state a whole state in one line. Run sets up the script, starts the dialog and
 * returns its answer: 1 after "Print", 0 after Cancel. Message boxes are answered by the fixture,
 * which collects their texts. The options are shared by the tests, so each test stores its own
 * start values and TearDown puts fixed ones back.
 */
#include "DialogScript.h"
#include "TempFolder.h"

#include "app/settings/PrintOptions.h"
#include "platform/win/controls/ButtonControl.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "printing/PrintOptionDialog.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace
{
using D = PrintOptionDialog;
constexpr const char* caption = "Print options";

// The eleven settings in the order the dialog stores them.
std::vector<int> Settings()
{
    // The order must match Store index by index. Rows come before columns, and the graphical
    // project landscape setting (index 4) stands between the project and the resource values, the
    // other three at 8 to 10.
    const PrintOptions& o = GetPrintOptions();
    return {o.GetPrintKind(),   o.GetProjectRows(),  o.GetProjectCols(),  o.GetProjectToolTips(),
            o.GetPgLandscape(), o.GetResourceRows(), o.GetResourceCols(), o.GetResourceToolTips(),
            o.GetRgLandscape(), o.GetPnLandscape(),  o.GetRnLandscape()};
}

void Store(const std::vector<int>& v)
{
    // Expects eleven values, as the indexes are not checked.
    PrintOptions& o = GetPrintOptions();
    o.SetPrintKind(v[0]);
    o.SetProjectRows(v[1]);
    o.SetProjectCols(v[2]);
    o.SetProjectToolTips(v[3]);
    o.SetPgLandscape(v[4]);
    o.SetResourceRows(v[5]);
    o.SetResourceCols(v[6]);
    o.SetResourceToolTips(v[7]);
    o.SetRgLandscape(v[8]);
    o.SetPnLandscape(v[9]);
    o.SetRnLandscape(v[10]);
}

bool Checked(HWND dialog, int id)
{
    // A button in the indeterminate state counts as not checked too.
    return SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

class PrintOptionDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Answers every message box with OK at once, so that a refused entry does not hold up the
        // script, and keeps the text for the test.
        previous_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        Store({0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0});
        SetMessageBoxAnswerer(previous_);
    }
    // Runs the dialog with the steps; answers what RunPrintOptionDialog answered.
    static int Run(std::vector<DialogScript::Step> steps)
    {
        // The script has to be in place before the dialog starts, because the call below returns
        // only when the dialog has ended.
        DialogScript script(std::move(steps));
        const int answer = RunPrintOptionDialog();
        // Steps left over mean that the dialog closed earlier than the test expected.
        EXPECT_TRUE(script.Finished());
        return answer;
    }
    // Ties the action to the dialog's caption, which the script step carries along with it.
    static DialogScript::Step Do(std::function<void(HWND)> action) { return {caption, std::move(action)}; }

    ScopedUserFolders folders;
    std::vector<std::string> messages;

private:
    MessageBoxAnswerer previous_;
};

// The stored choice shows as it is; every control changed and "Print" stores all eleven values,
// widths and heights as entered.
TEST_F(PrintOptionDialogTest, ShowsTheSettingsAndPrintStoresEveryControl)
{
    // Kind 3 is the numeric resource printout; the project part has 2 rows, 4 columns and tooltips
    // on. Only the first and last of the three landscape values after the resource tooltips are
    // set.
    Store({3, 2, 4, 1, 0, 1, 1, 0, 1, 0, 1});
    EXPECT_EQ(Run({Do([](HWND dialog) {
                       EXPECT_TRUE(Checked(dialog, D::ResourcesNumericId));
                       for (int id : {D::ProjectGraphicalId, D::ProjectNumericId, D::ResourcesGraphicalId})
                           EXPECT_FALSE(Checked(dialog, id)) << id;
                       EXPECT_EQ(DialogScript::Text(GetDlgItem(dialog, D::ProjectColsId)), "4");
                       EXPECT_EQ(DialogScript::Text(GetDlgItem(dialog, D::ProjectRowsId)), "2");
                       EXPECT_TRUE(Checked(dialog, D::ProjectToolTipsId));
                       EXPECT_TRUE(Checked(dialog, D::RgLandscapeId));
                       EXPECT_FALSE(Checked(dialog, D::PgLandscapeId));
                       DialogScript::Click(dialog, D::ResourcesGraphicalId);
                       // 50 is the largest count the dialog accepts, so this also covers the upper
                       // limit.
                       SetDlgItemText(dialog, D::ProjectColsId, "50");
                       SetDlgItemText(dialog, D::ProjectRowsId, "5");
                       SetDlgItemText(dialog, D::ResourceColsId, "6");
                       SetDlgItemText(dialog, D::ResourceRowsId, "7");
                       // Each click flips its box, so every one of the six must end up opposite to
                       // its stored value.
                       for (int id : {D::ProjectToolTipsId, D::PgLandscapeId, D::PnLandscapeId,
                                      D::ResourceToolTipsId, D::RgLandscapeId, D::RnLandscapeId})
                           DialogScript::Click(dialog, id);
                   }),
                   Do([](HWND dialog) { DialogScript::Click(dialog, IDOK); })}),
              1);
    // Kind 3 became 2, the project grid 5 rows by 50 columns and the resource grid 7 by 6. The
    // flipped boxes give tooltips 1 to 0 and 0 to 1, and landscape 0 to 1, 1 to 0, 0 to 1 and 1 to
    // 0.
    EXPECT_EQ(Settings(), (std::vector<int>{2, 5, 50, 0, 1, 7, 6, 1, 0, 1, 0}));
}

// A stored kind outside the four checks no button and "Print" stores -1; a stored check value the
// box cannot show leaves it unchecked.
TEST_F(PrintOptionDialogTest, AKindOutsideTheFourChecksNoButtonAndIsStoredAsMinusOne)
{
    Store({7, 1, 1, 5, 0, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(Run({Do([](HWND dialog) {
                  for (int id : {D::ProjectGraphicalId, D::ProjectNumericId, D::ResourcesGraphicalId,
                                 D::ResourcesNumericId})
                      EXPECT_FALSE(Checked(dialog, id)) << id;
                  EXPECT_FALSE(Checked(dialog, D::ProjectToolTipsId));
                  DialogScript::Click(dialog, IDOK);
              })}),
              1);
    EXPECT_EQ(Settings()[0], -1);
}

// Cancel after every change, or a sheet count across or down that is not a whole number from 1 to
// 50, leaves all eleven settings as they were; the refused count keeps the dialog open.
TEST_F(PrintOptionDialogTest, CancelAndARefusedPageCountChangeNoSetting)
{
    const std::vector<int> stored{1, 2, 2, 0, 0, 3, 3, 0, 0, 0, 0};
    const char* const outside = "Please enter an integer between 1 and 50.";
    struct Case {
        int field;
        // The text typed into the field, be it a column or a row count.
        const char* width;
        const char* message; // none: the case cancels
    };
    // 0 and 51 lie just outside the range. "9" would be accepted, so in that case Cancel alone has
    // to keep it from being stored.
    const std::vector<Case> cases{
        {D::ResourceColsId, "9", nullptr}, {D::ResourceColsId, "x", "Please enter an integer."},
        {D::ResourceColsId, "0", outside}, {D::ResourceRowsId, "-2", outside},
        {D::ProjectColsId, "51", outside}, {D::ProjectRowsId, "1000", outside}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.width);
        Store(stored);
        // The texts pile up over the cases, and the check below expects exactly one.
        messages.clear();
        std::vector<DialogScript::Step> steps{Do([&](HWND dialog) {
            // The kind and a landscape box change along with the count, so a refused count must
            // hold these back as well: kind stays 1 and the landscape value 0.
            DialogScript::Click(dialog, D::ResourcesNumericId);
            DialogScript::Click(dialog, D::PgLandscapeId);
            SetDlgItemText(dialog, c.field, c.width);
        })};
        if (c.message) {
            steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, IDOK); }));
            // This step can run only while the dialog is still open after the refusal, with
            // nothing stored yet.
            steps.push_back(Do([&](HWND) {
                EXPECT_EQ(messages, std::vector<std::string>{c.message});
                EXPECT_EQ(Settings(), stored);
            }));
        }
        // Both sorts of case end by Cancel, hence the answer 0 for all of them.
        steps.push_back(Do([](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }));
        EXPECT_EQ(Run(std::move(steps)), 0);
        EXPECT_EQ(Settings(), stored);
    }
}
} // namespace
