/*
 * Records pages of text, page numbers, lines and frames in a DefaultMedia and checks what comes
 * out when they are replayed. One test prints to a PDF and reads its text back, one compares
 * replays on small memory canvases, and one checks the page size, font and line height taken from
 * the device context. Recording comes before replay, because a page number shows the total number
 * of pages.
 */
#include "printing/DefaultMedia.h"
#include "CanvasDC.h"
#include "PdfPrinter.h"
#include "platform/win/gdi/GdiConstants.h"

#include <gtest/gtest.h>

namespace
{
// Writes one left-aligned line across the full page width, its box exactly one line height tall.
void AddWords(DefaultMedia& media, const char* text, int top)
{
    const RECT page = media.GetPageRect();
    media.AddText(text, RECT{0, top, page.right, top + media.GetLineHeight()}, media.GetDefaultFont(),
                  media.GetLineHeight(), 0, DT_LEFT, 0, 0, 0xFFFFFF, 0);
}

void AddPageNumber(DefaultMedia& media, int top)
{
    const RECT page = media.GetPageRect();
    media.AddPageNo(RECT{0, top, page.right, top + media.GetLineHeight()}, media.GetDefaultFont(),
                    media.GetLineHeight(), 0, DT_RIGHT, 0, 0, 0xFFFFFF, 0);
}

// Each call draws on a new white canvas, so two images differ only by what the pages drew. The
// copy outlives the canvas, which goes away on return.
QImage Replay(DefaultMedia& media, int page)
{
    CanvasDC target(200, 120);
    media.PrintPage(&target.dc, page);
    return target.canvas.Image().copy();
}
} // namespace

TEST(DefaultMediaTest, RecordsPagesAndReplaysEachOnThePrinter)
{
    PdfPrinter printer;
    DefaultMedia media(printer.Dc());
    EXPECT_EQ(media.GetPageCount(), 1) << "a fresh medium has its first page";
    EXPECT_GT(media.GetLineHeight(), 0);

    AddWords(media, "Alpha one", 100);
    AddPageNumber(media, 300);
    media.NewPage();
    AddWords(media, "Bravo second", 100);
    // Recorded on page 2 while there are two pages: drawn with the count at printing time.
    AddPageNumber(media, 300);
    media.AddLine(POINT{0, 500}, POINT{800, 500}, 2, 0);
    media.NewPage();
    AddWords(media, "Charlie third", 100);
    ASSERT_EQ(media.GetPageCount(), 3);

    // Pages count from 1, and each replay needs its own StartPage and EndPage to land on a
    // separate PDF page.
    for (int page = 1; page <= 3; ++page) {
        printer.StartPage();
        media.PrintPage(printer.Dc(), page);
        printer.EndPage();
    }
    printer.End();

    const std::vector<std::string> pages = printer.PageTexts();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("Alpha one"), std::string::npos);
    EXPECT_NE(pages[0].find("Page 1 of 3"), std::string::npos);
    EXPECT_EQ(pages[0].find("Bravo"), std::string::npos);
    EXPECT_NE(pages[1].find("Bravo second"), std::string::npos);
    EXPECT_NE(pages[1].find("Page 2 of 3"), std::string::npos);
    EXPECT_NE(pages[2].find("Charlie third"), std::string::npos);
    // No page number was recorded on the third page, so none may appear there.
    EXPECT_EQ(pages[2].find("Page"), std::string::npos);
}

TEST(DefaultMediaTest, PageNumbersWithoutAPageDrawNothingAndPagesDrawAlike)
{
    CanvasDC layout(200, 120);
    DefaultMedia media(&layout.dc);
    media.AddFrame(RECT{10, 10, 150, 60}, 1, RGB(0, 0, 0));
    AddWords(media, "Text", 70);
    media.NewPage();
    media.AddRoundRect(RECT{20, 20, 120, 100}, SIZE{10, 10}, 2, RGB(200, 0, 0));

    // Only pages 1 and 2 exist, so 99 draws nothing and gives the blank image that 0, 3 and -1
    // must match.
    const QImage blank = Replay(media, 99);
    for (int page : {0, 3, -1})
        EXPECT_EQ(Replay(media, page), blank) << "page " << page;
    const QImage first = Replay(media, 1);
    EXPECT_NE(first, blank);
    EXPECT_NE(Replay(media, 2), first);
    EXPECT_EQ(Replay(media, 1), first) << "a page replays identically";
}

TEST(DefaultMediaTest, PageRectAndLineHeightAreInTheMappingAtConstruction)
{
    PdfPrinter printer;
    CDC* dc = printer.Dc();
    const int width = dc->GetDeviceCaps(HORZRES);
    const int height = dc->GetDeviceCaps(VERTRES);
    const int dpi = dc->GetDeviceCaps(LOGPIXELSY);

    const DefaultMedia pixels(dc);
    EXPECT_EQ(pixels.GetPageRect().right, width);
    EXPECT_EQ(pixels.GetPageRect().bottom, height);
    // Eight points at 72 to the inch: at 600 dpi that is 4800 / 72 = 66 pixels, so -66. A negative
    // height asks for character height, not cell height.
    EXPECT_EQ(const_cast<DefaultMedia&>(pixels).GetDefaultFont()->lfHeight, -(dpi * 8 / 72));
    EXPECT_STREQ(const_cast<DefaultMedia&>(pixels).GetDefaultFont()->lfFaceName, "Arial");

    // MM_LOMETRIC counts tenths of a millimetre, 254 to the inch: 4800 pixels at 600 dpi become
    // 2032. Only the medium built after this call is measured in them.
    dc->SetMapMode(MM_LOMETRIC);
    const DefaultMedia metric(dc);
    EXPECT_NEAR(metric.GetPageRect().right, width * 254 / dpi, 2);
    EXPECT_NEAR(metric.GetPageRect().bottom, -height * 254 / dpi, 2) << "y grows upwards";
    // An 8-point line in device pixels.
    EXPECT_GE(pixels.GetLineHeight(), dpi * 8 / 72);
    EXPECT_LE(pixels.GetLineHeight(), dpi * 12 / 72);
}
