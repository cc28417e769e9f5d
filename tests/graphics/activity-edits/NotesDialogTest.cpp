/*
 * Plays the notes dialog from a script and checks both its answer and the text left in the
 * caller's SimpleString. RunNotesDialog returns only when the dialog has ended, so the
 * DialogScript must exist before the call; each of its steps pairs a caption with a lambda that
 * acts on the open dialog. What the lambdas see goes into locals of the test and is compared once
 * the call has returned.
 */
#include "DialogScript.h"

#include "core/framework/SimpleString.h"
#include "core/time/DateTexts.h"
#include "core/time/Time.h"
#include "graphics/activity-edits/ProjectActivityNoteDialog.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/QtBridge.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using D = ProjectActivityNoteDialog;

std::string Today()
{
    Time today;
    today.SetToDateOf(Time::Now());
    std::ostringstream text;
    WriteShortDate(text, today);
    return text.str();
}

// New puts a dated line on top each time; OK answers 1, Cancel 0.
TEST(NotesDialogTest, NewDatesTheTopAndOkOrCancelDecides)
{
    const std::string date = Today();
    struct Case {
        const char* note;
        std::vector<int> buttons;
        int answer;
        std::string text;
    } const cases[] = {
        {"Soil report\r\ndue", {IDOK}, 1, "Soil report\r\ndue"},
        {"", {D::NewId, IDOK}, 1, date + "\r\n"},
        {"Piles", {D::NewId, D::NewId, IDOK}, 1, date + "\r\n" + date + "\r\nPiles"},
        // The copy New changed is the caller's to discard on 0.
        {"Piles", {D::NewId, IDCANCEL}, 0, date + "\r\nPiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::vector<DialogScript::Step> steps;
        // One step per button, so {NewId, NewId, IDOK} becomes three steps. The lambda captures
        // the button by value because it runs after this loop variable is gone.
        for (int button : c.buttons)
            steps.push_back(
                {"P1 Bridge.Piles", [button](HWND dialog) { DialogScript::Click(dialog, button); }});
        DialogScript script(steps);
        SimpleString text(c.note);
        EXPECT_EQ(RunNotesDialog(text, "P1 Bridge.Piles"), c.answer);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(std::string(text.Chars()), c.text);
    }
}

// The note shows the caller's text in the focused edit, coloured like a tooltip; typing changes it.
TEST(NotesDialogTest, TheNoteIsEditedInATooltipColouredField)
{
    std::string shown;
    bool focused = false;
    QColor background;
    QColor foreground;
    DialogScript script({{"Notes of P1", [&](HWND dialog) {
                              HWND edit = GetDlgItem(dialog, D::NoteId);
                              shown = DialogScript::Text(edit);
                              focused = GetFocus() == edit;
                              const CtlColor::Answer colours = CtlColor::Ask(edit, CTLCOLOR_EDIT);
                              background = colours.background;
                              foreground = colours.text;
                              // Replaced only after text, focus and colours have been read, so
                              // shown holds what the dialog opened with.
                              SetWindowText(edit, "Order\r\nsteel");
                              DialogScript::Click(dialog, IDOK);
                          }}});
    SimpleString text("First\r\nsecond");
    EXPECT_EQ(RunNotesDialog(text, "Notes of P1"), 1);
    EXPECT_EQ(shown, "First\r\nsecond");
    EXPECT_TRUE(focused);
    // Both colours are compared with the system's values at run time, so the test holds under
    // whatever colour scheme is set.
    EXPECT_EQ(background, ToQColor(GetSysColor(COLOR_INFOBK)));
    EXPECT_EQ(foreground, ToQColor(GetSysColor(COLOR_INFOTEXT)));
    EXPECT_STREQ(text.Chars(), "Order\r\nsteel");
}
} // namespace
