/*
 * Runs the progress dialog over made-up figures and checks what its fields show, what OK hands
 * back and when the figures are recomputed. Each test fills a Figures, lists DialogScript steps
 * under the dialog's caption and calls RunProgressDialog, which returns 1 after OK and 0 after
 * Cancel. Figures notes the dates it is asked about, which tells a recomputation from a mere
 * redisplay. Records keep the end of a period exclusive while the fields show its last day, so an
 * end of 13 June reads as 12 June.
 */
#include "DateFieldSteps.h"
#include "DialogScript.h"

#include "core/projects/IProgress.h"
#include "core/projects/ProgressRecord.h"
#include "core/time/Time.h"
#include "graphics/activity-edits/EditProgressDialog.h"
#include "platform/win/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using D = EditProgressDialog;
using date_steps::Pick;
using date_steps::Shown;

Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

// The figures of an activity from 3 June 2024 up to 13 June (exclusive): planned 0 before it, 100
// from its last day on and 40 in between; the reported and entered figures are what a test sets.
class Figures : public IProgress
{
public:
    bool HasProgress() override { return entered.valid || reported.valid; }
    Time From() override { return Time(); }
    Time To() override { return Time(); }
    int Percent() override { return 0; }
    // Entered figures win over reported ones. With neither valid this is the date of the untouched
    // reported record, and the dialog then opens on today.
    Time Date() override { return entered.valid ? entered.date : reported.date; }
    const char* Text() override { return "P1 Bridge.Walls"; }
    const ProgressRecord& ExpectedProgress(const Time& date) override
    {
        // Noted in order of the calls, repeats included, so a test can compare the whole sequence
        // of requests.
        asked.push_back(date);
        // The member Date() hides the free helper inside this class, hence the leading colons.
        planned.from = ::Date(2024, 6, 3);
        planned.to = ::Date(2024, 6, 13);
        // 1 June gives 0, 5 June gives 40, and 12 June, the day before the exclusive end, already
        // gives 100.
        planned.percent = date < planned.from ? 0 : date < ::Date(2024, 6, 12) ? 40 : 100;
        planned.date = date;
        // A reference to the one planned member: the next call overwrites what an earlier caller
        // still refers to.
        return planned;
    }
    const ProgressRecord& ReportedProgress() override { return reported; }
    ProgressRecord& EnteredProgress() override { return entered; }
    void Commit() override {}

    ProgressRecord planned;
    ProgressRecord reported;
    ProgressRecord entered;
    std::vector<Time> asked;
};

// Ends with what Figures::Text() returns; the two have to change together, as the steps name the
// dialog by this caption.
const std::string caption = "Edit progress for P1 Bridge.Walls";

std::string Field(HWND dialog, int id)
{
    return DialogScript::Text(GetDlgItem(dialog, id));
}

Time Today()
{
    Time today;
    return today.SetToDateOf(Time::Now());
}

void Enter(Figures& figures)
{
    // The 1 marks the record valid, which makes HasProgress() true and lets Date() answer 5 June.
    // The end of 8 June is exclusive and is shown as 7 June.
    figures.entered = ProgressRecord{Date(2024, 6, 3), Date(2024, 6, 8), 1, 30, Date(2024, 6, 5)};
}

// Without entered or reported figures the dialog opens on today with only the planned column filled;
// Cancel leaves the caller's record alone.
TEST(ProgressDialogTest, OpensOnTodayWithOnlyThePlannedFigures)
{
    Figures figures;
    std::vector<std::string> shown;
    DialogScript script(
        {{caption, [&](HWND dialog) {
              // The order of the ids is the order of the expected list below: the date, then
              // begin, end and percent of the planned, reported and expected columns.
              for (int id : {D::DateId, D::PlannedBeginId, D::PlannedEndId, D::PlannedPercentId,
                             D::ReportedBeginId, D::ReportedEndId, D::ReportedPercentId, D::ExpectedBeginId,
                             D::ExpectedEndId, D::ExpectedPercentId})
                  shown.push_back(Field(dialog, id));
              shown.push_back(IsWindowEnabled(GetDlgItem(dialog, D::PlannedBeginId)) ? "on" : "off");
              DialogScript::Click(dialog, IDCANCEL);
          }}});
    ProgressRecord record;
    // A value set beforehand, so that a write to the record on Cancel would show.
    record.percent = -1;
    EXPECT_EQ(RunProgressDialog(figures, record), 0);
    // Today lies after 12 June 2024, so the planned percent is 100.
    EXPECT_EQ(shown,
              (std::vector<std::string>{Shown(Today()), Shown(Date(2024, 6, 3)), Shown(Date(2024, 6, 12)),
                                        "100", "", "", "", "", "", "", "off"}));
    EXPECT_EQ(record.percent, -1);
    // A single request: opening the dialog computes the planned figures once.
    EXPECT_EQ(figures.asked, std::vector<Time>{Today()});
}

