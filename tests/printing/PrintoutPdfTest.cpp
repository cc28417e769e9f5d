/*
 * Prints a small plan's activity schedule, work schedule and job descriptions into PDF files and
 * reads the pages back to check their texts, word positions and page sizes. The fixture fills and
 * reopens the plan before each test; a test then builds a print job, hands it to
 * PdfPrintout::Print and inspects the result. Where the column lines matter, the same layout
 * functions draw on a RecordingPage instead, measured on the PDF printer's device context. The job
 * dialog's tests play scripted clicks and keep the resulting job in a JobCatcher. The print
 * options outlive a single test, so the fixture puts them back.
 */
#include "DateFieldSteps.h"
#include "DialogScript.h"
#include "HelpRecorder.h"
#include "PdfPrinter.h"
#include "PdfPrintout.h"
#include "PrintoutPlan.h"
#include "RecordingPage.h"

#include "app/settings/PrintOptions.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/win/gdi/Gdi.h"
#include "printing/ActivityPlanPrinter.h"
#include "printing/ActivitySchedulePrintJob.h"
#include "printing/DefaultMedia.h"
#include "printing/DutySchedulePrintJob.h"
#include "printing/JobPrintDialog.h"
#include "printing/JobPrintPrintJob.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "printing/SelectedObject.h"
#include "printing/VagtPlanPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{
// Counts a part inside a longer text too, so "12:30" is found in "08:00-12:30" as well as on its
// own. The expected counts below rely on that.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search resumes one character after each hit, not after its end, so overlapping hits
    // count: "aa" is in "aaa" twice.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Takes the print jobs handed to the activity plan view, as it would.
class JobCatcher : public EventSubscriber
{
public:
    JobCatcher()
    {
        // The entries tie each event type to its handler, so a catcher has to exist before the
        // dialog runs or it hears of no request.
        AddEntry(new TypedOnEventEntry<JobCatcher, RequestPreviewEvent>(this, &JobCatcher::OnPreview));
        AddEntry(new TypedOnEventEntry<JobCatcher, RequestPrintEvent>(this, &JobCatcher::OnPrint));
    }
    void OnPreview(RequestPreviewEvent* event) { Take(event, "preview"); }
    void OnPrint(RequestPrintEvent* event) { Take(event, "print"); }

    std::vector<std::string> requests;
    std::unique_ptr<PrintJob> job;

private:
    void Take(PrintRequestEvent* event, const char* kind)
    {
        // Each request's kind is kept, but only the latest job: a second request would replace the
        // first one's. That is why the tests check that there was exactly one request before they
        // look at the job.
        requests.emplace_back(kind);
        job = event->TakeJob();
    }
};

class PrintoutPdfTest : public PrintoutPlanTest
{
protected:
    void SetUp() override
    {
        // The base opens the plan that AddTheWeek fills, so it goes first. The options are read
        // before a test body can change them.
        PrintoutPlanTest::SetUp();
        AddTheWeek();
        pnLandscape = GetPrintOptions().GetPnLandscape();
        rnLandscape = GetPrintOptions().GetRnLandscape();
    }
    void TearDown() override
    {
        // Restored here rather than at the end of a test, so that a test left early by a failed
        // ASSERT does not pass its orientation on to the next.
        GetPrintOptions().SetPnLandscape(pnLandscape);
        GetPrintOptions().SetRnLandscape(rnLandscape);
        PrintoutPlanTest::TearDown();
    }
    std::string File(const std::string& name) const { return out.Path() + "/" + name; }

    // Belongs to the fixture object, which is new for each test, so file names need to differ only
    // within one test.
    TempFolder out;
    int pnLandscape = 0;
    int rnLandscape = 0;
};

