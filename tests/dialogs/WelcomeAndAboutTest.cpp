/*
 * Plays a user against the welcome and about dialogs and checks what they show, store and open. A
 * DialogScript is built with its steps before the dialog is run, and the last step closes the
 * dialog so that the run function returns and the results can be compared. The welcome test also
 * goes through the shared options, which it sets before each run and puts back to 1 at the end.
 */
#include "DialogScript.h"

#include "app/settings/Options.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/PlanDialogs.h"
#include "dialogs/WelcomeDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using W = WelcomeDialog;

// Keeps help requests in order, repeats included, instead of opening help. The test does not hand
// it to the dialog: constructing a CWinApp makes it the current application, so it must exist
// before the dialog runs.
class HelpRecorder : public CWinApp
{
public:
    void WinHelp(DWORD_PTR data, UINT command) override { requests.emplace_back(data, command); }
    std::vector<std::pair<DWORD_PTR, UINT>> requests;
};

// BM_SETCHECK changes the state without a click notification, so the stored setting has to come
// from reading the box itself.
void Check(HWND dialog, int id)
{
    SendMessage(GetDlgItem(dialog, id), BM_SETCHECK, BST_CHECKED, 0);
}

// The check box starts from the setting and closing stores the opposite of it; Run opens the chosen
// introduction each time and leaves the dialog open.
TEST(WelcomeDialogTest, RunOpensTheChosenTopicAndCloseStoresTheCheckBox)
{
    // The setting says whether to show the dialog while the box says not to, so setting 1 starts
    // unchecked and ticking it stores 0. The last case runs the same topic twice and expects two
    // requests, then one for the other topic.
    struct Case {
        int setting;
        bool tick;
        std::vector<int> choices; // radio buttons clicked, each followed by Run
        int checkedAtStart;
        int stored;
        std::vector<std::pair<DWORD_PTR, UINT>> topics;
    } const cases[] = {
        {1, false, {}, BST_UNCHECKED, 1, {}},
        {1, true, {}, BST_UNCHECKED, 0, {}},
        {0, false, {}, BST_CHECKED, 0, {}},
        {1,
         false,
         {W::WhatIsId, W::WhatIsId, W::GettingStartedId},
         BST_UNCHECKED,
         1,
         {{1, 1}, {1, 1}, {261, 1}}},
    };
    for (const Case& c : cases) {
        // Setting 1 with three choices is traced as 13; the tick is not part of the number.
        SCOPED_TRACE(c.setting * 10 + static_cast<int>(c.choices.size()));
        GetOptions().SetShowWelcomeDialog(c.setting);
        HelpRecorder app;
        // Matches neither check state, so a first step that did not run cannot pass for an
        // unchecked box.
        int checkedAtStart = -1;
        std::string heading;
        bool runFocused = false;
        std::vector<DialogScript::Step> steps{
            {"Welcome to Oribast", [&](HWND dialog) {
                 checkedAtStart =
                     static_cast<int>(SendMessage(GetDlgItem(dialog, W::DontShowAgainId), BM_GETCHECK, 0, 0));
                 heading = DialogScript::Text(GetDlgItem(dialog, W::HeadingId));
                 runFocused = GetFocus() == GetDlgItem(dialog, W::RunId);
                 if (c.tick) Check(dialog, W::DontShowAgainId);
             }}};
        // The choice is captured by value because the step runs later, when this loop variable is
        // gone.
        for (int choice : c.choices)
            steps.push_back({"Welcome to Oribast", [choice](HWND dialog) {
                                 DialogScript::Click(dialog, choice);
                                 DialogScript::Click(dialog, W::RunId);
                             }});
        steps.push_back({"Welcome to Oribast", [](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }});
        DialogScript script(steps);
        RunWelcomeDialog();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(checkedAtStart, c.checkedAtStart);
        EXPECT_EQ(heading, "Welcome to Oribast");
        EXPECT_TRUE(runFocused);
        EXPECT_EQ(GetOptions().GetShowWelcomeDialog(), c.stored);
        EXPECT_EQ(app.requests, c.topics);
    }
    GetOptions().SetShowWelcomeDialog(1);
}

// The about dialog shows its caption, the link to the maker and OK, which closes it.
TEST(AboutDialogTest, ShowsTheLinkAndClosesOnOk)
{
    std::string link;
    std::string address;
    std::string ok;
    DialogScript script({{"About Oribast", [&](HWND dialog) {
                              link = DialogScript::Text(GetDlgItem(dialog, AboutDialog::LinkId));
                              // The visible text and the target are separate, so the target is
                              // read from the control's C++ object. FromHandlePermanent finds just
                              // objects attached to a window; without one the address stays empty.
                              if (auto* hyperlink = dynamic_cast<CHyperLink*>(
                                      CWnd::FromHandlePermanent(GetDlgItem(dialog, AboutDialog::LinkId))))
                                  address = hyperlink->GetURL();
                              ok = DialogScript::Text(GetDlgItem(dialog, IDOK));
                              // Comes last in the step because the click closes the dialog, and
                              // with it the controls read above.
                              DialogScript::Click(dialog, IDOK);
                          }}});
    RunAboutDialog();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(link, "Tessivane on the Web");
    EXPECT_EQ(address, AboutDialog::MakerAddress);
    EXPECT_EQ(ok, "OK");
}
} // namespace