// Entered figures fill the expected column (the last day shown, the end kept exclusive); what OK
// hands back depends on the percent typed and on both expected dates being chosen.
TEST(ProgressDialogTest, OkHandsTheExpectedFiguresToTheRecord)
{
    struct Case {
        const char* name;
        bool entered;
        const char* percent;
        Time begin, last; // chosen in the expected fields; not set: left
        // The 0 in third place is not compared; from, to, percent and date are. A last day of 14
        // June must come back as an end of 15 June. An empty percent gives 0 and drops the period
        // even though both dates were filled, and a single chosen date gives no period but keeps
        // the 20 typed.
        ProgressRecord record;
    } const cases[] = {
        {"new period and percent",
         true,
         "50",
         Date(2024, 6, 10),
         Date(2024, 6, 14),
         {Date(2024, 6, 10), Date(2024, 6, 15), 0, 50, Date(2024, 6, 5)}},
        {"entered kept",
         true,
         "30",
         Time(),
         Time(),
         {Date(2024, 6, 3), Date(2024, 6, 8), 0, 30, Date(2024, 6, 5)}},
        {"no percent", true, "", Time(), Time(), {Time(), Time(), 0, 0, Date(2024, 6, 5)}},
        {"one date only", false, "20", Date(2024, 6, 10), Time(), {Time(), Time(), 0, 20, Today()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figures figures;
        // Without entered figures the dialog opens on today, which is why the last case expects
        // today's date in the record.
        if (c.entered) Enter(figures);
        std::vector<std::string> expected;
        std::vector<DialogScript::Step> steps;
        steps.push_back({caption, [&](HWND dialog) {
                             // Read before the percent is overwritten, so these are the values the
                             // dialog filled in itself.
                             expected = {Field(dialog, D::ExpectedBeginId), Field(dialog, D::ExpectedEndId),
                                         Field(dialog, D::ExpectedPercentId)};
                             SetWindowText(GetDlgItem(dialog, D::ExpectedPercentId), c.percent);
                         }});
        // Pick appends its own steps to the list, so its place here puts the choice after the
        // typing and before OK. An unset time adds nothing and leaves the field as it was.
        if (c.begin.IsSet()) Pick(steps, caption, D::ExpectedBeginId, c.begin);
        if (c.last.IsSet()) Pick(steps, caption, D::ExpectedEndId, c.last);
        steps.push_back({caption, [](HWND dialog) { DialogScript::Click(dialog, IDOK); }});
        DialogScript script(steps);
        ProgressRecord record;
        EXPECT_EQ(RunProgressDialog(figures, record), 1);
        EXPECT_TRUE(script.Finished());
        if (c.entered) {
            EXPECT_EQ(expected,
                      (std::vector<std::string>{Shown(Date(2024, 6, 3)), Shown(Date(2024, 6, 7)), "30"}));
        }
        EXPECT_EQ(record.from, c.record.from);
        EXPECT_EQ(record.to, c.record.to);
        EXPECT_EQ(record.percent, c.record.percent);
        EXPECT_EQ(record.date, c.record.date);
    }
}

// A percent above 100 is refused with the framework's message and the dialog stays open.
TEST(ProgressDialogTest, APercentAbove100IsRefused)
{
    Figures figures;
    std::vector<std::string> boxes;
    // Answers the message in place of a user and keeps its text. The answerer is shared state, so
    // the previous one is put back after the run.
    const MessageBoxAnswerer previous = SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT) {
        boxes.emplace_back(text);
        return IDOK;
    });
    bool stillOpen = false;
    DialogScript script({{caption,
                          [](HWND dialog) {
                              SetWindowText(GetDlgItem(dialog, D::ExpectedPercentId), "150");
                              DialogScript::Click(dialog, IDOK);
                          }},
                         {caption, [&](HWND dialog) {
                              // Reached only if the dialog survived the refused OK; its Cancel
                              // then gives the answer 0.
                              stillOpen = true;
                              DialogScript::Click(dialog, IDCANCEL);
                          }}});
    ProgressRecord record;
    EXPECT_EQ(RunProgressDialog(figures, record), 0);
    SetMessageBoxAnswerer(previous);
    EXPECT_TRUE(stillOpen);
    // One message in all, so the Cancel that followed raised none.
    EXPECT_EQ(boxes.size(), 1u);
}

