#include "YearsPlanFixture.h"

#include "graphics/Graphic.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/constraints/ConstraintDecorator.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "interaction/gestures/Scenario.h"
#include "interaction/tooltips/GlobalToolTipPreventer.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
// What the pane answers at a point: the graphic a hit finds, the cursor it shows and the gesture a
// press starts, with Shift down and without.
struct Answer {
    Graphic* found = nullptr;
    int cursorShift = 0;
    int cursorPlain = 0;
    std::string pressShift;
    std::string pressPlain;
    bool operator==(const Answer&) const = default;
};

std::string Describe(const Answer& a)
{
    std::ostringstream text;
    text << a.found << " cursor " << a.cursorShift << "/" << a.cursorPlain << " press " << a.pressShift
         << " / " << a.pressPlain;
    return text.str();
}

// The press as the view's scenario handler makes it, without the selection it then makes.
std::string PressAt(IPlanView& pane, Graphic* found, POINT point, UINT flags)
{
    auto* press = new GlobalToolTipPreventer;
    Scenario* scenario = GraphicBubbleButtonDown(found, flags, point, &pane, press);
    if (!scenario) {
        delete press;
        return "none";
    }
    const std::string kind = typeid(*scenario).name();
    delete scenario;
    return kind;
}

Answer AnswerAt(IPlanView& pane, POINT point)
{
    Answer answer;
    RecordKeyState(VK_SHIFT, true);
    answer.found = pane.GetPicture()->FindGraphicAt(point);
    answer.cursorShift = GraphicBubbleCursorId(answer.found, point);
    answer.pressShift = PressAt(pane, answer.found, point, MK_LBUTTON | MK_SHIFT);
    RecordKeyState(VK_SHIFT, false);
    answer.found = pane.GetPicture()->FindGraphicAt(point);
    answer.cursorPlain = GraphicBubbleCursorId(answer.found, point);
    answer.pressPlain = PressAt(pane, answer.found, point, MK_LBUTTON);
    return answer;
}

// One point of the table: the kind of graphic it lies on, the pane and where.
struct Probe {
    std::string kind;
    IPlanView* pane;
    POINT point;
};

class PaneHitZonesTest : public YearsPlanTest
{
protected:
    // A rectangle of a row's logical units in the pane's client pixels at the present scroll.
    static RECT ToClient(IPlanView& pane, int gridRow, RECT logical)
    {
        {
            MappedWindowDC dc(pane.CreateItemDCSetup(gridRow), pane.GetWindow());
            dc->LPtoDP(&logical);
        }
        POINT origin{0, 0};
        pane.RowToClient(gridRow, origin);
        OffsetRect(&logical, origin.x, origin.y);
        return logical;
    }
    // Points across the rectangle: at and near both ends, where the edge and move zones meet, and
    // in the middle, on two lines; only those in sight.
    static void AddPoints(std::vector<Probe>& probes, const std::string& kind, IPlanView& pane, RECT r)
    {
        RECT cells{};
        pane.GetCellAreaRect(cells);
        const LONG mx = (r.left + r.right) / 2;
        const LONG xs[] = {r.left, r.left + 2,  r.left + 4,  r.left + 5,
                           mx,     r.right - 6, r.right - 4, r.right - 1};
        const LONG ys[] = {r.top + 2, r.bottom - 3};
        for (LONG y : ys)
            for (LONG x : xs) {
                const POINT p{x, y};
                if (PtInRect(&cells, p)) probes.push_back({kind, &pane, p});
            }
    }
    // The table's points on every graphic in sight of the kinds a press may start a gesture on.
    std::vector<Probe> Probes()
    {
        std::vector<Probe> probes;
        ForEachGraphic(*Duties(), [&](Graphic& graphic, int gridRow) {
            const RECT r = ToClient(*Duties(), gridRow, graphic.GetRect());
            if (dynamic_cast<PlanVagtAssignmentGraphic*>(&graphic))
                AddPoints(probes, "duty piece", *Duties(), r);
            if (auto* bar = dynamic_cast<PlanVagtGraphic*>(&graphic); bar && bar->CanMove())
                AddPoints(probes, "collapsed duty", *Duties(), r);
        });
        ForEachGraphic(*Activities(), [&](Graphic& graphic, int gridRow) {
            IPlanView& pane = *Activities();
            const RECT r = ToClient(pane, gridRow, graphic.GetRect());
            if (dynamic_cast<PlanActivityAssignmentGraphic*>(&graphic))
                AddPoints(probes, "item piece", pane, r);
            if (dynamic_cast<PlanProjectAbeGraphic*>(&graphic))
                AddPoints(probes, "Abe", pane, r);
            else if (dynamic_cast<PlanProjectGraphic*>(&graphic))
                AddPoints(probes, "project bar", pane, r);
            if (dynamic_cast<ConstraintDecorator<Time>*>(&graphic))
                AddPoints(probes, "constraint handle", pane, RECT{r.right - 16, r.top, r.right, r.top + 16});
            if (auto* marker = dynamic_cast<PlanDecisionPointGraphic*>(&graphic)) {
                const LONG x = RowMinutes(marker->GetDecisionPoint()->DecisionPeriod().From()) + 720;
                const RECT apex = ToClient(pane, gridRow, RECT{x, 75, x, 100});
                AddPoints(probes, "decision point", pane,
                          RECT{apex.left - 8, apex.top, apex.left + 6, apex.bottom});
            }
        });
        return probes;
    }
    std::vector<Answer> Answers(const std::vector<Probe>& probes)
    {
        std::vector<Answer> answers;
        for (const Probe& probe : probes)
            answers.push_back(AnswerAt(*probe.pane, probe.point));
        return answers;
    }
    // The answers after the scroll the pane shows now, against those after a full repaint at the
    // same first column; the points of each kind are counted.
    void Compare(const std::string& when)
    {
        const std::vector<Probe> probes = Probes();
        const std::vector<Answer> scrolled = Answers(probes);
        Repaint();
        const std::vector<Answer> repainted = Answers(probes);
        std::map<std::string, int> wrongHere;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            ++checked[probes[i].kind];
            if (scrolled[i] == repainted[i]) continue;
            ++wrong[probes[i].kind];
            ++wrongHere[probes[i].kind];
            if (reported++ < 20)
                ADD_FAILURE() << when << ": " << probes[i].kind << " at " << probes[i].point.x << ","
                              << probes[i].point.y << " answers " << Describe(scrolled[i])
                              << " where a full repaint answers " << Describe(repainted[i]);
        }
        for (const auto& [kind, count] : wrongHere)
            std::printf("%s: %d points of %s answer otherwise\n", when.c_str(), count, kind.c_str());
        if (wrongHere.empty()) std::printf("%s: %zu points answer alike\n", when.c_str(), probes.size());
    }
    void ScrollBar(int code, int position = 0)
    {
        Activities()->SendMessage(WM_HSCROLL, MAKEWPARAM(code, position), 0);
        RunPendingMessages();
    }

    std::map<std::string, int> checked;
    std::map<std::string, int> wrong;
    int reported = 0;
};

