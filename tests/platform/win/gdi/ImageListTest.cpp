/*
 * Cuts a bitmap strip into a masked image list, draws both images onto a second canvas and reads
 * single pixels back to tell painted places from those left out.
 */
#include "platform/win/gdi/ImageList.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include "../MemoryCanvas.h"

#include <gtest/gtest.h>

namespace
{

TEST(ImageListTest, MaskedStripIsCutIntoImagesThatDrawWithoutTheirMaskColour)
{
    // A strip of two 4 x 4 images: red with a magenta corner, then blue.
    MemoryCanvas strip(8, 4);
    const RECT red{0, 0, 4, 4};
    const RECT blue{4, 0, 8, 4};
    HBRUSH redBrush = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blueBrush = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(strip.dc, &red, redBrush);
    FillRect(strip.dc, &blue, blueBrush);
    SetPixel(strip.dc, 0, 0, RGB(255, 0, 255));
    DeleteObject(redBrush);
    DeleteObject(blueBrush);

    // Each image is 4 pixels wide, so the 8 pixel strip gives two, and adding them returns 0, the
    // index of the first.
    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR24 | ILC_MASK, 2, 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_AddMasked(list, strip.bitmap, RGB(255, 0, 255)), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);

    MemoryCanvas target(20, 10);
    EXPECT_TRUE(ImageList_Draw(list, 0, target.dc, 2, 2, ILD_TRANSPARENT));
    EXPECT_TRUE(ImageList_Draw(list, 1, target.dc, 10, 2, ILD_NORMAL));
    // The magenta corner falls on (2, 2), and the canvas shows through there.
    EXPECT_EQ(GetPixel(target.dc, 2, 2), RGB(255, 255, 255)) << "the mask colour is left out";
    EXPECT_EQ(GetPixel(target.dc, 3, 3), RGB(255, 0, 0));
    // Image 1 starts at x 10, so this is its pixel (2, 2).
    EXPECT_EQ(GetPixel(target.dc, 12, 4), RGB(0, 0, 255));
    EXPECT_FALSE(ImageList_Draw(list, 2, target.dc, 0, 0, ILD_NORMAL));
    EXPECT_TRUE(ImageList_Destroy(list));
    EXPECT_EQ(ImageList_GetImageCount(list), 0) << "a destroyed list is harmless";
}

} // namespace
