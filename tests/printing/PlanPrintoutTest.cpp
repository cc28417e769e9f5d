#include "../app/shell/PlanPanesFixture.h"
#include "PdfPrinter.h"
#include "app/ResolutionManager.h"
#include "app/settings/PrintOptions.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "core/catalogues/TaskType.h"
#include "core/events/CreateProjectEvent.h"
#include "core/events/DBAddPlanProjectEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/time/Day.h"
#include "platform/mfc/CPrintPreview.h"
#include "platform/win/gdi/Printing.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Window.h"
#include "printing/NewProjectPlanPrintJob.h"
#include "printing/ProjectPrintJob.h"
#include "printing/ProjectPrintTemplateWindow.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The stored plan of two weeks with the project "Harbour": one activity on each of the given task
// rows, each over two days.
class PlanPrintoutTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        StoreAndReopenPlan();
        RunPendingMessages();
    }
    void TearDown() override
    {
        SetPrintDialogAnswerer(nullptr);
        PlanPanesTest::TearDown();
    }

    // The activities follow one another from the day on; each row's own item lies on the 4th
    // for the first row, on the 5th for the next.
    Project<Time>* AddProject(const char* title, const std::vector<int>& rows, int day = 5)
    {
        ActualPlan& plan = *GetActualPlan();
        auto* project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().AssignChars(title);
        project->PeriodRef() = plan.GetPeriod();
        plan.GetProjectList().Append(project);
        for (int index : rows) {
            auto* taskRow = plan.GetActivitySchema().At(std::size_t(index));
            const Range<Day<Time>> days(Day<Time>(Date(2024, 3, day)), Day<Time>(Date(2024, 3, day + 2)));
            DoCommand(new AddProjectActivityCommand<Time>(taskRow, project, days, 0));
            day += 2;
        }
        RunPendingMessages();
        return project;
    }

    // The print dialog answered with the PDF file and the orientation picked there.
    void AnswerPrintDialog(short orientation = DMORIENT_PORTRAIT)
    {
        SetPrintDialogAnswerer([this, orientation](PRINTDLG&, DEVMODE& mode) {
            std::strncpy(mode.dmOutputFile, output.c_str(), MAX_PATH - 1);
            mode.dmOrientation = orientation;
            return TRUE;
        });
    }
    static PlanPrintSettings Settings(int across, int down, std::string title = "March plan")
    {
        return PlanPrintSettings{across, down, 0, std::move(title), "Period : March"};
    }
    void Print(PrintJob* job)
    {
        PublishEvent(new RequestPrintEvent(job));
        RunPendingMessages();
    }
    // With ORIBAST_KEEP_PRINTOUTS naming a folder, the last printout is kept there under the name.
    void Keep(const char* name) const
    {
        if (const char* folder = std::getenv("ORIBAST_KEEP_PRINTOUTS"))
            std::filesystem::copy_file(output, std::string(folder) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    TempFolder pdfFolder;
    std::string output = pdfFolder.Path() + "/plan.pdf";
};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(PlanPrintoutTest, PlanSpreadsOverTheSheetsWithTheirFooters)
{
    AddProject("Harbour", {0, 1});
    ActivityPlanView* view = Activities();
    const int width = view->GetColumnWidth(), height = view->GetRowHeight();
    const int levelWidth = view->GetRowLevelWidth(), header = view->GetColumnHeaderHeight();
    const struct {
        int across, down;
    } grids[] = {{1, 1}, {3, 2}, {0, 0}};
    for (const auto& grid : grids) {
        SCOPED_TRACE(std::to_string(grid.across) + " x " + std::to_string(grid.down));
        AnswerPrintDialog();
        Print(new NewProjectPlanPrintJob(view, Settings(grid.across, grid.down)));
        EXPECT_EQ(view->GetPrintJob(), nullptr) << "the view deleted the job after the run";

        const std::vector<std::string> pages = PdfPageTexts(output);
        // No sheets across or down still prints one.
        const int across = std::max(1, grid.across), down = std::max(1, grid.down);
        ASSERT_EQ(pages.size(), std::size_t(across * down));
        for (int row = 0; row < down; ++row)
            for (int column = 0; column < across; ++column) {
                const std::string footer = "Tessivane' Oribast (Row " + std::to_string(row + 1) + ", Col " +
                                           std::to_string(column + 1) + ")";
                EXPECT_TRUE(Contains(pages[std::size_t(row * across + column)], footer)) << footer;
            }
        // The title band is centred over the whole top row of sheets.
        std::string topRow;
        for (int column = 0; column < across; ++column)
            topRow += pages[std::size_t(column)];
        EXPECT_TRUE(Contains(topRow, "March plan"));
        EXPECT_TRUE(Contains(topRow, "Period : March"));
        // The bars' titles stand in the picture; with one sheet they are on it.
        if (across * down == 1) {
            EXPECT_TRUE(Contains(pages[0], "Harbour")) << pages[0];
            Keep("plan-printout.pdf");
        }
        // The screen grid is as it was.
        EXPECT_EQ(view->GetColumnWidth(), width);
        EXPECT_EQ(view->GetRowHeight(), height);
        EXPECT_EQ(view->GetRowLevelWidth(), levelWidth);
        EXPECT_EQ(view->GetColumnHeaderHeight(), header);
    }
}

TEST_F(PlanPrintoutTest, OrientationComesFromTheSettingWhateverTheDialogSays)
{
    const struct {
        int landscape;
        short picked;
    } cases[] = {{1, DMORIENT_PORTRAIT}, {0, DMORIENT_LANDSCAPE}};
    const int previous = GetPrintOptions().GetPgLandscape();
    for (const auto& c : cases) {
        GetPrintOptions().SetPgLandscape(c.landscape);
        AnswerPrintDialog(c.picked);
        Print(new NewProjectPlanPrintJob(Activities(), Settings(1, 1)));
        const QImage page = RenderPdfPage(output, 1, 10);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.width() > page.height(), c.landscape == 1) << page.width() << " x " << page.height();
    }
    GetPrintOptions().SetPgLandscape(previous);
}

