/*
 * Drives a two-page view through printing to a PDF, through a printer device context and through
 * print preview, and checks where the text lands and which printing calls the view gets. The
 * fixture puts the view in a frame window, and tests that print answer the print dialog from code,
 * so no run waits for a user. The view logs the calls it receives. The written PDF is read back
 * with pdftotext as words placed in points, which the tests compare with millimetres on the sheet.
 */
#include "platform/win/gdi/Printing.h"
#include "TempFolder.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/CPrintPreview.h"
#include "platform/mfc/CView.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace
{

// A view of two pages: each prints "Page <n>" 20 mm from the left and 30 mm from the top of the printable
// area, and "Corner" 100 mm further right and 50 mm lower, in tenths of a millimetre.
class TwoPageView : public CView
{
public:
    std::vector<std::string> calls;
    std::vector<UINT> printedPages;
    bool cancelPreparation = false;

protected:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        calls.push_back("prepare");
        // When printing, DoPreparePrinting brings up the print dialog, so a dialog answered with
        // FALSE ends the run here, with "prepare" as the only call logged.
        return !cancelPreparation && DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC*, CPrintInfo* info) override
    {
        calls.push_back("begin");
        // The page loop takes its end from this, so each copy asks OnPrint for pages 1 and 2.
        info->SetMaxPage(2);
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override
    {
        CView::OnPrepareDC(dc, info);
        // One unit is 0.1 mm and y grows upwards, which is why OnPrint passes negative y values to
        // go down the page.
        dc->SetMapMode(MM_LOMETRIC);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        printedPages.push_back(info->m_nCurPage);
        // The number follows without a space, because pdftotext splits at blanks and the tests
        // look for the title as a single word.
        const std::string text = "Page" + std::to_string(info->m_nCurPage);
        dc->TextOut(200, -300, text);
        dc->TextOut(1200, -800, std::string("Corner"));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
};

struct Word {
    // Counted from 1, in the order of the pages in the file.
    int page;
    // The left and top edges of the word in points, measured from the top left corner of the page.
    double x;
    double y;
    std::string text;
};

struct PdfText {
    std::vector<std::pair<double, double>> pages; // width and height in points
    std::vector<Word> words;
};

// Runs pdftotext with its box output on the file and picks the page sizes and words out of it. If
// the tool or the file is missing the result is empty, with no error of its own, so callers assert
// the number of pages before they index them.
PdfText ReadBack(const std::string& file)
{
    PdfText result;
    const std::string command = "pdftotext -bbox '" + file + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::string html;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        html.append(buffer, n);
    pclose(pipe);
    // Groups 1 and 2 match only in a page tag and groups 3 to 5 only in a word tag, so
    // m[1].matched tells the two apart.
    const std::regex tag(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    // Words come after the tag of their page, so the number of pages met so far is the word's
    // page: after the second page tag it is 2.
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].matched)
            result.pages.emplace_back(std::stod(m[1]), std::stod(m[2]));
        else
            result.words.push_back(
                Word{static_cast<int>(result.pages.size()), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return result;
}

// An inch is 72 points or 25.4 mm, so the 210 mm of an A4 sheet come to about 595.3 points.
constexpr double pointsPerMillimetre = 72.0 / 25.4;

class PrintingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        view = new TwoPageView; // its window deletes it
        ASSERT_TRUE(view->Create(nullptr, "Report", WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &frame, 1));
        output = folder.Path() + "/report.pdf";
    }
    void TearDown() override
    {
        // The answerer set by AnswerDialog holds a pointer to this fixture, so it has to go before
        // the fixture does.
        SetPrintDialogAnswerer(nullptr);
        frame.DestroyWindow();
        RunPendingMessages();
    }
    // The print dialog answered with the PDF file, orientation and copies.
    void AnswerDialog(short orientation, short copies)
    {
        SetPrintDialogAnswerer([this, orientation, copies](PRINTDLG&, DEVMODE& mode) {
            ++dialogs;
            // The output file name sends the job into the PDF that ReadBack opens later.
            std::strncpy(mode.dmOutputFile, output.c_str(), MAX_PATH - 1);
            mode.dmOrientation = orientation;
            mode.dmCopies = copies;
            return TRUE;
        });
    }
    TempFolder folder;
    CWnd frame;
    TwoPageView* view = nullptr;
    std::string output;
    int dialogs = 0;
};

TEST_F(PrintingTest, TwoLometricPagesLandWhereTheirUnitsSay)
{
    AnswerDialog(DMORIENT_PORTRAIT, 1);
    view->OnFilePrint();
    EXPECT_EQ(dialogs, 1);
    // Pages are logged in printedPages, so this shows only the steps around them, with one "end"
    // after both pages.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare", "begin", "end"}));
    EXPECT_EQ(view->printedPages, (std::vector<UINT>{1, 2}));

    const PdfText text = ReadBack(output);
    ASSERT_EQ(text.pages.size(), 2u);
    EXPECT_NEAR(text.pages[0].first, 210 * pointsPerMillimetre, 1.0); // A4 upright
    // The printable area starts 5 mm in from the sheet's edges.
    for (int page = 1; page <= 2; ++page) {
        const std::string title = "Page" + std::to_string(page);
        // The position checks run only for words that were found, so without this count a page
        // with no text would pass.
        int found = 0;
        for (const Word& word : text.words) {
            if (word.page != page) continue;
            if (word.text == title) {
                ++found;
                // 20 mm from the view and the 5 mm margin make 25 mm, about 70.9 points;
                // downwards, 30 mm and 5 mm make 35 mm, about 99.2 points.
                EXPECT_NEAR(word.x, 25 * pointsPerMillimetre, 2.0);
                EXPECT_NEAR(word.y, 35 * pointsPerMillimetre, 3.0);
            } else if (word.text == "Corner") {
                ++found;
                // The same sum for the corner: 120 + 5 = 125 mm across, about 354.3 points, and 80
                // + 5 = 85 mm down, about 240.9 points.
                EXPECT_NEAR(word.x, 125 * pointsPerMillimetre, 2.0);
                EXPECT_NEAR(word.y, 85 * pointsPerMillimetre, 3.0);
            }
        }
        EXPECT_EQ(found, 2) << "page " << page;
    }
}

TEST_F(PrintingTest, LandscapeCopiesRepeatTheDocument)
{
    AnswerDialog(DMORIENT_LANDSCAPE, 2);
    view->OnFilePrint();
    const PdfText text = ReadBack(output);
    ASSERT_EQ(text.pages.size(), 4u);
    EXPECT_NEAR(text.pages[0].first, 297 * pointsPerMillimetre, 1.0);
    // The second copy starts after the first is complete, so the view prints each page twice and
    // the file holds four pages, not two.
    EXPECT_EQ(view->printedPages, (std::vector<UINT>{1, 2, 1, 2})) << "collated";
}

TEST_F(PrintingTest, CancelledDialogPrintsNothing)
{
    SetPrintDialogAnswerer([](PRINTDLG&, DEVMODE&) { return FALSE; });
    view->OnFilePrint();
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare"}));
    EXPECT_TRUE(view->printedPages.empty());
    // Opening for reading fails when the file doesn't exist, so null shows that no PDF was
    // written.
    EXPECT_EQ(std::fopen(output.c_str(), "r"), nullptr);
}

TEST_F(PrintingTest, PrinterContextMeasuresThePrinter)
{
    DEVMODE mode;
    DefaultDevMode(&mode);
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, nullptr, &mode));
    EXPECT_TRUE(dc.IsPrinting());
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), dpi);
    // At 600 dpi, for example, the sheet would be about 4961 pixels wide and the margin about 118.
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 210 / 25.4 * dpi, 4);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALOFFSETX), 5 / 25.4 * dpi, 2);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES),
              dc.GetDeviceCaps(PHYSICALWIDTH) - 2 * dc.GetDeviceCaps(PHYSICALOFFSETX));
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    // The paper size in tenths of a millimetre, positive both ways after the conversion.
    dc.SetMapMode(MM_LOMETRIC);
    SIZE paper{dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
    dc.DPtoLP(&paper);
    // The printable area is the A4 sheet less 5 mm on each side: 210 - 10 = 200 mm and 297 - 10 =
    // 287 mm, in tenths 2000 and 2870.
    EXPECT_NEAR(paper.cx, 2000, 2);
    EXPECT_NEAR(paper.cy, 2870, 2);
    // Turning the paper between pages.
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    // The same context takes on the changed mode, so sizes read before this call, such as paper,
    // no longer hold.
    ASSERT_TRUE(dc.ResetDC(&mode));
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
}

