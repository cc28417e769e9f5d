#include "SituationPaneFixture.h"

#include "UseResolution.h"

#include "allocation/ui/ResourceSituationGraphic.h"
#include "allocation/ui/ResourceSituationLegend.h"
#include "app/settings/Options.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Vacance.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "views/planview/ResourceSituation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Texts = std::vector<std::string>;

// One week from Monday 4 March. Load figures count every activity and duty in the column of the
// day it starts on, whatever its length, and a duty over a vacancy offers nobody.
//
//   day   activities (persons asked)           duties (persons offered)        D  S  cell
//   Mon   00:00-08:00 (1), 22:00-06:00 (1)     00:00-08:00, 22:00-06:00        2  2  2 / 2 / 0
//   Tue   10:00-12:00 (2)                      three of 08:00-16:00            2  3  2 / 3 / 1
//   Wed   08:00-24:00 (1)                      23:00-07:00                     1  1  1 / 1 / 0
//   Thu   08:00-16:00 (2)                      08:00-16:00 over a vacancy      2  0  2 / 0 / 2 red
//   Fri   -                                    -                               0  0  0 / 0 / 0
//   Sat   -                                    08:00-16:00                     0  1  0 / 1 / 1
//   Sun   08:00-16:00 (1)                      -                               1  0  1 / 0 / 1 red
class ResourceSituationPaneTest : public SituationPaneTest
{
protected:
    void StoreWeek()
    {
        // Anna is away all Thursday.
        people[0]->GetVacancies().Insert(1, new Vacance(1, Range<Time>(March(7), March(8))));
        StorePlan(4, 11, [this](ActualPlan& plan) {
            Activity(plan, 0, March(4, 0), March(4, 8));
            Activity(plan, 0, March(4, 22), March(5, 6));
            Activity(plan, 1, March(5, 10), March(5, 12));
            Activity(plan, 0, March(6, 8), March(7, 0));
            Activity(plan, 1, March(7, 8), March(7, 16));
            Activity(plan, 0, March(10, 8), March(10, 16));
            Duty(plan, 0, March(4, 0), March(4, 8));
            Duty(plan, 1, March(4, 22), March(5, 6));
            for (int employee : {0, 1, 2})
                Duty(plan, employee, March(5, 8), March(5, 16));
            Duty(plan, 2, March(6, 23), March(7, 7));
            Duty(plan, 0, March(7, 8), March(7, 16));
            Duty(plan, 1, March(9, 8), March(9, 16));
        });
    }
};

TEST_F(ResourceSituationPaneTest, DayCellsShowDemandSupplyAndSurplusOfTheDaysTheyStartOn)
{
    StoreWeek();
    EXPECT_EQ(CellTexts(), (Texts{"2 / 2 / 0", "2 / 3 / 1", "1 / 1 / 0", "2 / 0 / 2!", "0 / 0 / 0",
                                  "0 / 1 / 1", "1 / 0 / 1!"}));
    std::vector<std::string> legend;
    for (const ResourceSituationLegendLine& line : ResourceSituationLegendLines())
        legend.push_back(std::string(line.label) + " " + line.value +
                         (line.coloured && line.colour == RGB(255, 0, 0) ? "!" : ""));
    EXPECT_EQ(legend, (Texts{"Surplus 1!", "Demand 8", "Supply 7", "Utilisation % 114"}));
}

// A week asks for 8 and offers 7 on its 5 working days: 8.5 / 5 and 7.5 / 5 per day.
TEST_F(ResourceSituationPaneTest, WeekCellsShowTheFiguresPerWorkingDay)
{
    UseResolution(7);
    StoreWeek();
    EXPECT_EQ(CellTexts(), (Texts{"1 / 1 / 0!"}));
}

