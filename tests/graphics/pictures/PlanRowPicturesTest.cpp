/*
 * Draws plan rows into an in-memory bitmap and checks single pixels against the configured
 * colours, then tests the geometry behind them without a plan. SmallPlan supplies the model, the
 * picture builders turn it into graphics held by the two representations, and RowCanvas maps those
 * onto 40-pixel bands and reads the pixels back. The later tests cover grey stretches, band edges,
 * cursor zones and label placement with literal rectangles. Resolution, key states and the label
 * queue are shared between tests, so whoever changes one puts it back.
 */
#include "UseResolution.h"
#include "../../core/ModelFixture.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "core/plan/Structure.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/bars/BandRect.h"
#include "graphics/pictures/DrawTextOrderList.h"
#include "graphics/pictures/NoPlanGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanItemPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/bars/RefreshVisitor.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/base/KeyState.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
using model_fixture::Date;

// RECT has no equality operator; as a vector it can be compared by EXPECT_EQ, which also prints
// the four numbers on failure.
std::vector<long> Sides(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

constexpr int kWidth = 400;
constexpr int kRowHeight = 40;
constexpr int kDays = 4; // the canvas shows the plan's first four days, 100 pixels a day

// The :: in the body is needed: without it the function would call itself. ASSERT_EQ leaves only
// this helper, so a failure here is recorded but does not stop the calling test.
void UseResolution(int days)
{
    ::UseResolution(days);
    ASSERT_EQ(CurrentResolutionDays(), days);
}

// A white bitmap with a context that maps one row's logical space (the first four plan days by
// 0..100) onto each band of kRowHeight pixels.
class RowCanvas
{
public:
    explicit RowCanvas(int rows)
        : hdc_(CreateCompatibleDC(nullptr)),
          bitmap_(CreateCompatibleBitmap(nullptr, kWidth, rows * kRowHeight)), rows_(rows)
    {
        // A new memory context starts with a one-pixel monochrome bitmap, so nothing could be
        // drawn in colour before this selection.
        SelectObject(hdc_, bitmap_);
        const RECT all{0, 0, kWidth, rows * kRowHeight};
        // Runs before any mapping is set, so the rectangle is in device pixels and covers all the
        // bands.
        FillRect(hdc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        dc.Attach(hdc_);
    }
    ~RowCanvas()
    {
        // The wrapper lets go of the handle before it is deleted here. The context goes before the
        // bitmap, because GDI does not delete a bitmap that is still selected into a context.
        dc.Detach();
        DeleteDC(hdc_);
        DeleteObject(bitmap_);
    }
    void Draw(Graphic& row, int line, const Time& start)
    {
        // The mode comes first, since GDI ignores extents set under MM_TEXT. 5760 minutes then
        // span 400 pixels, so day 1 (1440 minutes after start) begins at x = 100; the 100 units of
        // height span 40 pixels, so logical 50 is 20 pixels below the top of the band.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowOrg(start.ToMinutes(), 0);
        dc.SetWindowExt(kDays * 1440, 100);
        dc.SetViewportOrg(0, line * kRowHeight);
        dc.SetViewportExt(kWidth, kRowHeight);
        row.Draw(dc);
    }
    // Device pixels: the row mapping is dropped first.
    COLORREF Pixel(int x, int y)
    {
        // GetPixel takes logical coordinates, so the origins left by Draw would shift the point.
        // The extents need no reset, as MM_TEXT is fixed at one unit per pixel. Draw sets its
        // whole mapping again each time, so the two calls can alternate freely.
        dc.SetMapMode(MM_TEXT);
        dc.SetWindowOrg(0, 0);
        dc.SetViewportOrg(0, 0);
        return GetPixel(hdc_, x, y);
    }
    // Pixels of the rectangle not in the bar's colour: the label drawn over it (small, as the
    // font scales with the row).
    int CountText(const RECT& r, COLORREF bar)
    {
        // Whatever differs from the bar colour counts, borders and background included, so the
        // rectangle has to lie inside the bar. Right and bottom are exclusive.
        int n = 0;
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y)
                n += Pixel(x, y) != bar;
        return n;
    }
    QImage Image()
    {
        QImage image(kWidth, rows_ * kRowHeight, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < kWidth; ++x) {
                // COLORREF and QRgb hold red and blue in opposite order, so the channels are taken
                // apart and put together again.
                const COLORREF c = Pixel(x, y);
                image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        return image;
    }
    CDC dc;

private:
    HDC hdc_;
    HBITMAP bitmap_;
    int rows_;
};

// One task whose team needs two competences and one employee, in a plan from 1 March 2024; the
// task row gets an item over days 1 and 2 whose first requirement is staffed on day 1 by the
// employee, who also has a duty on day 3 flagged for a vacancy.
struct SmallPlan {
    // The order of the members matters: plan is initialised from the address of window and from
    // start, and it is destroyed before the person and the team that its rows refer to.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    Time start = Date(2024, 3, 1);
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(2);
    Person person{10, "Anna Berg", "AB", 0};
    model_fixture::ModelPlan<Time> plan{&window, Range<Time>(start, Date(2024, 3, 29))};
    PlanSchemaRow<Task, Resource, Time>* taskRow = nullptr;
    PlanSchemaRow<Resource, Task, Time>* dutyRow = nullptr;
    PlanItem<Task, Resource, Time>* item = nullptr;

    // Whole days after the plan's start, at midnight: Day(0) is 1 March and Day(3) is 4 March.
    Time Day(int n) const { return Time(start.ToMinutes() / 1440 + n, 0); }

    SmallPlan()
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team.get(), window));
        // Rows are created from the structure, so the task has to be appended first; begin() then
        // yields its row.
        plan.GetActivitySchema().CreateRows();
        taskRow = *plan.GetActivitySchema().begin();
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, &person, window));
        plan.GetDutySchema().CreateRows();
        dutyRow = *plan.GetDutySchema().begin();

        // The end is exclusive: Day(1) to Day(3) covers days 1 and 2. The task type's entries give
        // the item its two requirements.
        item = new PlanItem<Task, Resource, Time>(taskRow, Range<Time>(Day(1), Day(3)),
                                                  taskRow->GetItem()->GetTypeEntries());
        (void)taskRow->Insert(Day(1), item);
        auto* duty = AddDuty(1, 2);
        // The pairing covers day 1 alone, so the first requirement stays open on day 2 and the
        // second one throughout.
        model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                            Range<Time>(Day(1), Day(2)));
        AddDuty(3, 4)->SetVacancyConflict(1);
    }
    PlanItem<Resource, Task, Time>* AddDuty(int from, int to)
    {
        auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, Range<Time>(Day(from), Day(to)),
                                                        person.GetRequirements());
        (void)dutyRow->Insert(Day(from), duty);
        return duty;
    }
};

