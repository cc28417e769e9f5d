#include "../../commands/StatusTexts.h"
#include "../MenuAnswer.h"
#include "../PlanPaneFixture.h"
#include "DialogScript.h"
#include "TimeFieldKeys.h"

#include "app/settings/Options.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/EditOverTimeDialog.h"
#include "graphics/Decorator.h"
#include "graphics/gestures/AddAssignOvertimeGraphic.h"
#include "graphics/gestures/AssignOvertimeGraphic.h"
#include "graphics/gestures/RequestAssignOvertimeEvent.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "interaction/gestures/AssignOvertimeScenario.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace plan_pane;
using menu_answer::MenuAnswer;

constexpr LONG RowHeight = 120;

std::string HoursOf(const Range<Time>& period)
{
    return std::to_string(period.From().GetHour()) + "-" + std::to_string(period.To().GetHour());
}

// Marks the activity's bar as the plan view's behaviour does when the entry asks for it.
class MarkBar : public EventSubscriber
{
public:
    explicit MarkBar(Graphic* picture) : picture_(picture)
    {
        AddEntry(new TypedOnEventEntry<MarkBar, RequestAssignOvertimeEvent>(this, &MarkBar::On));
    }
    void On(RequestAssignOvertimeEvent* event)
    {
        AddAssignOvertimeGraphic mark(picture_, event->GetActivity());
        picture_->AcceptAll(&mark);
    }

private:
    Graphic* picture_;
};

// The activity "Piles" of a project runs 08:00-16:00 on three days; each day's piece is staffed by
// a duty of the first employee over the same hours.
class AssignOvertimeGestureTest : public PlanPaneTest
{
protected:
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        GetOptions().SetTimeSlice(15);
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        for (int day = 1; day < 4; ++day) {
            items.push_back(model.AddItem(0, Range<Time>(Day(day, 8), Day(day, 16))));
            items.back()->SetProjectActivity(activity);
            model.Staff(items.back(), 0, 0, items.back()->GetPeriod());
        }
        Show(false);
        pane->SetRowHeight(RowHeight);
        auto* picture = static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner();
        picture->AddChild(new PlanProjectGraphic(activity));
        marker = std::make_unique<MarkBar>(picture);
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
        previousBox = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxAnswerer(previousBox);
        if (script) {
            EXPECT_TRUE(script->Finished()) << "the overtime dialog came up";
        }
        script.reset();
        marker.reset();
        PlanPaneTest::TearDown();
    }
    // Opens the bar's menu, picks "Assign overtime" and drags over the days, the first held down.
    void Gesture(int from, int to)
    {
        {
            MenuAnswer answer("Assign overtime");
            const POINT point = At(0, 1, RowHeight * 60 / 100);
            Mouse(WM_RBUTTONDOWN, point);
            Mouse(WM_RBUTTONUP, point);
            RunPendingMessages();
        }
        ASSERT_EQ(1, Marked()) << "the bar is marked";
        Mouse(WM_LBUTTONDOWN, At(0, from, RowHeight * 60 / 100));
        // The gesture begins with the first move; on one day the mouse moves a little within it.
        POINT end = At(0, to, RowHeight * 60 / 100);
        if (from == to) end.x += DayWidth / 4;
        Mouse(WM_MOUSEMOVE, end);
        RunPendingMessages();
        Mouse(WM_LBUTTONUP, end);
        RunPendingMessages();
    }
    int Marked()
    {
        int n = 0;
        for (Graphic* child : static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->GetChildren())
            n += dynamic_cast<AssignOvertimeGraphic*>(child) != nullptr;
        return n;
    }
    // The hour typed into a time field.
    static void Type(HWND dialog, int id, int hour)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:00", hour);
        time_field::Type(dialog, id, text);
    }
    // The overtime dialog, when it comes up: the employees it lists are noted, the row checks
    // named are clicked, the hours typed into the fields for everyone, then OK or Cancel.
    void Answer(int fromHour, int toHour, int answer = 1, std::vector<int> uncheck = {})
    {
        if (script) {
            EXPECT_TRUE(script->Finished()) << "the overtime dialog came up";
        }
        script = std::make_unique<DialogScript>(std::vector<DialogScript::Step>{
            {"Assign overtime",
             [=, this](HWND d) {
                 auto* dialog = dynamic_cast<EditOverTimeDialog*>(CWnd::FromHandlePermanent(d));
                 ASSERT_NE(dialog, nullptr);
                 listed.clear();
                 for (int row = 0; row < dialog->GetList().GetRowCount(); ++row)
                     listed.emplace_back(dialog->GetList().At(row)->employee->GetName());
                 for (int row : uncheck) {
                     RECT r{};
                     SendMessage(GetDlgItem(d, EditOverTimeDialog::ListId), LB_GETITEMRECT,
                                 static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
                     DialogScript::ClickAt(GetDlgItem(d, EditOverTimeDialog::ListId),
                                           POINT{r.left + 6, r.top + 7});
                 }
             }},
            {"Assign overtime", [=](HWND d) {
                 Type(d, EditOverTimeDialog::FromAllId, fromHour);
                 Type(d, EditOverTimeDialog::ToAllId, toHour);
                 DialogScript::Click(d, answer ? IDOK : IDCANCEL);
             }}});
    }
    std::vector<std::string> Periods()
    {
        std::vector<std::string> periods;
        for (auto* item : items) {
            auto* duty = item->GetRequirements().Front()->GetAssignments().begin()->second->GetPartner();
            periods.push_back(
                std::to_string(item->GetPeriod().From().GetHour()) + "-" +
                std::to_string(item->GetPeriod().To().GetHour()) + "/" +
                std::to_string(duty->GetRequirement()->GetPlanItem()->GetPeriod().To().GetHour()) + "/" +
                std::to_string(duty->To().GetHour()));
        }
        return periods;
    }

    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    std::vector<PanePlan::Item*> items;
    std::unique_ptr<MarkBar> marker;
    std::unique_ptr<DialogScript> script;
    std::vector<std::string> listed;
    std::vector<std::string> messages;
    MessageBoxAnswerer previousBox;
};
} // namespace