TEST_F(PlanPrintoutTest, PreviewPagedBackAndForthDrawsEachPageAlike)
{
    AddProject("Harbour", {0, 1});
    AnswerPrintDialog();
    PublishEvent(new RequestPreviewEvent(new NewProjectPlanPrintJob(Activities(), Settings(3, 1))));
    RunPendingMessages();
    CPrintPreview* preview = Activities()->GetPrintPreview();
    ASSERT_NE(preview, nullptr);
    std::vector<QImage> first;
    for (UINT page : {1u, 2u, 3u}) {
        preview->GoToPage(page);
        preview->UpdateWindow();
        const QImage* image = PreviewPageImage(preview->GetPreviewDC()->m_hDC);
        ASSERT_NE(image, nullptr);
        first.push_back(image->copy());
    }
    EXPECT_NE(first[0], first[1]);
    for (UINT page : {2u, 1u, 3u, 2u}) {
        preview->GoToPage(page);
        preview->UpdateWindow();
        EXPECT_EQ(*PreviewPageImage(preview->GetPreviewDC()->m_hDC), first[page - 1]) << "page " << page;
    }
    preview->SendMessage(WM_COMMAND, CPrintPreview::idClose, 0);
    RunPendingMessages();
    EXPECT_EQ(Activities()->GetPrintJob(), nullptr);
}

TEST_F(PlanPrintoutTest, ProjectPrintoutShowsTheProjectsRowsInTheOrderItReachesThem)
{
    // From the 6th, clear of the second row's own item.
    Project<Time>* project = AddProject("Harbour", {1, 0, 1}, 6);
    ActualPlan& plan = *GetActualPlan();
    const std::size_t activities = project->GetActivities().Count();
    AnswerPrintDialog();
    auto* job = new ProjectPrintJob(project, Settings(1, 1, "Harbour printout"));
    ASSERT_NE(job->GetWindow(), nullptr);
    EXPECT_FALSE(job->GetWindow()->IsWindowVisible());
    EXPECT_EQ(job->GetPlan()->GetActivitySchema().Count(), 2u);
    const std::string first = plan.GetActivitySchema().At(1)->GetItem()->GetTaskType()->GetTitle();
    const std::string second = plan.GetActivitySchema().At(0)->GetItem()->GetTaskType()->GetTitle();
    Print(job);

    Keep("project-printout.pdf");
    const std::vector<std::string> pages = PdfPageTexts(output);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Contains(pages[0], "Harbour printout"));
    // Beside the title, the bars' titles over the project's days.
    std::size_t names = 0;
    for (std::size_t at = pages[0].find("Harbour"); at != std::string::npos;
         at = pages[0].find("Harbour", at + 1))
        ++names;
    EXPECT_GE(names, 2u) << pages[0];
    EXPECT_TRUE(Contains(pages[0], "Tessivane' Oribast (Row 1, Col 1)"));
    // The rows in the order the activities first reach them.
    ASSERT_TRUE(Contains(pages[0], first)) << pages[0];
    ASSERT_TRUE(Contains(pages[0], second));
    EXPECT_LT(pages[0].find(first), pages[0].find(second));
    // The open plan and its project are as they were.
    EXPECT_EQ(GetActualPlan(), &plan);
    EXPECT_EQ(project->GetActivities().Count(), activities);
    EXPECT_EQ(plan.GetProjectList().Count(), 1u);
}

TEST_F(PlanPrintoutTest, UnplannedProjectPrintsTheEmptyFrame)
{
    Project<Time>* project = AddProject("Empty", {});
    AnswerPrintDialog();
    Print(new ProjectPrintJob(project, Settings(1, 2, "Nothing planned")));
    const std::vector<std::string> pages = PdfPageTexts(output);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Contains(pages[0], "Nothing planned"));
    EXPECT_TRUE(Contains(pages[1], "Tessivane' Oribast (Row 2, Col 1)"));
}

