#include "../../core/ModelFixture.h"
#include "DialogLeftOpen.h"
#include "DialogScript.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "graphics/decision-points/PlanEditDecisionPointDialog.h"
#include "graphics/decision-points/TemplateEditDecisionPointDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Step = DialogScript::Step;
using Offsets = Range<Day<TimeSpan>>;
constexpr int EarliestField = 1400, LatestField = 1401, TextField = 1016, HelpButton = 57670;
constexpr const char* Caption = "Decision point for Piles";
const std::string Clash = "There already exists a decision point at that point in time.\nState this decision "
                          "within that decision point\nor choose another point in time.";
const std::string Inverted = "Earliest must not be smaller than Latest.";
const std::string Length = "Size of text should be between 1 and 100000 characters";
// The plan of the tests covers 2024 up to 31 December: 365 days.
const std::string OutsidePeriod =
    "Days before the start of the activity should be between -365 and 365, the days of the plan period.";

Offsets DaysBefore(int earliest, int latest)
{
    return Offsets(Day<TimeSpan>(TimeSpan(earliest, 0, 0, 0)), Day<TimeSpan>(TimeSpan(latest, 0, 0, 0)));
}

std::string Field(HWND dialog, int id)
{
    return DialogScript::Text(GetDlgItem(dialog, id));
}

// Types the three fields and presses the button.
Step Enter(std::string earliest, std::string latest, std::string text, int button = IDOK)
{
    return {Caption, [=](HWND dialog) {
                SetDlgItemText(dialog, EarliestField, earliest.c_str());
                SetDlgItemText(dialog, LatestField, latest.c_str());
                SetDlgItemText(dialog, TextField, text.c_str());
                DialogScript::Click(dialog, button);
            }};
}

Step Press(int button)
{
    return {Caption, [=](HWND dialog) { DialogScript::Click(dialog, button); }};
}

class HelpRecorder : public CWinApp
{
public:
    std::vector<std::pair<DWORD_PTR, UINT>> requests;
    void WinHelp(DWORD_PTR data, UINT command) override { requests.emplace_back(data, command); }
};

// Activity "Piles" with a stored point (id 41, days 10 to 5 before the start) and a point not yet
// stored (days 7 to 3); activity "Crane" of the same project has a point opening 4 days before.
class EditDecisionPointDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            boxes.emplace_back(text);
            return IDOK;
        });
        project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
        piles = NewActivity("Piles");
        crane = NewActivity("Crane");
        stored = NewPoint(piles, 41, DaysBefore(10, 5), "Order piles");
        unsaved = NewPoint(piles, 0, DaysBefore(7, 3), "Book crane");
        NewPoint(crane, 0, DaysBefore(4, 2), "Hire crane");
    }
    void TearDown() override
    {
        SetMessageBoxAnswerer(previous_);
        for (auto* activity : {piles, crane})
            for (DecisionPoint<Time>* point : activity->DecisionPointsRef())
                point->IdRef() = 0;
    }
    ProjectActivity<Time>* NewActivity(const char* title)
    {
        auto* activity = new ProjectActivity<Time>(project);
        activity->TitleRef() = SimpleString(title);
        project->AddActivity(activity);
        return activity;
    }
    static DecisionPoint<Time>* NewPoint(ProjectActivity<Time>* activity, int id, const Offsets& offsets,
                                         const char* text)
    {
        auto* point = new DecisionPoint<Time>(id, activity, offsets);
        point->TextRef() = SimpleString(text);
        activity->DecisionPointsRef().Append(point);
        return point;
    }
    // A scratch copy of the point, as the edit entry hands it over.
    static std::unique_ptr<DecisionPoint<Time>> CopyOf(DecisionPoint<Time>* point)
    {
        auto copy = DecisionPoint<Time>::DecisionPointEmpty(point->GetActivity());
        static_cast<Offsets&>(*copy) = *point;
        copy->TextRef() = point->TextRef();
        return copy;
    }
    // Runs the dialog through the steps; the answer of the run.
    int Run(DecisionPoint<Time>* scratch, const DecisionPoint<Time>* edited, std::vector<Step> steps)
    {
        DialogScript script(std::move(steps));
        DialogLeftOpen guard(Caption);
        const int answer = RunEditDecisionPointDialog(scratch, edited);
        EXPECT_TRUE(script.Finished());
        return answer;
    }

    Range<Time> window{model_fixture::Date(2024, 1, 1), model_fixture::Date(2024, 12, 31)};
    model_fixture::ModelPlan<Time> plan{&window, window};
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* piles = nullptr;
    ProjectActivity<Time>* crane = nullptr;
    DecisionPoint<Time>* stored = nullptr;
    DecisionPoint<Time>* unsaved = nullptr;
    std::vector<std::string> boxes;

private:
    MessageBoxAnswerer previous_;
};