// Two days chosen with the mouse, 08:00-18:00 in the dialog: the employee's duties on those days,
// the activity's pieces and the assigned pairs run to 18:00; the third day keeps its hours. One
// Undo takes it all back; the mark on the bar is gone.
TEST_F(AssignOvertimeGestureTest, OvertimeOnTheChosenDaysWidensDutiesAndPieces)
{
    const std::vector<std::string> before = Periods();
    ASSERT_EQ((std::vector<std::string>{"8-16/16/16", "8-16/16/16", "8-16/16/16"}), before);
    Answer(8, 18);
    Gesture(1, 2);
    EXPECT_EQ(std::vector<std::string>{"Employee"}, listed) << "one employee, listed once for two duties";
    EXPECT_EQ((std::vector<std::string>{"8-18/18/18", "8-18/18/18", "8-16/16/16"}), Periods());
    EXPECT_EQ(0, Marked());
    EXPECT_TRUE(messages.empty());
    GetUndoRegistry().Undo(model.Instance());
    EXPECT_EQ(before, Periods());
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance())) << "one step";
}

// Hours that cannot be overtime are refused with a message and change nothing; a cancelled
// dialog changes nothing and says nothing; the mark goes in every case.
TEST_F(AssignOvertimeGestureTest, RefusedOrCancelledOvertimeChangesNothing)
{
    struct Case {
        int from, to, answer;
        std::string message;
    };
    const std::vector<Case> cases = {
        {18, 18, 1, "The overtime must end at least one time slice after it starts."},
        {9, 18, 1,
         "Overtime can only lengthen a duty: the duty of Employee on 05-03-2024 lies outside the hours "
         "given."},
        {8, 18, 0, ""},
    };
    const std::vector<std::string> before = Periods();
    for (const Case& c : cases) {
        messages.clear();
        Answer(c.from, c.to, c.answer);
        Gesture(1, 3);
        EXPECT_EQ(std::vector<std::string>{"Employee"}, listed);
        EXPECT_EQ(c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message},
                  messages)
            << c.from;
        EXPECT_EQ(before, Periods());
        EXPECT_EQ(0, Marked());
        EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
    }
}