class PlanRowPicturesTest : public ::testing::Test
{
protected:
    // The resolution is global. One test switches it to 7, so it is set both before and after each
    // test.
    void SetUp() override { UseResolution(1); }
    // Without a view nothing owns the row pictures: the representations drop them.
    void TearDown() override
    {
        taskRep.SetPicture(nullptr);
        dutyRep.SetPicture(nullptr);
        UseResolution(1);
    }

    SmallPlan model;
    PlanItemRep taskRep{nullptr};
    PlanItemRep dutyRep{nullptr};
};

COLORREF Item()
{
    return GetOptions().GetItemColor();
}
COLORREF Assigned()
{
    return GetOptions().GetAssignmentColor();
}
COLORREF Vacancy()
{
    return GetOptions().GetVacanceColor();
}

TEST_F(PlanRowPicturesTest, ARowDrawsItemAndDutyBarsWithBandsPiecesAndLabelsInTheConfiguredColours)
{
    // Set before building, because a representation starts collapsed and would otherwise get the
    // single summary bar.
    taskRep.GetCollapsedHandler().SetCollapsed(false);
    BuildPlanActivityPicture(nullptr, &taskRep, &model.plan, model.taskRow->GetItem());
    BuildPlanVagtPicture(nullptr, &dutyRep, &model.plan, model.dutyRow->GetItem());
    EXPECT_EQ(2, taskRep.GetCollapsedHandler().GetLineCount()) << "two requirements, two lines";

    RowCanvas canvas(2);
    canvas.Draw(*taskRep.GetPicture(), 0, model.start);
    canvas.Draw(*dutyRep.GetPicture(), 1, model.start);

    struct Probe {
        int x, y;
        COLORREF colour;
        const char* what;
    };
    // Day n covers x from 100n up to 100n + 99, and the duty row starts at y = 40. {150, 30} is
    // thus day 1 at logical height 75, inside the lower band of 50 to 100. Probes on a labelled
    // piece must miss the letters, as the colour has to match exactly.
    const Probe probes[] = {
        {50, 10, RGB(255, 255, 255), "day 0 of the task row is empty"},
        {110, 5, Assigned(), "the staffed piece of the first requirement, upper band"},
        {250, 10, Item(), "the open piece of the first requirement"},
        {150, 30, Item(), "the second requirement, lower band"},
        {110, 40 + 5, Assigned(), "the duty's staffed piece"},
        {350, 40 + 20, Vacancy(), "the duty on a vacancy day"},
        {250, 40 + 20, RGB(255, 255, 255), "no duty on day 2"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(p.colour, canvas.Pixel(p.x, p.y)) << p.what;
    // The staffed piece covers x 100 to 200 and y 0 to 20; the rectangle is inset so that its
    // edges are not counted as text.
    EXPECT_GT(canvas.CountText(RECT{105, 1, 195, 19}, Assigned()), 0)
        << "the employee's name on the staffed piece";
    EXPECT_EQ(0, canvas.CountText(RECT{200, 1, 295, 19}, Item())) << "an open piece has no label";
    EXPECT_EQ(0u, GetDrawTextOrderList().GetCount());

    if (const char* file = std::getenv("ORIBAST_ROWS_SCREENSHOT")) {
        EXPECT_TRUE(canvas.Image().save(file));
    }
}

TEST_F(PlanRowPicturesTest, LabelsAreDrawnOnlyAtTheDayResolutionAndTheQueueIsAlwaysEmptied)
{
    taskRep.GetCollapsedHandler().SetCollapsed(false);
    BuildPlanActivityPicture(nullptr, &taskRep, &model.plan, model.taskRow->GetItem());
    // Changed after the picture is built: drawing has to look at the resolution current at that
    // moment.
    UseResolution(7);
    RowCanvas canvas(1);
    canvas.Draw(*taskRep.GetPicture(), 0, model.start);
    EXPECT_EQ(0, canvas.CountText(RECT{105, 1, 195, 19}, Assigned()));
    EXPECT_EQ(0u, GetDrawTextOrderList().GetCount());
}

TEST_F(PlanRowPicturesTest, ACollapsedRowShowsOneSummaryBarAndTheRefreshRebuildsTheBands)
{
    BuildPlanActivityPicture(nullptr, &taskRep, &model.plan, model.taskRow->GetItem());
    // The activity's bar is the last child of the picture. The pointer is used again after the
    // refresh, which must therefore keep the bar and replace only its children.
    Graphic* bar = taskRep.GetPicture()->GetChildren().back();
    ASSERT_NE(nullptr, dynamic_cast<PlanActivityGraphic*>(bar));
    ASSERT_EQ(1u, bar->GetChildren().size());
    EXPECT_NE(nullptr, dynamic_cast<PlanActivityCollapsedGraphic*>(bar->GetChildren()[0]));

    RowCanvas canvas(1);
    canvas.Draw(*taskRep.GetPicture(), 0, model.start);
    // The bar covers x 100 to 300 and y 0 to 40, so the two probes sit near opposite corners, one
    // on each side of the diagonal.
    EXPECT_EQ(Assigned(), canvas.Pixel(110, 5)) << "partly assigned: the upper-left triangle";
    EXPECT_EQ(Item(), canvas.Pixel(290, 35)) << "and the item colour below it";

    taskRep.GetCollapsedHandler().SetCollapsed(false);
    {
        RefreshVisitor refresh;
        taskRep.GetPicture()->AcceptAll(&refresh);
    }
    ASSERT_EQ(2u, bar->GetChildren().size());
    EXPECT_NE(nullptr, dynamic_cast<PlanActivityRequirementGraphic*>(bar->GetChildren()[1]));
    // Two lines split the height at 50; the second requirement takes 50 to 100 over both days of
    // the item.
    EXPECT_EQ(Sides(RECT{model.Day(1).ToMinutes(), 50, model.Day(3).ToMinutes(), 100}),
              Sides(bar->GetChildren()[1]->GetRect()));
}

TEST(NoPlanGraphicTest, ATaskValidInTwoPeriodsGetsGreyBeforeBetweenAndAfter)
{
    Time d0(100, 0), d10(110, 0), d20(120, 0), d30(130, 0), d40(140, 0), d50(150, 0);
    Picture picture;
    // The grey parts are what the two periods leave of the whole range: days 100 to 110, 120 to
    // 130 and 140 to 150, expected in that order.
    AddNoPlanGraphics(&picture, Range<Time>(d0, d50), {Range<Time>(d10, d20), Range<Time>(d30, d40)});
    std::vector<std::vector<long>> stretches;
    for (Graphic* g : picture.GetChildren())
        stretches.push_back(Sides(g->GetRect()));
    const std::vector<std::vector<long>> expected{{d0.ToMinutes(), 0, d10.ToMinutes(), 100},
                                                  {d20.ToMinutes(), 0, d30.ToMinutes(), 100},
                                                  {d40.ToMinutes(), 0, d50.ToMinutes(), 100}};
    EXPECT_EQ(expected, stretches);
}

// Edge i is i * 100 / lines, rounded down. With 7 lines, edge 4 is 400 / 7 = 57, so band 3 (42 to
// 57) is 15 high while band 0 is 14. Neighbours share an edge, and the last one reaches 100.
TEST(BandRectTest, BandsCutTheRowHeightTruncating)
{
    struct Case {
        int lines;
        std::vector<int> edges;
    };
    const Case cases[] = {
        {1, {0, 100}},
        {3, {0, 33, 66, 100}},
        {7, {0, 14, 28, 42, 57, 71, 85, 100}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.lines; ++i) {
            const RECT band = BandRect(BandRecord{c.lines, i}, RECT{10, 0, 20, 100});
            EXPECT_EQ(c.edges[i], band.top) << c.lines << " lines, band " << i;
            EXPECT_EQ(c.edges[i + 1], band.bottom) << c.lines << " lines, band " << i;
            EXPECT_EQ(10, band.left);
            EXPECT_EQ(20, band.right);
        }
    }
}

// A bar of the given device width, drawn through an identity mapping.
class ZoneBar : public RectangleGraphic
{
public:
    explicit ZoneBar(int width, bool movable) : movable_(movable) { SetRect(RECT{0, 0, width, 10}); }
    int Accept(Visitor*) override { return 0; }
    bool CanMove() override { return movable_; }
    bool CanResize() override { return movable_; }

private:
    bool movable_;
};

TEST(RectangleGraphicTest, TheShiftKeyAndTheZoneChooseTheCursor)
{
    struct Case {
        int width;
        bool movable;
        bool shift;
        int x;
        int cursor;
    };
    // At width 12 each edge strip is 4 pixels: x 0 to 3 and 8 to 11 are edge, and 4 to 7 is the
    // move zone.
    const Case cases[] = {
        {11, true, true, 5, 213},   // narrower than 12: all edge
        {12, true, true, 3, 213},   // left strip
        {12, true, true, 4, 211},   // move zone starts inclusive
        {12, true, true, 7, 211},   //
        {12, true, true, 8, 213},   // and ends exclusive
        {12, false, true, 6, 0},    // neither move nor resize: the container's cursor
        {12, false, false, 6, 212}, // without Shift always the drag cursor
    };
    RowCanvas canvas(1);
    canvas.dc.SetMapMode(MM_TEXT);
    for (const Case& c : cases) {
        ZoneBar bar(c.width, c.movable);
        bar.DrawSelf(canvas.dc);
        RecordKeyState(VK_SHIFT, c.shift);
        EXPECT_EQ(c.cursor, bar.GetCursorId(POINT{c.x, 5})) << "width " << c.width << " x " << c.x;
    }
    // The recorded Shift state is global and would reach later tests.
    ResetKeyStates();
}

TEST(RectangleGraphicTest, ABarOfTenMinutesDrawsNothingYetIsHit)
{
    // With the identity mapping one minute is one pixel, so this bar is 10 pixels wide. The red
    // fill must not appear, yet the device rectangle used for hits is still complete.
    ZoneBar bar(10, false);
    RowCanvas canvas(1);
    canvas.dc.SetMapMode(MM_TEXT);
    bar.SetColour(ColourValue{255, 0, 0});
    bar.DrawSelf(canvas.dc);
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 5));
    EXPECT_TRUE(bar.ContainsPoint(POINT{5, 5}));
    EXPECT_EQ(Sides(RECT{0, 0, 10, 10}), Sides(bar.GetDeviceRect()));
}

