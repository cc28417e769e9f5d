/*
 * Drives a print job through a view's print command into a PDF file and turns that file back into
 * values a test can compare. Print hands the job to a temporary view in a frame, answers the print
 * dialog with the file's path and, once the window is destroyed, calls Read. Read takes the page
 * texts from PdfPageTexts, but the page sizes and words from pdftotext's box listing, so an empty
 * listing leaves those two lists empty.
 */
#include "PdfPrintout.h"
#include "PdfPrinter.h"

#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/Printing.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "printing/PrintJob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
// Runs a job as the activity plan view does: the device mode after preparing, then begin, the pages
// and the end.
class JobView : public CView
{
public:
    explicit JobView(std::unique_ptr<PrintJob> job) : job_(std::move(job)) {}

protected:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        if (!DoPreparePrinting(info)) return FALSE;
        // Comes after the dialog has been answered, so the job's own orientation wins over the one
        // picked there. A cancelled dialog returns before this step.
        job_->SetupDevMode(info);
        return TRUE;
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override { job_->BeginPrinting(dc, info); }
    void OnPrint(CDC* dc, CPrintInfo* info) override { job_->PrintPage(dc, info); }
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override { job_->EndPrinting(dc, info); }

private:
    std::unique_ptr<PrintJob> job_;
};

// The words of the file with their boxes, as pdftotext's bounding-box listing has them.
std::string BoundingBoxes(const std::string& file)
{
    const std::string listing = file + ".bbox.html";
    // A failed run gives an empty text, in which Read finds no matches.
    if (std::system(("pdftotext -bbox '" + file + "' '" + listing + "' 2>/dev/null").c_str()) != 0) return {};
    std::ifstream in(listing);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// pdftotext writes these for the XML specials.
std::string Unescape(std::string text)
{
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&amp;", "&"},
                                   {"&lt;", "<"},
                                   {"&gt;", ">"},
                                   {"&quot;", "\""},
                                   {"&apos;", "'"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}
} // namespace

PdfPrintout PdfPrintout::Print(std::unique_ptr<PrintJob> job, const std::string& file, short orientation)
{
    CWnd frame;
    EXPECT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    auto* view = new JobView(std::move(job)); // its window deletes it
    EXPECT_TRUE(view->Create(nullptr, "Printout", WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &frame, 1));
    // The answerer refers to this call's parameters by reference, so the former one has to be back
    // in place before Print returns.
    const PrintDialogAnswerer previous = SetPrintDialogAnswerer([&](PRINTDLG&, DEVMODE& mode) {
        std::strncpy(mode.dmOutputFile, file.c_str(), MAX_PATH - 1);
        mode.dmOrientation = orientation;
        return TRUE;
    });
    view->OnFilePrint();
    SetPrintDialogAnswerer(previous);
    frame.DestroyWindow();
    RunPendingMessages();
    return Read(file);
}

PdfPrintout PdfPrintout::Read(const std::string& file)
{
    PdfPrintout result;
    result.file = file;
    result.pages = PdfPageTexts(file);
    const std::string html = BoundingBoxes(file);
    const std::regex tag(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // Group 1 matches for a page tag only; a word fills groups 3 to 5. A page's tag stands
        // ahead of its words, so the number of sizes so far is the page number: after the second
        // tag the words get page 2.
        if (m[1].matched)
            result.pageSizes.emplace_back(std::stod(m[1]), std::stod(m[2]));
        else
            result.words.push_back(Word{static_cast<int>(result.pageSizes.size()), std::stod(m[3]),
                                        std::stod(m[4]), Unescape(m[5])});
    }
    return result;
}

std::string PdfPrintout::PageText(int page) const
{
    // Pages count from 1 and the vector from 0. Page 0 must fail the first test, as it would pass
    // the second and then index out of range.
    return page >= 1 && static_cast<std::size_t>(page) <= pages.size()
               ? pages[static_cast<std::size_t>(page - 1)]
               : std::string();
}