TEST_F(PrintoutPdfTest, TheActivityListPrintsOneActivityAPageWithItsRequirementTotals)
{
    const PdfPrintout pdf =
        PdfPrintout::Print(std::make_unique<ActivitySchedulePrintJob>(), File("activities.pdf"));
    // One page for each of the activities Roof, Walls and Watch, in the order they were added.
    ASSERT_EQ(pdf.PageCount(), 3u);
    const std::string roof = pdf.PageText(1);
    for (const char* text : {"Projectactivity HB Harbour:Roof", "Page 1 of 3", "Joiner", "Helper", "Res.",
                             "Hours", "Sum", "An", "Bo", "08:00-16:00", "08:00-12:30"})
        EXPECT_NE(roof.find(text), std::string::npos) << text << " in\n" << roof;
    // The joiner's part is worked 8 hours on Tuesday and 4 1/2 on Saturday; the helper's 4 on
    // Tuesday, by Bo, and Saturday's 4 1/2 that nobody works count with the bar's times.
    EXPECT_EQ(Occurrences(roof, "12:30"), 3u) << roof;
    // The helper's total: Bo's 4:00 on Tuesday and the unworked 4:30 on Saturday make 8:30. The
    // three "12:30" are the end of Saturday's span in both requirements' columns and the joiner's
    // total, 8:00 + 4:30.
    EXPECT_EQ(Occurrences(roof, "08:30"), 1u) << roof;
    EXPECT_NE(pdf.PageText(2).find("Projectactivity HB Harbour:Walls"), std::string::npos);
    EXPECT_NE(pdf.PageText(3).find("Page 3 of 3"), std::string::npos);
    EXPECT_NE(pdf.PageText(3).find("22:00-06:00"), std::string::npos);
}

TEST_F(PrintoutPdfTest, TheWorkScheduleHasTheNightDutyOnTheDayItStartsAndInTheTotals)
{
    const PdfPrintout pdf = PdfPrintout::Print(std::make_unique<DutySchedulePrintJob>(), File("duties.pdf"));
    ASSERT_EQ(pdf.PageCount(), 1u);
    const std::string page = pdf.PageText(1);
    // "20:30" is Anna's sum: 8:00 on Tuesday, 4:30 on Saturday and 8:00 for the night. Without the
    // night duty, or with only its part before midnight, the sum would be another one.
    for (const char* text : {"Workschedule for Spring", "Page 1 of 1", "Activity", "HB Harbour:Watch",
                             "22:00-06:00", "HB Harbour:Roof", "20:30", "Sum"})
        EXPECT_NE(page.find(text), std::string::npos) << text << " in\n" << page;
    // The night duty's line is Thursday's.
    const std::size_t thursday = page.find(DateText(7));
    const std::size_t friday = page.find(DateText(8));
    ASSERT_NE(thursday, std::string::npos) << page;
    // Places in the page's text stand for the order of the lines: the duty has to come after
    // Thursday's date and before Friday's. A missing duty gives npos, which is less than nothing,
    // so the second comparison fails.
    const std::size_t night = page.find("22:00-06:00");
    EXPECT_LT(thursday, night);
    EXPECT_LT(night, friday);
}

namespace
{
// Whether the text is one of the time or hours columns: a heading, a time span or hours.
bool InTimeColumns(const std::string& text)
{
    // The hours may have more than two digits, as in "120:00", and the second half makes a span
    // such as "08:00-16:00". The expression is built once, since the function runs for every
    // recorded text.
    static const std::regex cell("[0-9]+:[0-9]{2}(-[0-9]{2}:[0-9]{2})?");
    // regex_match wants the whole text to fit, so a longer text that merely contains a time is
    // left out.
    return text == "Time" || text == "Hours" || std::regex_match(text, cell);
}

// Where the text printed in its font ends on the page.
long TextEnd(HDC dc, const RecordingPage::Text& text)
{
    // The font has to be selected while the text is measured, as the extent depends on the device
    // context's current font.
    const SelectedObject font(dc, CreateFontIndirect(&text.font));
    SIZE size{};
    GetTextExtentPoint32(dc, text.text.c_str(), static_cast<int>(text.text.size()), &size);
    // Reckoned from the measured width and not from the box's right edge, because the question is
    // whether the text outgrows its column.
    return text.box.left + size.cx;
}

// The first vertical line right of x that runs beside the box, on the text's page.
long NextLineRight(const RecordingPage& page, const RecordingPage::Text& text)
{
    // Stays LONG_MAX when no line qualifies, so a text with nothing to its right passes whatever
    // its width.
    long nearest = LONG_MAX;
    for (const RecordingPage::Line& line : page.lines) {
        // Compared with the box's left edge, not with the text's end, so that a line running
        // through the text is found. A text from 100 to 160 with lines at 150 and 220 gets 150,
        // and the check 160 <= 150 fails.
        if (line.page != text.page || line.from.x != line.to.x || line.from.x <= text.box.left) continue;
        // A line may be drawn upwards or downwards, so its ends are put in order first. One that
        // only touches the box's top or bottom edge does not count as beside it.
        const long top = std::min(line.from.y, line.to.y);
        const long bottom = std::max(line.from.y, line.to.y);
        if (bottom <= text.box.top || top >= text.box.bottom) continue;
        nearest = std::min(nearest, static_cast<long>(line.from.x));
    }
    return nearest;
}
} // namespace