// A date chosen in the date field recomputes the planned percent for it and fetches the entered
// figures again, over what was typed; a date chosen elsewhere recomputes nothing.
TEST(ProgressDialogTest, ANewDateRecomputesTheFigures)
{
    Figures figures;
    Enter(figures);
    std::vector<std::string> percents;
    const auto read = [&](HWND dialog) {
        // Planned and expected percent as one string: "40/30" means planned 40 on 5 June and 30
        // entered.
        percents.push_back(Field(dialog, D::PlannedPercentId) + "/" + Field(dialog, D::ExpectedPercentId));
    };
    std::vector<DialogScript::Step> steps;
    steps.push_back({caption, [&](HWND dialog) {
                         read(dialog);
                         // Differs from the entered 30, so the 30 read after the next date shows
                         // that the figures were fetched again over the typing.
                         SetWindowText(GetDlgItem(dialog, D::ExpectedPercentId), "77");
                     }});
    // 1 June lies before the plan and 20 June after it, so the planned percent goes from 40 to 0
    // and then to 100.
    Pick(steps, caption, D::DateId, Date(2024, 6, 1));
    steps.push_back({caption, read});
    Pick(steps, caption, D::DateId, Date(2024, 6, 20));
    steps.push_back({caption, read});
    Pick(steps, caption, D::ExpectedBeginId, Date(2024, 6, 4));
    steps.push_back({caption, [&](HWND dialog) {
                         read(dialog);
                         DialogScript::Click(dialog, IDOK);
                     }});
    DialogScript script(steps);
    ProgressRecord record;
    EXPECT_EQ(RunProgressDialog(figures, record), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(percents, (std::vector<std::string>{"40/30", "0/30", "100/30", "100/30"}));
    // 5 June comes from opening on the entered date. 4 June is absent because it was chosen in the
    // expected column.
    EXPECT_EQ(figures.asked, (std::vector<Time>{Date(2024, 6, 5), Date(2024, 6, 1), Date(2024, 6, 20)}));
    EXPECT_EQ(record.date, Date(2024, 6, 20));
}
} // namespace

// Escape in a date field's calendar closes the calendar only: the dialog stays open with its date,
// and its own Cancel still ends it.
TEST(ProgressDialogTest, EscapeInTheCalendarLeavesTheDialogOpen)
{
    Figures figures;
    std::vector<std::string> seen;
    DialogScript script({{caption, [](HWND dialog) { DialogScript::Click(dialog, D::DateId); }},
                         {caption,
                          [&](HWND) {
                              // Qualified because plain Shown is the date_steps function that
                              // gives a date's text.
                              const CYMDPopUp* popup = date_popup::Shown();
                              seen.push_back(popup ? "calendar" : "no calendar");
                              // Without a calendar the keys have no window to go to; the "no
                              // calendar" just noted makes the final comparison fail instead.
                              if (!popup) return;
                              // The arrow key goes first so that Escape has a move in the calendar
                              // to abandon; the field must still read today afterwards.
                              SimulateKey(popup->GetSafeHwnd(), VK_RIGHT, true);
                              SimulateKey(popup->GetSafeHwnd(), VK_RIGHT, false);
                              SimulateKey(popup->GetSafeHwnd(), VK_ESCAPE, true);
                              SimulateKey(popup->GetSafeHwnd(), VK_ESCAPE, false);
                          }},
                         {caption, [&](HWND dialog) {
                              seen.push_back(date_popup::Shown() ? "calendar" : "closed");
                              seen.push_back(Field(dialog, D::DateId));
                              DialogScript::Click(dialog, IDCANCEL);
                          }}});
    ProgressRecord record;
    EXPECT_EQ(RunProgressDialog(figures, record), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(seen, (std::vector<std::string>{"calendar", "closed", Shown(Today())}));
}