const char* const Kinds[] = {"duty piece", "collapsed duty", "item piece", "project bar", "constraint handle",
                             "Abe",        "decision point"};

// Scrolled by one column, by several and by a page, to the right and to the left, at every
// resolution: each point of every bar, handle and marker in sight answers a press, the cursor and
// the hit test as it does after the whole pane is painted again at that column.
TEST_F(PaneHitZonesTest, AfterAScrollPressesAnswerWhereTheGraphicsAreShown)
{
    for (std::size_t resolution = 0; resolution < 4; ++resolution) {
        ShowResolution(resolution);
        // The project two columns in: the activity pane repaints its first two columns after each
        // scroll for the bars' captions, and the project is not to lie in them.
        const int column = ProjectColumn() - 2;
        const struct {
            const char* name;
            int from;
            int code;
        } scrolls[] = {
            {"one column right", column - 1, SB_LINERIGHT}, {"one column left", column + 1, SB_LINELEFT},
            {"a page right", column - 6, SB_PAGERIGHT},     {"a page left", column + 6, SB_PAGELEFT},
            {"several right", column - 3, SB_THUMBTRACK},   {"several left", column + 3, SB_THUMBTRACK},
        };
        for (const auto& scroll : scrolls) {
            ShowFirstColumn(std::max(0, scroll.from));
            ScrollBar(scroll.code, column);
            std::ostringstream when;
            when << CurrentResolutionDays() << " days a column, " << scroll.name << " to column "
                 << Activities()->GetFirstColumn();
            Compare(when.str());
        }
    }
    for (const char* kind : Kinds) {
        EXPECT_GT(checked[kind], 0) << kind << " never in sight";
        EXPECT_EQ(wrong[kind], 0) << kind << ": of " << checked[kind] << " points";
    }
}

// A rubber band held at the pane's right edge scrolls it column by column; the graphics then answer
// where they are shown.
TEST_F(PaneHitZonesTest, AfterAnAutoScrollPressesAnswerWhereTheGraphicsAreShown)
{
    const int column = ProjectColumn() - 2;
    ShowFirstColumn(column - 2);
    RECT used{};
    Activities()->GetUsedCellRect(used);
    // A press on the empty last row starts the rubber band, then held at the pane's right edge.
    const POINT start{used.left + Activities()->GetColumnWidth() / 2,
                      used.bottom - Activities()->GetRowHeight() / 2};
    const POINT edge{used.right - 1, start.y};
    const HWND pane = Activities()->m_hWnd;
    SimulateMouse(pane, WM_LBUTTONDOWN, start);
    SimulateMouse(pane, WM_MOUSEMOVE, POINT{start.x + 20, start.y});
    SimulateMouse(pane, WM_MOUSEMOVE, edge);
    EXPECT_TRUE(RunMessagesUntil([&] { return Activities()->GetFirstColumn() >= column; }, 5000));
    SimulateKey(pane, VK_ESCAPE, true);
    SimulateKey(pane, VK_ESCAPE, false);
    SimulateMouse(pane, WM_LBUTTONUP, edge);
    RunPendingMessages();
    ASSERT_GT(Activities()->GetFirstColumn(), column - 2) << "the pane scrolled";
    Compare("after the auto-scroll");
    for (const char* kind :
         {"duty piece", "collapsed duty", "item piece", "project bar", "constraint handle"}) {
        EXPECT_GT(checked[kind], 0) << kind << " never in sight";
        EXPECT_EQ(wrong[kind], 0) << kind << ": of " << checked[kind] << " points";
    }
}
} // namespace