TEST_F(PlanPrintoutTest, CancelledPrintDialogLeavesNoJobAndNoWindow)
{
    Project<Time>* project = AddProject("Harbour", {0});
    SetPrintDialogAnswerer([](PRINTDLG&, DEVMODE&) { return FALSE; });
    auto* job = new ProjectPrintJob(project, Settings(1, 1));
    const HWND hidden = job->GetWindow()->m_hWnd;
    ASSERT_TRUE(IsWindow(hidden));
    Print(job);
    EXPECT_EQ(Activities()->GetPrintJob(), nullptr);
    EXPECT_FALSE(IsWindow(hidden));
    // The next printout starts at once.
    AnswerPrintDialog();
    Print(new NewProjectPlanPrintJob(Activities(), Settings(1, 1)));
    EXPECT_EQ(PdfPageTexts(output).size(), 1u);
}

// The recorded plan printout draws the pane's own column headers, which a rebuild after a change
// of resolution and the plan's closing delete: the preview ends before, as by its Close button,
// and its job goes with it.
TEST_F(PlanPrintoutTest, APreviewEndsWhenTheResolutionChangesOrThePlanCloses)
{
    ActivityPlanView& activities = *Activities();
    ResolutionManager& resolutions = ResolutionManager::Instance();
    Resolution* before = resolutions.GetCurrent();
    Resolution* other = resolutions.GetResolutions().at(before == resolutions.GetResolutions().at(0) ? 1 : 0);
    const auto open = [&] {
        PublishEvent(new RequestPreviewEvent(new NewProjectPlanPrintJob(&activities, Settings(1, 1))));
        RunPendingMessages();
        return activities.GetPrintPreview() != nullptr;
    };
    // A preview still open draws its page again, over headers that must still be there.
    const auto repaint = [&] {
        if (CPrintPreview* preview = activities.GetPrintPreview()) {
            preview->Invalidate(TRUE);
            preview->UpdateWindow();
        }
    };

    ASSERT_TRUE(open());
    resolutions.SetResolution(other);
    RunPendingMessages();
    repaint();
    EXPECT_EQ(activities.GetPrintPreview(), nullptr);
    EXPECT_EQ(activities.GetPrintJob(), nullptr);
    EXPECT_GT(activities.GetColumnCount(), 0) << "the pane was rebuilt";

    ASSERT_TRUE(open());
    ClosePlan();
    RunPendingMessages();
    repaint();
    EXPECT_EQ(activities.GetPrintPreview(), nullptr);
    EXPECT_EQ(activities.GetPrintJob(), nullptr);
    resolutions.SetResolution(before);
    RunPendingMessages();
}

namespace
{
// The projects announced as added, with the plan each belongs to.
class AddedProjects : public EventSubscriber
{
public:
    AddedProjects()
    {
        AddEntry(new TypedOnEventEntry<AddedProjects, CreateProjectEvent>(this, &AddedProjects::OnCreate));
    }
    void OnCreate(CreateProjectEvent* event) { projects.push_back(event->GetProject()); }
    std::vector<Project<Time>*> projects;
};
} // namespace

// A project that a service stores while a project printout is previewed reaches the open plan
// alone: the printout's plan takes no event, so it loads and announces no copy of its own.
TEST_F(PlanPrintoutTest, AServicesProjectDuringAProjectPreviewReachesOnlyTheOpenPlan)
{
    Project<Time>* project = AddProject("Harbour", {0});
    ActualPlan& plan = *GetActualPlan();
    const std::size_t projects = plan.GetProjectList().Count();
    auto* job = new ProjectPrintJob(project, Settings(1, 1));
    PublishEvent(new RequestPreviewEvent(job));
    RunPendingMessages();
    ASSERT_NE(Activities()->GetPrintPreview(), nullptr);
    ASSERT_EQ(Activities()->GetPrintJob(), job);

    AddedProjects added;
    RunSql("INSERT INTO PlanProject (id, shortTitle, title, site, color, manDays, plannedDays, startAt) "
           "VALUES (500, 'T', 'Tunnel', 'South', 0, 0, 0, 0)");
    PublishEvent(new DBAddPlanProjectEvent(500));
    RunPendingMessages();
    ASSERT_EQ(added.projects.size(), 1u);
    EXPECT_EQ(added.projects.front()->GetPlanInstance(), static_cast<PlanInstance*>(&plan));
    EXPECT_EQ(plan.GetProjectList().Count(), projects + 1);
    EXPECT_EQ(job->GetPlan()->GetProjectList().Count(), 1u) << "the printout's plan holds its project only";

    SendMessage(Activities()->GetPrintPreview()->m_hWnd, WM_COMMAND, CPrintPreview::idClose, 0);
    RunPendingMessages();
    EXPECT_EQ(Activities()->GetPrintJob(), nullptr);
    EXPECT_EQ(plan.GetProjectList().Count(), projects + 1);
}
} // namespace