// The dialog opens on the point's bounds and text under the activity's caption, the whole Earliest
// selected in the focused field and OK the default; Help asks for topic 4 as a pop-up; OK writes
// the entered values into the scratch point.
TEST_F(EditDecisionPointDialogTest, OpensOnThePointAndOkWritesTheEnteredValues)
{
    HelpRecorder app;
    auto scratch = CopyOf(stored);
    std::vector<std::string> shown;
    int focus = 0;
    bool wholeSelected = false;
    LRESULT defaultId = 0;
    const int answer = Run(
        scratch.get(), stored,
        {{Caption,
          [&](HWND dialog) {
              shown = {Field(dialog, EarliestField), Field(dialog, LatestField), Field(dialog, TextField)};
              focus = GetDlgCtrlID(GetFocus());
              DWORD start = 0, end = 0;
              SendMessage(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                          reinterpret_cast<LPARAM>(&end));
              wholeSelected = start == 0 && end == 2;
              defaultId = SendMessage(dialog, DM_GETDEFID, 0, 0);
              DialogScript::Click(dialog, HelpButton);
          }},
         Enter("12", "6", "Order piles\r\nand the crane")});
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "5", "Order piles"}));
    EXPECT_EQ(focus, EarliestField);
    EXPECT_TRUE(wholeSelected);
    EXPECT_EQ(LOWORD(defaultId), IDOK);
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{4, 8}}));
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(static_cast<const Offsets&>(*scratch), DaysBefore(12, 6));
    EXPECT_STREQ(scratch->GetText(), "Order piles\r\nand the crane");
    EXPECT_EQ(static_cast<const Offsets&>(*stored), DaysBefore(10, 5)) << "the live point is the caller's";
    EXPECT_TRUE(boxes.empty());
}

// Each refusal shows its one message and keeps the dialog open; Cancel then answers 0 and leaves
// the scratch point as it was. A bound may reach no further from the start than the plan is long. The clash
// test skips only the point being edited, so a point not yet stored clashes as well; a window that closes
// before it opens is refused.
TEST_F(EditDecisionPointDialogTest, RefusalsKeepTheDialogOpenAndCancelChangesNothing)
{
    struct Case {
        const char* what;
        DecisionPoint<Time>* edited;
        const char* earliest;
        const char* latest;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"empty text", nullptr, "8", "2", "", Length},
        {"not a number", nullptr, "x", "2", "Pour", "Please enter an integer."},
        {"the stored point's day", nullptr, "10", "2", "Pour", Clash},
        {"the unsaved point's day", nullptr, "7", "2", "Pour", Clash},
        {"another point's day while editing", stored, "7", "2", "Pour", Clash},
        {"inverted window", nullptr, "2", "5", "Pour", Inverted},
        {"seven digits of days", nullptr, "9999999", "2", "Pour", OutsidePeriod},
        {"a latest beyond the period", nullptr, "8", "366", "Pour", OutsidePeriod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        auto scratch = c.edited ? CopyOf(c.edited) : DecisionPoint<Time>::DecisionPointEmpty(piles);
        const Offsets before = *scratch;
        const std::string text = scratch->GetText();
        EXPECT_EQ(Run(scratch.get(), c.edited, {Enter(c.earliest, c.latest, c.text), Press(IDCANCEL)}), 0);
        EXPECT_EQ(boxes, std::vector<std::string>{c.message});
        EXPECT_EQ(static_cast<const Offsets&>(*scratch), before);
        EXPECT_EQ(scratch->GetText(), text);
    }
}

// The point being edited may keep its own Earliest, stored or not; the Earliest of a point of
// another activity is free; a window of one day is accepted.
TEST_F(EditDecisionPointDialogTest, TheEditedPointAndOtherActivitiesDoNotClash)
{
    struct Case {
        const char* what;
        DecisionPoint<Time>* edited;
        const char* earliest;
        const char* latest;
        Offsets written;
    };
    const Case cases[] = {
        {"the stored point keeps its day", stored, "10", "4", DaysBefore(10, 4)},
        {"the unsaved point keeps its day", unsaved, "7", "7", DaysBefore(7, 7)},
        {"another activity's day", nullptr, "4", "1", DaysBefore(4, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        auto scratch = c.edited ? CopyOf(c.edited) : DecisionPoint<Time>::DecisionPointEmpty(piles);
        EXPECT_EQ(Run(scratch.get(), c.edited, {Enter(c.earliest, c.latest, "Pour")}), 1);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(static_cast<const Offsets&>(*scratch), c.written);
    }
}

// A template's activity is edited by the same dialog.
TEST_F(EditDecisionPointDialogTest, TemplatePointsAreEditedAlike)
{
    model_fixture::ModelPlan<TimeSpan> templ{&window, Range<TimeSpan>(TimeSpan(), TimeSpan(14, 0, 0, 0))};
    Project<TimeSpan> templateProject{&templ, &templ.projects};
    ProjectActivity<TimeSpan> activity(&templateProject);
    activity.TitleRef() = SimpleString("Piles");
    auto* other = new DecisionPoint<TimeSpan>(0, &activity, DaysBefore(3, 1));
    activity.DecisionPointsRef().Append(other);
    auto scratch = DecisionPoint<TimeSpan>::DecisionPointEmpty(&activity);
    DialogScript script({Enter("3", "1", "Pour"), Enter("5", "1", "Pour")});
    DialogLeftOpen guard(Caption);
    EXPECT_EQ(RunEditDecisionPointDialog(scratch.get()), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(boxes, std::vector<std::string>{Clash});
    EXPECT_EQ(static_cast<const Offsets&>(*scratch), DaysBefore(5, 1));
}
} // namespace