// The worked examples: three asked for and two offered on a day, the reverse on the next, and in a
// week of five working days twelve asked for and nine offered.
class ChartExampleTest : public SituationPaneTest
{
protected:
    // Demand and supply on Monday 4 and Tuesday 5, or in the week from Monday 4 at week resolution.
    void StoreDays(int mondayDemand, int mondaySupply, int tuesdayDemand, int tuesdaySupply)
    {
        StorePlan(4, 11, [&](ActualPlan& plan) {
            const auto fill = [&](int day, int demand, int supply) {
                for (int i = 0; i < demand; ++i)
                    Activity(plan, 0, March(day, 6 + i), March(day, 7 + i));
                for (int i = 0; i < supply; ++i)
                    Duty(plan, i % 3, March(day, 6 + i), March(day, 7 + i));
            };
            fill(4, mondayDemand, mondaySupply);
            fill(5, tuesdayDemand, tuesdaySupply);
        });
    }
};

TEST_F(ChartExampleTest, CellTextsOfTheWorkedExamples)
{
    StoreDays(3, 2, 2, 3);
    Texts texts = CellTexts();
    texts.resize(2);
    EXPECT_EQ(texts, (Texts{"3 / 2 / 1!", "2 / 3 / 1"}));

    // Too narrow for all three figures: only the surplus.
    view->SetColumnWidth(20);
    texts = CellTexts();
    texts.resize(2);
    EXPECT_EQ(texts, (Texts{"1!", "1"}));

    ClosePlan();
    view->SetColumnWidth(125);
    UseResolution(7);
    StoreDays(6, 5, 6, 4);
    EXPECT_EQ(CellTexts(), (Texts{"2 / 1 / 0!"}));
}

// The largest figure of the plan (Tuesday's supply of 3) fills the bar area; Monday's demand of 3
// too; Tuesday's demand of 2 fills two thirds; a day without demand shows the base line only.
TEST_F(ChartExampleTest, BarsAreScaledToTheLargestFigure)
{
    StoreDays(3, 2, 2, 3);
    const COLORREF demandColour = GetOptions().GetResourceDemandColor();
    const auto columns = PaintedColumns();
    ASSERT_EQ(columns.size(), 7u);
    const QImage shown = Grab();
    const RECT cells = Cells();
    const auto pixel = [&](LONG x, LONG y) {
        const QColor c = shown.pixelColor(static_cast<int>(cells.left + x), static_cast<int>(cells.top + y));
        return RGB(c.red(), c.green(), c.blue());
    };
    struct Case {
        int column;
        int demandPercent;
        int supplyPercent;
    };
    for (const Case c : {Case{0, 100, 66}, Case{1, 66, 100}, Case{2, 0, 0}}) {
        SCOPED_TRACE(c.column);
        auto& bars = columns[static_cast<std::size_t>(c.column)]->GetVisual();
        const RECT area = bars.GetRect();
        const LONG height = area.bottom - area.top;
        ASSERT_GT(height, 40);
        const RECT& demand = bars.GetDemandBar();
        EXPECT_EQ(demand.top, area.bottom - c.demandPercent * height / 100);
        EXPECT_EQ(bars.GetSupplyHeight(), c.supplyPercent * height / 100);
        const LONG middle = (area.left + area.right) / 2;
        if (c.demandPercent > 0) {
            EXPECT_EQ(pixel(middle, (demand.top + demand.bottom) / 2), demandColour);
        }
        if (c.demandPercent < 100) {
            EXPECT_EQ(pixel(middle, demand.top - 2), RGB(255, 255, 255));
        }
        // The supply is a dashed red line across the column.
        int red = 0;
        for (LONG x = area.left; x < area.right; ++x)
            red += pixel(x, area.bottom - bars.GetSupplyHeight()) == RGB(255, 0, 0);
        EXPECT_GT(red, 0);
        EXPECT_LT(red, area.right - area.left);
    }
}

