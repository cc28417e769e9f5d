#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/projects/MarkDecorator.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <gtest/gtest.h>

namespace
{
// Any bar will do: the mark only covers its rectangle.
class Bar : public RectangleGraphic
{
public:
    int Accept(Visitor*) override { return 0; }
};

// The mark covers the bar in grey but for one pixel at each end, and leaves the context's
// background colour as it found it.
TEST(MarkDecoratorTest, GreysTheBarButItsEndsAndRestoresTheBackground)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 80, 20);
    SelectObject(dc, bitmap);
    const RECT all{0, 0, 80, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    PlanActivityPicture row(nullptr, nullptr);
    auto* bar = new Bar;
    bar->SetRect(RECT{10, 2, 50, 12});
    row.AddChild(bar);
    auto* mark = new MarkDecorator(bar);
    dc.SetBkColor(RGB(1, 2, 3));
    row.Draw(dc);
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));

    const COLORREF white = RGB(255, 255, 255), grey = RGB(128, 128, 128);
    const struct {
        int x, y;
        COLORREF colour;
    } pixels[] = {{10, 5, white}, {11, 5, grey},  {30, 2, grey},   {48, 11, grey},
                  {49, 5, white}, {30, 1, white}, {30, 12, white}, {60, 5, white}};
    for (const auto& p : pixels)
        EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(row.GetChildren().front(), mark);
    dc.DeleteDC();
    DeleteObject(bitmap);
}
} // namespace
