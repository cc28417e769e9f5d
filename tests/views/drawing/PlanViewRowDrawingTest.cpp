#include "../planview/PlanViewFixture.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/Paint.h"

namespace
{
// A red stretch from three days before the row's start to three days into it.
class RedStretch : public RectangleGraphic
{
public:
    RedStretch() { SetRect(RECT{-3 * 1440, 0, 3 * 1440, 100}); }
    int Accept(Visitor*) override { return 0; }
    void DrawSelf(CDC& dc) override
    {
        const RECT area = GetRect();
        dc.FillSolidRect(&area, RGB(255, 0, 0));
    }
};

class PlanViewRowDrawingTest : public PlanViewFixture
{
};

// Every row's graphics reach its cells, whichever line the row is on, and nothing of them is drawn
// over the row headers.
TEST_F(PlanViewRowDrawingTest, EachRowDrawsItsGraphicsInItsCellsOnly)
{
    view.rows = {0, 0, 0};
    view.columns = 20;
    view.AttachPlan();
    for (PlanItemRep* rep : view.reps)
        rep->GetPicture()->AddChild(new RedStretch);
    view.InvalidateRect(nullptr, TRUE);
    view.UpdateWindow();
    const HDC dc = GetDC(view.m_hWnd);
    for (std::size_t i = 0; i < view.reps.size(); ++i) {
        const POINT cell = InRow(static_cast<int>(i), 2, 2);
        EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, cell.x, cell.y)) << "row " << i;
        EXPECT_NE(RGB(255, 0, 0), GetPixel(dc, cell.x - 6, cell.y)) << "row header " << i;
    }
    ReleaseDC(view.m_hWnd, dc);
}
} // namespace