// A requirement that someone works prints the times and hours of the duty piece it is paired
// with, whatever the day's bar covers: Bo works the helper's part of Tuesday from 08:00 to 12:00.
// A camp of five days, its bar from midnight to midnight, is watched by Bo for 120 hours from
// 06:00: its row and its total print "120:00" whole. In the printer's font, every text of the time
// and hours columns, the headings included, ends before the next line to its right.
TEST_F(PrintoutPdfTest, TheActivityListPrintsTheHoursWorkedInColumnsAsWideAsTheirTexts)
{
    // The bar runs from 11 March 00:00 to 16 March 00:00, the duty and its link from 11 March
    // 06:00 to 16 March 06:00. Both last 120 hours but start at different times, so the printed
    // span tells which of them was used.
    auto* camp = AddActivity("Camp", 1);
    Link(AddBar(camp, Hours(11, 0, 0, 0, 0, 16)), 0, AddDuty(1, Hours(11, 6, 0, 6, 0, 16)),
         Hours(11, 6, 0, 6, 0, 16));
    const PdfPrintout pdf =
        PdfPrintout::Print(std::make_unique<ActivitySchedulePrintJob>(), File("hours.pdf"));
    ASSERT_EQ(pdf.PageCount(), 4u);
    const std::string roof = pdf.PageText(1);
    // The bar covers 08:00-16:00 for both requirements. Had the helper's column taken the bar's
    // times, this span would be there twice and "08:00-12:00" not at all.
    EXPECT_EQ(Occurrences(roof, "08:00-16:00"), 1u) << "the joiner's Tuesday, by Anna\n" << roof;
    EXPECT_EQ(Occurrences(roof, "08:00-12:00"), 1u) << "the helper's Tuesday, by Bo\n" << roof;
    EXPECT_EQ(Occurrences(roof, "04:00"), 1u) << roof;
    const std::string watched = pdf.PageText(4);
    ASSERT_NE(watched.find("Projectactivity HB Harbour:Camp"), std::string::npos) << watched;
    EXPECT_NE(watched.find("06:00-06:00"), std::string::npos) << watched;
    int whole = 0;
    // Compared word by word, since a search in the page's text would not tell a whole "120:00"
    // from one inside a longer word.
    for (const PdfPrintout::Word& word : pdf.words)
        if (word.page == 4 && word.text == "120:00") ++whole;
    EXPECT_EQ(whole, 2) << "the row's hours and the total\n" << watched;

    // The PDF is read back as words, without the column lines, so the layout is repeated on a
    // recording page. It gets the printer's line height, page and device context to make its
    // columns as wide as the printed ones.
    PdfPrinter printer;
    DefaultMedia media(printer.Dc());
    RecordingPage page(media.GetLineHeight(), media.GetPageRect(), media.GetHdc());
    LayoutActivitySchedule(&page, GetActualPlan()->GetProjectList());
    int checked = 0;
    for (const RecordingPage::Text& text : page.texts) {
        if (!InTimeColumns(text.text)) continue;
        ++checked;
        EXPECT_LE(TextEnd(media.GetHdc(), text), NextLineRight(page, text))
            << "\"" << text.text << "\" on page " << text.page;
    }
    // Keeps the loop from passing on nothing, should the texts no longer look like times or the
    // layout record none.
    EXPECT_GT(checked, 20);
}

