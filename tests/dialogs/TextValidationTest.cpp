/*
 * Exchanges a checked text between a small dialog and its edit control, and tests when the length
 * check passes, what it says when it refuses and where the focus ends up. The tests create a
 * TextDialog, fill the first edit and call UpdateData, which runs DoDataExchange: first the
 * transfer, then the check on the same control. A Boxes object has to exist before that, because
 * it answers message boxes in place of a user and keeps them for the assertions. The same check
 * runs for std::string and SimpleString, chosen by a constructor flag.
 */
#include "core/framework/SimpleString.h"
#include "dialogs/DDV_TextLength.h"
#include "dialogs/DDX_String.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int TextId = 1587;
constexpr int OtherId = 1586;
constexpr DWORD field = WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL;

// The second edit gives the focus somewhere else to be before an exchange, so that its return to
// the first can be seen.
const DialogTemplate textDialog{
    WS_POPUP | WS_CAPTION,
    "Text",
    0,
    0,
    200,
    80,
    "MS Sans Serif",
    8,
    {{TextId, "EDIT", "", field, 10, 10, 180, 24}, {OtherId, "EDIT", "", field, 10, 40, 180, 24}}};

// One checked text, exchanged as a CString or as a SimpleString.
class TextDialog : public CDialog
{
public:
    TextDialog(int minimum, int maximum, bool simple)
        : CDialog(&textDialog), minimum_(minimum), maximum_(maximum), simple_(simple)
    {
    }
    // Just one of these two takes part in an exchange, depending on simple_; the other keeps
    // whatever the test put there.
    std::string text_;
    SimpleString simpleText_;

protected:
    // Serves both directions: Create loads the fields into the edits and UpdateData(TRUE) saves
    // them back. The check directly follows the transfer of its own control, so on saving it sees
    // the new text.
    void DoDataExchange(CDataExchange* exchange) override
    {
        if (simple_) {
            DDX_String(exchange, TextId, simpleText_);
            DDV_TextLength(exchange, TextId, simpleText_, minimum_, maximum_);
        } else {
            DDX_Text(exchange, TextId, text_);
            DDV_TextLength(exchange, TextId, text_, minimum_, maximum_);
        }
        // A later control: a failure must still return to the checked text.
        DDX_Text(exchange, OtherId, other_);
    }

private:
    int minimum_;
    int maximum_;
    bool simple_;
    std::string other_;
};

struct Box {
    std::string text;
    UINT type;
};

// Replaces the message box answerer for its own lifetime and puts the former one back at the end.
// The installed lambda holds this, so the object must stay where it was built while boxes can
// appear.
class Boxes
{
public:
    Boxes()
    {
        previous_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT type) {
            // The text goes into a std::string, so the record does not depend on the caller's
            // buffer after the box is answered.
            shown.push_back({text, type});
            return IDOK;
        });
    }
    ~Boxes() { SetMessageBoxAnswerer(previous_); }
    std::vector<Box> shown;

private:
    MessageBoxAnswerer previous_;
};

