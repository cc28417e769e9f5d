/*
 * Tests the bar that shows a ProjectActivityAbe in a template: where it lies, when it can be
 * dragged and what it paints. The fixture chains a 28-day template plan, a project, an activity
 * and the Abe, each built from the ones before it. The first two tests ask a bar that belongs to
 * no row, while the last puts one in a real view and reads pixels back from the window.
 */
#include "ActivityViewFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/Project.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDC.h"
#include "views/drawing/MappedWindowDC.h"

#include <algorithm>

namespace
{
using namespace activity_view;

TimeSpan Days(int days)
{
    return TimeSpan(days, 0, 0, 0);
}

class TemplateProjectAbeGraphicTest : public ActivityViewTest
{
protected:
    TeamPlan<TimeSpan> templ{Range<TimeSpan>(TimeSpan(), Days(28)), 1, 0};
    Project<TimeSpan> project{&templ.plan, &templ.plan.projects};
    ProjectActivity<TimeSpan> activity{&project};
    ProjectActivityAbe<TimeSpan> abe{&activity, templ.taskRows[0]};
};

// The bar stands on the Abe's own days, whatever the activity it shows covers.
TEST_F(TemplateProjectAbeGraphicTest, RectFollowsTheAbesOwnRange)
{
    // The activity spans days 0 to 3 and the Abe days 1 to 2, so a bar that took the activity's
    // range would start at 0 and not at 1440.
    activity.PeriodRef() = Range<Day<TimeSpan>>(Day<TimeSpan>(Days(0)), Day<TimeSpan>(Days(3)));
    abe.SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(Days(1)), Day<TimeSpan>(Days(2))));
    TemplateProjectAbeGraphic bar(&abe);
    RECT r = bar.GetRect();
    // Horizontal units are minutes: one day is 24 * 60 = 1440, so day 2 ends the bar at 2880.
    EXPECT_EQ(r.left, 1440);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right, 2880);
    EXPECT_EQ(r.bottom, 35);
    abe.SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(Days(5)), Day<TimeSpan>(Days(8))));
    r = bar.GetRect();
    EXPECT_EQ(r.left, 5 * 1440);
    EXPECT_EQ(r.right, 8 * 1440);
    // The bar now runs from 7200 to 11520 across and from 10 to 35 down. The point at 8640, 20 is
    // inside, 1440 lies only in the former range, and a height of 40 is below the bar.
    EXPECT_TRUE(bar.ContainsPoint(POINT{6 * 1440, 20}));
    EXPECT_FALSE(bar.ContainsPoint(POINT{1440, 20}));
    EXPECT_FALSE(bar.ContainsPoint(POINT{6 * 1440, 40}));
}

TEST_F(TemplateProjectAbeGraphicTest, CanDragAsTheActivityMayMove)
{
    TemplateProjectAbeGraphic bar(&abe);
    EXPECT_EQ(bar.CanDrag(), 1);
    // Only the activity changes here, and the same bar gives the new answer, so the state is read
    // at the time of the call.
    activity.FixedRef() = 1;
    EXPECT_EQ(bar.CanDrag(), 0);
}

// Drawing remembers the device rectangle one pixel in from either end and fills it with the
// hatch of bitmap 334 (24 by 24).
TEST_F(TemplateProjectAbeGraphicTest, DrawingFillsThePatternAndKeepsTheBarRect)
{
    CountingPlanView& view = NewView();
    TemplateActivityPicture* row = AddTemplateRow(view, templ.taskRows[0]);
    abe.SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(Days(1)), Day<TimeSpan>(Days(3))));
    auto* bar = new TemplateProjectAbeGraphic(&abe);
    row->AddChild(bar);
    BITMAP pattern{};
    ASSERT_TRUE(bar->GetPattern().GetBitmap(&pattern));
    EXPECT_EQ(pattern.bmWidth, 24);
    EXPECT_EQ(pattern.bmHeight, 24);

    const RECT logical = bar->GetRect();
    RECT device = logical;
    std::vector<COLORREF> inside;
    {
        // The drawing context lives in this inner block, so it is gone before the window is read
        // through another one.
        MappedWindowDC dc(view.CreateItemDCSetup(row->GetItemKey()), &view);
        // Converted with the mapping the bar is drawn in, which makes the expected pixels hold for
        // whatever scale the view has.
        dc->LPtoDP(&device);
        // Blue is not a colour of the hatch, so a blue pixel afterwards is one that the bar left
        // alone.
        dc->FillSolidRect(&logical, RGB(0, 0, 255));
        bar->DrawSelf(dc.GetDC());
    }
    CClientDC dc(&view);
    const int y = (device.top + device.bottom) / 2;
    // Reads twelve columns, half a pattern width, starting just inside the left end.
    for (LONG x = device.left + 1; x < device.left + 13; ++x)
        inside.push_back(dc.GetPixel(x, y));
    // The end columns keep what was there.
    EXPECT_EQ(dc.GetPixel(device.left, y), RGB(0, 0, 255));
    // The right edge of a RECT is exclusive, so the last column of the bar is right - 1.
    EXPECT_EQ(dc.GetPixel(device.right - 1, y), RGB(0, 0, 255));
    const RECT& kept = bar->GetBarRect();
    EXPECT_EQ(kept.left, device.left + 1);
    EXPECT_EQ(kept.right, device.right - 1);
    EXPECT_EQ(kept.top, device.top);
    EXPECT_EQ(kept.bottom, device.bottom);
    // The hatch: yellow and black both, no trace of what was under it.
    EXPECT_NE(std::count(inside.begin(), inside.end(), RGB(255, 255, 0)), 0);
    EXPECT_NE(std::count(inside.begin(), inside.end(), RGB(0, 0, 0)), 0);
    EXPECT_EQ(std::count(inside.begin(), inside.end(), RGB(0, 0, 255)), 0);
}
} // namespace