// The box counts the chosen days from the press day on, either way; Escape during the drag takes
// the mark away and changes nothing; an employee left out in the dialog gets no overtime.
TEST_F(AssignOvertimeGestureTest, TheBoxCountsTheDaysAndEscapeOrALeftOutEmployeeChangesNothing)
{
    const std::vector<std::string> before = Periods();
    {
        MenuAnswer answer("Assign overtime");
        Mouse(WM_RBUTTONDOWN, At(0, 1, RowHeight * 60 / 100));
        Mouse(WM_RBUTTONUP, At(0, 1, RowHeight * 60 / 100));
        RunPendingMessages();
    }
    // The marked bar shows red and white squares of two pixels.
    pane->InvalidateRect(nullptr, TRUE);
    pane->UpdateWindow();
    std::set<COLORREF> colours;
    const POINT probe = At(0, 2, RowHeight * 60 / 100);
    const HDC dc = GetDC(pane->m_hWnd);
    for (int dx = 0; dx < 4; ++dx)
        colours.insert(GetPixel(dc, probe.x + dx, probe.y));
    ReleaseDC(pane->m_hWnd, dc);
    EXPECT_EQ((std::set<COLORREF>{RGB(255, 0, 0), RGB(255, 255, 255)}), colours);

    Mouse(WM_LBUTTONDOWN, At(0, 2, RowHeight * 60 / 100));
    RunPendingMessages();
    auto* gesture = dynamic_cast<AssignOvertimeScenario*>(pane->GetScenarioHandler().GetScenario());
    ASSERT_NE(nullptr, gesture);
    Mouse(WM_MOUSEMOVE, At(0, 3, RowHeight * 60 / 100));
    RunPendingMessages();
    EXPECT_EQ("2", gesture->GetInfoBox().GetText());
    Mouse(WM_MOUSEMOVE, At(0, 1, RowHeight * 60 / 100));
    RunPendingMessages();
    EXPECT_EQ("2", gesture->GetInfoBox().GetText()) << "the press day and the day before";
    EXPECT_EQ(::Day<Time>(Day(1)), gesture->GetChosenDays().From());
    SimulateKey(pane->m_hWnd, VK_ESCAPE, true);
    RunPendingMessages();
    SimulateKey(pane->m_hWnd, VK_ESCAPE, false);
    Mouse(WM_LBUTTONUP, At(0, 1, RowHeight * 60 / 100));
    RunPendingMessages();
    EXPECT_EQ(0, Marked());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(before, Periods());

    Answer(8, 18, 1, {0});
    Gesture(1, 3);
    EXPECT_EQ(before, Periods());
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
}

// On the fifth day the activity runs twice on its row, 06:00-10:00 staffed by the first employee
// and 12:00-16:00 by the second. Given in the dialog 06:00-12:00 and 10:00-16:00, each overtime fits
// the plan on its own, but together the two pieces would overlap from 10:00 to 12:00: the second
// no longer fits once the first has run, so the step changes nothing, records nothing, and the
// status bar says why.
TEST_F(AssignOvertimeGestureTest, OvertimeOfTwoEmployeesThatWouldOverlapTheirPiecesChangesNothing)
{
    std::vector<PanePlan::Item*> pieces;
    for (const auto& [from, to] : {std::pair{6, 10}, std::pair{12, 16}}) {
        pieces.push_back(model.AddItem(0, Range<Time>(Day(4, from), Day(4, to))));
        pieces.back()->SetProjectActivity(activity);
        model.Staff(pieces.back(), 0, static_cast<int>(pieces.size()) - 1, pieces.back()->GetPeriod());
    }
    // A piece on the day after, so that the bar reaches over the fifth day; staffed, so that the
    // menu offers overtime.
    auto* after = model.AddItem(0, Range<Time>(Day(5, 8), Day(5, 16)));
    after->SetProjectActivity(activity);
    model.Staff(after, 0, 0, after->GetPeriod());
    auto hours = [&] {
        std::vector<std::string> text;
        for (auto* piece : pieces) {
            const auto* pair = piece->GetRequirements().Front()->GetAssignments().begin()->second.get();
            const auto* duty = pair->GetPartner()->GetRequirement()->GetPlanItem();
            text.push_back(HoursOf(piece->GetPeriod()) + "/" + HoursOf(duty->GetPeriod()));
        }
        return text;
    };
    ASSERT_EQ((std::vector<std::string>{"6-10/6-10", "12-16/12-16"}), hours());
    auto clickRow = [](HWND d, int row) {
        RECT r{};
        const HWND list = GetDlgItem(d, EditOverTimeDialog::ListId);
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        DialogScript::ClickAt(list, POINT{(r.left + r.right) / 2, r.top + 7});
    };
    script = std::make_unique<DialogScript>(
        std::vector<DialogScript::Step>{{"Assign overtime", [&](HWND d) { clickRow(d, 0); }},
                                        {"Assign overtime",
                                         [&](HWND d) {
                                             Type(d, EditOverTimeDialog::FromId, 6);
                                             Type(d, EditOverTimeDialog::ToId, 12);
                                             clickRow(d, 1);
                                         }},
                                        {"Assign overtime", [&](HWND d) {
                                             Type(d, EditOverTimeDialog::FromId, 10);
                                             Type(d, EditOverTimeDialog::ToId, 16);
                                             DialogScript::Click(d, IDOK);
                                         }}});
    StatusTexts status;
    Gesture(4, 4);
    EXPECT_EQ((std::vector<std::string>{"6-10/6-10", "12-16/12-16"}), hours());
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
    EXPECT_TRUE(messages.empty()) << "each overtime fits the plan as it was";
    ASSERT_FALSE(status.texts.empty());
    EXPECT_EQ(
        "The overtime of Employee on 08-03-2024 would run into other duties, activities or assigned time.",
        status.texts.back())
        << "the menu's texts come before";
    EXPECT_EQ(0, Marked());
}