TEST_F(PrintingTest, PreviewDrawsThePageItShowsAndEndsWhenClosed)
{
    view->OnFilePrintPreview();
    CPrintPreview* preview = view->GetPrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(dialogs, 0) << "preview takes the default printer";
    // Messages are run until OnPrint has logged a page. The test stops here if none comes, because
    // back() below must not be called on an empty vector.
    ASSERT_TRUE(RunMessagesUntil([&] { return !view->printedPages.empty(); }));
    EXPECT_EQ(preview->GetCurrentPage(), 1u);
    EXPECT_EQ(view->printedPages.back(), 1u);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(preview->m_hWnd, CPrintPreview::idPrevious)));

    SendMessage(preview->m_hWnd, WM_COMMAND, CPrintPreview::idNext, 0);
    RunMessagesUntil([&] { return view->printedPages.back() == 2u; });
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    EXPECT_EQ(view->printedPages.back(), 2u);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(preview->m_hWnd, CPrintPreview::idNext))) << "the last page";
    // The page drawn shows ink where the text is: 20 mm in, 30 mm down from the printable corner.
    const QImage* page = PreviewPageImage(*preview->GetPreviewDC());
    ASSERT_NE(page, nullptr);
    // The image shows the whole sheet, 210 mm wide, so this one scale serves both directions.
    const double perMillimetre = page->width() / 210.0;
    // Takes a box in millimetres from the sheet's corner and stops at the first pixel in it that
    // isn't white.
    auto inked = [&](double left, double top, double right, double bottom) {
        for (int y = static_cast<int>(top * perMillimetre); y < bottom * perMillimetre; ++y)
            for (int x = static_cast<int>(left * perMillimetre); x < right * perMillimetre; ++x)
                if (page->pixelColor(x, y) != Qt::white) return true;
        return false;
    };
    // With the 5 mm margin the title starts at 25 mm and 35 mm, inside the first box. The second
    // box ends at 30 mm down, above both texts.
    EXPECT_TRUE(inked(24, 34, 40, 40));
    EXPECT_FALSE(inked(50, 10, 120, 30));

    // Zooming draws the same page again, which printedPages.back() can't show, so the number of
    // draws is compared instead.
    const int drawn = preview->GetPagesDrawn();
    SendMessage(preview->m_hWnd, WM_COMMAND, CPrintPreview::idZoomIn, 0);
    RunMessagesUntil([&] { return preview->GetPagesDrawn() > drawn; });
    EXPECT_EQ(preview->GetZoom(), 1);
    EXPECT_GT(preview->GetPagesDrawn(), drawn) << "zooming draws the page again";
    // Paging and zooming stay within one print run; "end" is logged when the preview closes.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare", "begin"}));

    SendMessage(preview->m_hWnd, WM_COMMAND, CPrintPreview::idClose, 0);
    RunPendingMessages();
    // The view has let go of the preview by now, so the local pointer isn't used after closing.
    EXPECT_EQ(view->GetPrintPreview(), nullptr);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"prepare", "begin", "end"}));
}

} // namespace