// Every text box and line of the schedules stays on the page, however many requirements or
// employees there are, upright or across.
TEST_F(PrintoutPdfTest, NoColumnFallsBeyondThePagesRightEdge)
{
    // With Anna and Bo there are now seven employees, and "Wide" brings seven requirements, so
    // both schedules have more columns than the two of the week's plan.
    AddEmployees({"Cleo", "Dan", "Eve", "Finn", "Gus"});
    AddBar(AddActivity("Wide", 7), Hours(11, 8, 0, 9, 0));
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        PdfPrinter printer(landscape);
        DefaultMedia media(printer.Dc());
        const std::vector<std::function<void(Page*)>> layouts = {
            [](Page* page) { LayoutActivitySchedule(page, GetActualPlan()->GetProjectList()); },
            [](Page* page) { PrintWorkSchedules(page, *GetActualPlan()); }};
        for (const auto& layout : layouts) {
            // A new recording for each layout, so texts and lines of one schedule are not checked
            // again with the other.
            RecordingPage page(media.GetLineHeight(), media.GetPageRect(), media.GetHdc());
            layout(&page);
            const long right = media.GetPageRect().right;
            for (const RecordingPage::Text& text : page.texts)
                EXPECT_LE(text.box.right, right) << text.text;
            for (const RecordingPage::Line& line : page.lines) {
                EXPECT_LE(line.from.x, right);
                EXPECT_LE(line.to.x, right);
            }
            EXPECT_GT(page.texts.size(), 0u);
        }
    }
    const PdfPrintout duties = PdfPrintout::Print(std::make_unique<DutySchedulePrintJob>(), File("wide.pdf"));
    // Seven employees take three pages, and the fourth and sixth, Dan and Finn, are both on the
    // second: columns that do not fit go on to another page instead of over the edge.
    ASSERT_EQ(duties.PageCount(), 3u);
    for (const char* name : {"Da", "Fi"})
        EXPECT_NE(duties.PageText(2).find(name), std::string::npos);
    // Words count their pages from 1 and pageSizes is indexed from 0, hence the subtraction.
    for (const PdfPrintout::Word& word : duties.words)
        EXPECT_LE(word.xMax, duties.pageSizes[static_cast<std::size_t>(word.page - 1)].first) << word.text;
}

// The print option decides, whatever the print dialog chose.
TEST_F(PrintoutPdfTest, TheOrientationComesFromThePrintOption)
{
    // In each case the two options have opposite values, so a job that read the other schedule's
    // option would come out the wrong way round. The dialog's value is 1 where landscape is
    // expected and 2 where upright is.
    struct {
        const char* name;
        int pn;
        int rn;
        std::function<std::unique_ptr<PrintJob>()> job;
        short dialog;
        bool landscape;
    } cases[] = {
        {"activities across", 1, 0, [] { return std::make_unique<ActivitySchedulePrintJob>(); }, 1, true},
        {"activities upright", 0, 1, [] { return std::make_unique<ActivitySchedulePrintJob>(); }, 2, false},
        {"duties across", 0, 1, [] { return std::make_unique<DutySchedulePrintJob>(); }, 1, true},
        {"duties upright", 1, 0, [] { return std::make_unique<DutySchedulePrintJob>(); }, 2, false},
        {"job descriptions across", 1, 0,
         [] { return std::make_unique<JobPrintPrintJob>(GetActualPlan()->GetPeriod()); }, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetPrintOptions().SetPnLandscape(c.pn);
        GetPrintOptions().SetRnLandscape(c.rn);
        // The job is made only now, after both options are set, whether it reads them when built
        // or when printed.
        const PdfPrintout pdf = PdfPrintout::Print(c.job(), File(std::string(c.name) + ".pdf"), c.dialog);
        ASSERT_GE(pdf.PageCount(), 1u);
        // Landscape means a first page wider than high.
        EXPECT_EQ(pdf.pageSizes[0].first > pdf.pageSizes[0].second, c.landscape);
    }
}

TEST_F(PrintoutPdfTest, TheJobDescriptionsOfThePeriodChosenInTheDialog)
{
    JobCatcher catcher;
    const std::string caption = "Print job describtions";
    std::vector<std::string> shown;
    // The two dates are read inside the step, while the dialog still exists, and before the click
    // that closes it.
    DialogScript script({{caption, [&](HWND dialog) {
                              shown = {DialogScript::Text(GetDlgItem(dialog, JobPrintDialog::FromId)),
                                       DialogScript::Text(GetDlgItem(dialog, JobPrintDialog::ToId))};
                              DialogScript::Click(dialog, JobPrintDialog::PrintId);
                          }}});
    EXPECT_EQ(RunJobPrintDialog(), 1);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shown, (std::vector<std::string>{date_steps::Shown(Date(2024, 3, 4)),
                                               date_steps::Shown(Date(2024, 3, 17))}));
    ASSERT_EQ(catcher.requests, std::vector<std::string>{"print"});
    auto* job = dynamic_cast<JobPrintPrintJob*>(catcher.job.get());
    ASSERT_NE(job, nullptr);
    // The dialog shows the last day itself, 17 March, while the job's period ends at the start of
    // the next, 18 March, as the plan's own period does.
    EXPECT_EQ(job->GetPeriod(), Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)));

    // The print takes the job over, so the plain pointer above is not used from here on.
    const PdfPrintout pdf = PdfPrintout::Print(std::move(catcher.job), File("jobs.pdf"));
    ASSERT_EQ(pdf.PageCount(), 3u);
    const std::string roof = pdf.PageText(1);
    // Roof has bars on Tuesday and Saturday, hence two working days. Anna's 8:00 and 4:30 add up
    // to 12:30; Bo's one link is 4:00.
    for (const char* text :
         {"Job description", "Project:", "HB Harbour", "Project activity:", "Roof", "2 working days.",
          "Quay 3", "Resource assignments:", "Person", "Anna", "12:30", "Bo", "04:00"})
        EXPECT_NE(roof.find(text), std::string::npos) << text << " in\n" << roof;
    EXPECT_NE(pdf.PageText(2).find("Walls"), std::string::npos);
    EXPECT_EQ(pdf.PageText(2).find("Anna"), std::string::npos) << "nobody works on the walls";
}