// The placement of labels among bars, from the texts' widths.
TEST(DrawTextOrderListTest, LabelsGoInsideTheirBarOrBesideItWhereTheNeighboursLeaveRoom)
{
    struct Case {
        const char* what;
        std::vector<RECT> bars;
        std::vector<int> extents;
        std::vector<std::pair<int, int>> placed; // left, right of each label
    };
    const RECT area{0, 0, 1000, 100};
    // Labels keep 2 units from bar edges, so a 30-wide bar holds a text of 26 at 102 to 128. The
    // right side is preferred: in the fourth case the first label takes 112 to 172. The bar at 200
    // then has 28 free on its left and 5 on its right, so its text is cut to 202 to 208.
    const Case cases[] = {
        {"exactly 4 narrower fits inside", {{100, 0, 130, 100}}, {26}, {{102, 128}}},
        {"too narrow, room to the right", {{100, 0, 110, 100}}, {30}, {{112, 142}}},
        {"two narrow bars: left, then right",
         {{100, 0, 110, 100}, {110, 0, 120, 100}},
         {50, 50},
         {{48, 98}, {122, 172}}},
        {"right of one label, the next one's room starts after it",
         {{100, 0, 110, 100}, {200, 0, 210, 100}, {215, 0, 220, 100}},
         {60, 60, 60},
         {{112, 172}, {202, 208}, {222, 282}}},
        {"no room anywhere: cut inside",
         {{10, 0, 20, 100}, {25, 0, 30, 100}},
         {980, 50},
         {{12, 18}, {32, 82}}},
    };
    for (const Case& c : cases) {
        DrawTextOrderList& list = GetDrawTextOrderList();
        for (const RECT& bar : c.bars)
            list.Add(new DrawTextOrder{bar, "x"});
        const std::vector<RECT> placed = list.Place(c.extents, area);
        // The list is shared, so it is emptied before the assertion below, which may leave the
        // test; orders left behind would also join the next case.
        list.Cleanup();
        ASSERT_EQ(c.placed.size(), placed.size()) << c.what;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(c.placed[i].first, placed[i].left) << c.what << " label " << i;
            EXPECT_EQ(c.placed[i].second, placed[i].right) << c.what << " label " << i;
        }
    }
}

} // namespace
