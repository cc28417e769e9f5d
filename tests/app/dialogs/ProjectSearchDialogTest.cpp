/*
 * Drives the search dialog with scripted keys and clicks, and checks what it lists, which buttons
 * it offers and which candidate it returns. A script is set up before RunProjectSearch, which
 * comes back when the dialog has ended, so the steps copy the state into variables that the test
 * checks afterwards. The search looks at stored projects, so SetUp saves the three it adds to
 * those of the base fixture.
 */
#include "ProjectListFixture.h"

#include "dialogs/ProjectSearchDialog.h"

namespace
{
using P = ProjectSearchDialog;

std::vector<std::string> CandidateTitles(HWND search)
{
    // FromHandlePermanent finds only windows already attached to a C++ object; for another window
    // the cast gives null and no titles are returned.
    auto* dialog = dynamic_cast<P*>(CWnd::FromHandlePermanent(search));
    std::vector<std::string> titles;
    for (int i = 0; dialog && i < dialog->GetList().GetRowCount(); ++i)
        titles.emplace_back(dialog->GetList().At(i)->title);
    return titles;
}

LRESULT DefaultButton(HWND search)
{
    // The low word of the reply holds the button's id and the high word a flag, so only the low
    // word is kept.
    return LOWORD(SendMessage(search, DM_GETDEFID, 0, 0));
}
} // namespace

class ProjectSearchDialogTest : public ProjectListTest
{
protected:
    void SetUp() override
    {
        ProjectListTest::SetUp();
        // The percent sign is a wildcard in LIKE and the apostrophe ends an SQL string, so these
        // two show that the text is matched literally. Roadside shares "Road" with another title
        // and has no short title.
        Add("50%", "Tower");
        Add("Q'1", "Quay's end");
        Add("", "Roadside");
        Save();
    }
    // Types the text, presses Enter, notes the candidates and the state, then ends the dialog
    // through the step given.
    std::unique_ptr<ProjectCandidate> Search(const std::string& text, std::vector<Step> after = {})
    {
        std::vector<Step> steps{{"Search",
                                 [=](HWND search) {
                                     SetDlgItemText(search, P::TextId, text.c_str());
                                     DialogScript::Key(GetDlgItem(search, P::TextId), VK_RETURN);
                                 }},
                                {"Search", [this](HWND search) {
                                     // The outcome is read in a second step, once the Enter of the
                                     // first has been handled.
                                     found = CandidateTitles(search);
                                     searchEnabled = list_rows::Enabled(search, P::SearchId);
                                     defaultAfterSearch = DefaultButton(search);
                                 }}};
        for (Step& step : after)
            steps.push_back(std::move(step));
        // Moving the steps out does not change the vector's size, so this still tells whether the
        // caller gave any. Without one, Escape must end the dialog or it would stay open.
        if (after.empty())
            steps.push_back({"Search", [](HWND search) { DialogScript::Key(search, VK_ESCAPE); }});
        DialogScript script(std::move(steps));
        std::unique_ptr<ProjectCandidate> chosen = RunProjectSearch();
        EXPECT_TRUE(script.Finished());
        return chosen;
    }
    std::vector<std::string> found;
    bool searchEnabled = true;
    LRESULT defaultAfterSearch = 0;
};

// The stored projects whose short title or title holds the text, matched literally; the empty
// text finds them all.
TEST_F(ProjectSearchDialogTest, FindsStoredProjectsByShortTitleOrTitle)
{
    struct Case {
        std::string text;
        std::vector<std::string> titles;
    };
    // As a wildcard, "%" would find all five projects; taken literally it finds only Tower,
    // through its short title "50%".
    const Case cases[] = {
        {"Road", {"Road", "Roadside"}},
        {"P1", {"Bridge"}},
        {"%", {"Tower"}},
        {"'", {"Quay's end"}},
        {"' OR ''='", {}},
        {"Canal", {}},
        {"", {"Bridge", "Road", "Tower", "Quay's end", "Roadside"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Search(c.text), nullptr) << c.text;
        EXPECT_EQ(found, c.titles) << c.text;
        // Once the text has been searched for, Search is disabled and Cancel is the default,
        // whether or not there are candidates.
        EXPECT_FALSE(searchEnabled) << c.text;
        EXPECT_EQ(defaultAfterSearch, IDCANCEL) << c.text;
    }
}

// Search and Select start disabled; a row chosen makes Select the default, so Enter confirms it;
// a double click confirms at once; Escape answers none.
TEST_F(ProjectSearchDialogTest, ASelectedCandidateIsConfirmedByEnterOrDoubleClick)
{
    bool searchAtStart = true, selectAtStart = true, selectAfterRow = false;
    LRESULT defaultAfterTyping = 0, defaultAfterRow = 0;
    DialogScript script({{"Search",
                          [&](HWND search) {
                              searchAtStart = list_rows::Enabled(search, P::SearchId);
                              selectAtStart = list_rows::Enabled(search, IDOK);
                              SetDlgItemText(search, P::TextId, "Road");
                              defaultAfterTyping = DefaultButton(search);
                              DialogScript::Key(GetDlgItem(search, P::TextId), VK_RETURN);
                          }},
                         {"Search", [](HWND search) { list_rows::ClickRow(search, P::ListId, 1); }},
                         {"Search", [&](HWND search) {
                              selectAfterRow = list_rows::Enabled(search, IDOK);
                              defaultAfterRow = DefaultButton(search);
                              DialogScript::Key(GetDlgItem(search, P::ListId), VK_RETURN);
                          }}});
    std::unique_ptr<ProjectCandidate> chosen = RunProjectSearch();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(searchAtStart);
    EXPECT_FALSE(selectAtStart);
    EXPECT_EQ(defaultAfterTyping, P::SearchId);
    EXPECT_TRUE(selectAfterRow);
    EXPECT_EQ(defaultAfterRow, IDOK);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen->title), "Roadside");
    // The projects were saved in the order Road, Tower, Quay's end, Roadside, so with consecutive
    // ids Roadside comes three after Road.
    EXPECT_EQ(chosen->id, road->GetId() + 3);

    // The double click ends the dialog itself, so Search adds no Escape.
    chosen =
        Search("Tow", {{"Search", [](HWND search) { list_rows::DoubleClickRow(search, P::ListId, 0); }}});
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(std::string(chosen->shortTitle), "50%");
}