// To on the plan's last day is the whole plan; a day later is outside it, and a To before From
// chooses no day: each is refused, and the dialog stays open for another choice. Help is topic 21.
TEST_F(PrintoutPdfTest, APeriodOutsideThePlanIsRefusedAndTheDialogStaysOpen)
{
    HelpRecorder app;
    JobCatcher catcher;
    const std::string caption = "Print job describtions";
    // Message boxes are answered with IDOK in code and their texts kept in the order they came.
    // The previous answerer is put back once the dialog has closed.
    const MessageBoxAnswerer previous = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
        messages.emplace_back(text);
        return IDOK;
    });
    const auto preview = [](HWND dialog) { DialogScript::Click(dialog, JobPrintDialog::PreviewId); };
    std::vector<DialogScript::Step> steps;
    steps.push_back({caption, [](HWND dialog) { DialogScript::Click(dialog, JobPrintDialog::HelpId); }});
    // 18 March is where the plan's period ends, so as an included last day it is one too many. The
    // next preview gives the first message.
    date_steps::Pick(steps, caption, JobPrintDialog::ToId, Date(2024, 3, 18));
    steps.push_back({caption, preview});
    // From 9 to 8 March lies inside the plan, so only the order of the dates can be refused.
    // Setting To to 9 March then leaves a period of a single day, which is accepted.
    date_steps::Pick(steps, caption, JobPrintDialog::FromId, Date(2024, 3, 9));
    date_steps::Pick(steps, caption, JobPrintDialog::ToId, Date(2024, 3, 8));
    steps.push_back({caption, preview});
    date_steps::Pick(steps, caption, JobPrintDialog::ToId, Date(2024, 3, 9));
    steps.push_back({caption, preview});
    DialogScript script(steps);
    EXPECT_EQ(RunJobPrintDialog(), 1);
    SetMessageBoxAnswerer(previous);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Dates outside plan range.", "To must not be before From."}));
    EXPECT_EQ(app.requests, (std::vector<std::pair<DWORD_PTR, UINT>>{{21, HELP_CONTEXTPOPUP}}));
    ASSERT_EQ(catcher.requests, std::vector<std::string>{"preview"});
    auto* job = dynamic_cast<JobPrintPrintJob*>(catcher.job.get());
    ASSERT_NE(job, nullptr);
    // From and To on the same day give one whole day: the end is the start of 10 March.
    EXPECT_EQ(job->GetPeriod(), Range<Time>(Date(2024, 3, 9), Date(2024, 3, 10)));
}

// The first page of each printout, saved as a picture when asked for.
TEST_F(PrintoutPdfTest, PrintoutPictures)
{
    const char* folder = std::getenv("ORIBAST_PRINTOUT_PICTURES");
    // The skip leaves the test at once, so nothing is printed without a folder.
    if (!folder) GTEST_SKIP() << "set ORIBAST_PRINTOUT_PICTURES to the pictures' folder";
    const struct {
        const char* name;
        std::function<std::unique_ptr<PrintJob>()> job;
    } printouts[] = {
        {"activity-schedule", [] { return std::make_unique<ActivitySchedulePrintJob>(); }},
        {"work-schedule", [] { return std::make_unique<DutySchedulePrintJob>(); }},
        {"job-description", [] { return std::make_unique<JobPrintPrintJob>(GetActualPlan()->GetPeriod()); }},
    };
    for (const auto& printout : printouts) {
        const std::string pdf = File(std::string(printout.name) + ".pdf");
        // Printed for the file alone: the picture is rendered from it, and saved outside the
        // test's temporary folder.
        PdfPrintout::Print(printout.job(), pdf);
        EXPECT_TRUE(
            RenderPdfPage(pdf, 1, 60)
                .save(QString::fromStdString(std::string(folder) + "/printout-" + printout.name + ".png")));
    }
}
} // namespace