std::string Text(HWND window)
{
    // One extra character leaves room for the terminating zero, which the returned count leaves
    // out: "abc" needs a buffer of 4 and is cut back to 3. An empty window gives a buffer of 1,
    // cut to 0.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Below, at and above each bound of the system's texts the check passes or refuses with the exact
// message, the focus back on the text with nothing selected and the typed text kept.
TEST(TextValidationTest, TheBoundsOfNamesTitlesAndSitesGiveTheExactMessage)
{
    struct Bounds {
        const char* texts;
        int minimum;
        int maximum;
        const char* message;
    } const table[] = {
        {"names, initials, abbreviations, competence texts, short titles", 1, 50,
         "Size of text should be between 1 and 50 characters"},
        {"titles of projects, template projects and duty templates", 1, 254,
         "Size of text should be between 1 and 254 characters"},
        {"short titles and sites of projects", 0, 254, "Size of text should be between 0 and 254 characters"},
        {"decision point texts", 1, 100000, "Size of text should be between 1 and 100000 characters"},
    };
    Boxes boxes;
    for (const Bounds& bounds : table)
        for (const bool simple : {false, true}) {
            // For 1 to 50 this tries 1, 50 and 51, then 0 from the next line. With a minimum of 0
            // there is no shorter text to try, and -1 would turn into a huge string size.
            std::vector<int> lengths{bounds.minimum, bounds.maximum, bounds.maximum + 1};
            if (bounds.minimum > 0) lengths.push_back(bounds.minimum - 1);
            for (const int length : lengths) {
                SCOPED_TRACE(std::string(bounds.texts) + (simple ? " as SimpleString, " : ", ") +
                             std::to_string(length));
                const bool fits = length >= bounds.minimum && length <= bounds.maximum;
                TextDialog dialog(bounds.minimum, bounds.maximum, simple);
                ASSERT_TRUE(dialog.Create());
                // Blanks at either end count.
                std::string typed(static_cast<std::size_t>(length), 'x');
                // An empty string has no front or back to write to, hence the guard; a text of
                // length 1 stays a plain x.
                if (length >= 2) typed.front() = typed.back() = ' ';
                SetWindowText(dialog.GetDlgItem(TextId), typed.c_str());
                // Without this the focus might already be on the checked edit, and the later focus
                // assertion would prove nothing.
                SetFocus(dialog.GetDlgItem(OtherId));
                // Boxes lives through the whole table, so records of an earlier refusal have to go
                // before the next exchange.
                boxes.shown.clear();
                EXPECT_EQ(dialog.UpdateData(TRUE), fits ? TRUE : FALSE);
                if (fits) {
                    EXPECT_TRUE(boxes.shown.empty());
                    EXPECT_EQ(simple ? std::string(dialog.simpleText_.Chars()) : dialog.text_, typed);
                } else {
                    // Stops the test here if no box came, because the next lines index the first
                    // record.
                    ASSERT_EQ(boxes.shown.size(), 1u);
                    EXPECT_EQ(boxes.shown[0].text, bounds.message);
                    EXPECT_EQ(boxes.shown[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
                    EXPECT_EQ(boxes.shown[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
                    const HWND text = dialog.GetDlgItem(TextId);
                    EXPECT_EQ(GetFocus(), text);
                    // Different start values make the comparison fail if the message leaves them
                    // unfilled; equal values afterwards mean a caret without a selection.
                    DWORD start = 1, end = 2;
                    SendMessage(text, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                reinterpret_cast<LPARAM>(&end));
                    EXPECT_EQ(start, end);
                    EXPECT_EQ(Text(text), typed);
                }
                dialog.DestroyWindow();
            }
        }
}

// Characters count, not the bytes of their UTF-8 form.
TEST(TextValidationTest, LengthsCountCharacters)
{
    Boxes boxes;
    // Fifty of these characters take 100 bytes and must still pass a maximum of 50; one more
    // letter makes 51 characters and is refused.
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += "\xC3\xBC"; // ü
    for (const auto& [typed, fits] : {std::pair{fifty, true}, std::pair{fifty + "e", false}}) {
        TextDialog dialog(1, 50, false);
        ASSERT_TRUE(dialog.Create());
        SetWindowText(dialog.GetDlgItem(TextId), typed.c_str());
        EXPECT_EQ(dialog.UpdateData(TRUE), fits ? TRUE : FALSE);
        dialog.DestroyWindow();
    }
    // The recorder is not cleared between the two texts, so the single box belongs to the refused
    // one.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// Loading shows a stored text that is too long without a word; an empty edit saved through
// DDX_String gives the empty string.
TEST(TextValidationTest, LoadingChecksNothingAndAnEmptyEditGivesTheEmptyString)
{
    Boxes boxes;
    for (const bool simple : {false, true}) {
        TextDialog dialog(1, 5, simple);
        // Both fields get 13 characters against a maximum of 5, so either kind of exchange loads a
        // text that saving would refuse.
        dialog.text_ = "much too long";
        dialog.simpleText_ = SimpleString("much too long");
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(Text(dialog.GetDlgItem(TextId)), "much too long");
        dialog.DestroyWindow();
    }
    EXPECT_TRUE(boxes.shown.empty());

    TextDialog empty(0, 5, true);
    // The old value shows whether saving really overwrites the field; the minimum of 0 lets the
    // empty text pass.
    empty.simpleText_ = SimpleString("old");
    ASSERT_TRUE(empty.Create());
    SetWindowText(empty.GetDlgItem(TextId), "");
    EXPECT_TRUE(empty.UpdateData(TRUE));
    ASSERT_NE(empty.simpleText_.Chars(), nullptr);
    EXPECT_STREQ(empty.simpleText_.Chars(), "");
    empty.DestroyWindow();
}
} // namespace