// A low pane leaves no room for bars: only the figures show.
TEST_F(ChartExampleTest, ALowRowShowsOnlyTheFigures)
{
    StoreDays(3, 2, 2, 3);
    view->MoveWindow(0, 0, 1080, 60 + GetSystemMetrics(SM_CYHSCROLL) + 4);
    const auto columns = PaintedColumns();
    ASSERT_FALSE(columns.empty());
    auto& bars = columns[0]->GetVisual();
    EXPECT_LE(bars.GetRect().bottom - bars.GetRect().top, 40);
    const QImage shown = Grab();
    const RECT cells = Cells();
    const RECT area = bars.GetRect();
    for (LONG y = std::max<LONG>(area.top, 0); y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            ASSERT_NE(
                shown.pixelColor(static_cast<int>(cells.left + x), static_cast<int>(cells.top + y)).rgb(),
                QColor(GetRValue(GetOptions().GetResourceDemandColor()),
                       GetGValue(GetOptions().GetResourceDemandColor()),
                       GetBValue(GetOptions().GetResourceDemandColor()))
                    .rgb());
    EXPECT_EQ(CellTexts().front(), "3 / 2 / 1!");
}
} // namespace

namespace
{
// The row header on a memory context of the given height, the width of a pane's row header.
class LegendCanvas
{
public:
    explicit LegendCanvas(int height)
        : height_(height), dc_(CreateCompatibleDC(nullptr)),
          bitmap_(CreateCompatibleBitmap(dc_, 250, height)), old_(SelectObject(dc_, bitmap_))
    {
        SetBkColor(dc_, RGB(255, 255, 255));
    }
    ~LegendCanvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    LegendCanvas(const LegendCanvas&) = delete;
    LegendCanvas& operator=(const LegendCanvas&) = delete;

    int Draw()
    {
        DRAWITEMSTRUCT item{};
        item.hDC = dc_;
        item.rcItem = RECT{0, 0, 250, height_};
        return DrawResourceSituationLegend(item);
    }
    bool InkInRows(int top, int bottom) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 250; ++x)
                if (GetPixel(dc_, x, y) != RGB(255, 255, 255)) return true;
        return false;
    }
    HDC dc() const { return dc_; }

private:
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

LONG TextHeight(HDC dc, const char* text, LONG weight = 0)
{
    LOGFONT description{};
    description.lfWeight = weight;
    std::strcpy(description.lfFaceName, "MS Sans Serif");
    const HFONT font = weight ? CreateFontIndirect(&description) : nullptr;
    const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    if (font) {
        SelectObject(dc, old);
        DeleteObject(font);
    }
    return size.cy;
}

// The legend lines go as the header gets lower, the last first; the title goes before the caption.
TEST(ResourceSituationLegendTest, ALowerHeaderShowsFewerLines)
{
    LegendCanvas probe(10);
    const LONG caption = TextHeight(probe.dc(), "Demand/Supply/Surplus pr day");
    const LONG title = TextHeight(probe.dc(), "Resource situation", 700);
    const LONG line = TextHeight(probe.dc(), "W") + 4;
    // The header's border of 4, the caption and the title with 6 each under and over the lines.
    const LONG frame = 8 + caption + 6 + title + 6;
    struct Case {
        LONG height;
        int lines;
    };
    for (const Case c : {Case{frame + line, 0}, Case{frame + line + 1, 1}, Case{frame + 2 * line + 1, 2},
                         Case{frame + 4 * line + 1, 4}, Case{frame + 10 * line, 4}}) {
        SCOPED_TRACE(c.height);
        LegendCanvas canvas(static_cast<int>(c.height));
        EXPECT_EQ(canvas.Draw(), c.lines);
    }

    // Just the caption's and the title's height: only the caption, at the bottom.
    LegendCanvas low(static_cast<int>(8 + caption + title));
    low.Draw();
    EXPECT_FALSE(low.InkInRows(4, static_cast<int>(4 + title)));
    EXPECT_TRUE(low.InkInRows(static_cast<int>(4 + title), static_cast<int>(4 + title + caption)));
    LegendCanvas titled(static_cast<int>(8 + caption + title + 1));
    titled.Draw();
    EXPECT_TRUE(titled.InkInRows(4, static_cast<int>(4 + title)));
}
} // namespace
