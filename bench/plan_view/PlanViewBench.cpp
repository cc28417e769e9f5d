// The reference plan (200 employees, 50 projects, 2,000 activities, about 40,000 assignment pairs
// over a year, from the example builder) written into a fresh embedded database and opened through
// the program's own Open Plan path into the real main frame at 1920 by 1080 on the offscreen
// platform. Prints, one a line:
//   open-to-paint-ratio R  seconds from Open Plan to the first full paint of all three panes,
//                          divided by "Get plan" alone in the same run
//   repaint-ms X           a full repaint of both plan panes, best of several
//   scroll-ms Y            both panes scrolled by one week, best of several
//   drag-step-ms Z         one mouse move of a project drag across the activity pane, feedback
//                          drawn: the mean over the moves of the drags
//   drop-undo-ms W         the drop of that drag and its redraw, then Undo and its redraw: the best
//                          of the drags
// The details go to the error output. Ends with 1 when the plan or a gesture was not what it should be.
#include "PlanViewDriver.h"

#include "allocation/ui/ResourceSituationView.h"
#include "app/OpenPlanReplacing.h"
#include "app/PlanLoadGet.h"
#include "app/ProgramServices.h"
#include "app/settings/Options.h"
#include "app/shell/AppResources.h"
#include "app/shell/Doc.h"
#include "app/shell/MainFrame.h"
#include "controls/CPlanGridWnd.h"
#include "controls/PlanGrid.h"
#include "controls/TimeEdit.h"
#include "controls/ToolTipWindow.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "db/framework/IdSequence.h"
#include "example/ExampleDatabase.h"
#include "graphics/gestures/DutyModeManager.h"
#include "platform/broker/Connection.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/templates/TemplateFrameWindowClasses.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The application while the bench runs: help requests go nowhere.
class BenchApp : public CWinApp
{
public:
    using CWinApp::CWinApp;
    void WinHelp(DWORD_PTR, UINT) override {}
};

bool WriteReferencePlan(std::string& failure)
{
    ExampleParameters parameters;
    parameters.scale = ExampleScale::Reference();
    parameters.start.SetDate(2025, 1, 6);
    return WriteExampleDatabase(EmbeddedDataSourceFile(WorkingDataSourceName), parameters, failure);
}

// The window classes and managers the program sets up before its main window.
void PrepareAsTheProgram(HINSTANCE instance)
{
    RegisterAppResources();
    InitCommonControls();
    RegisterTimeEditClass(instance);
    RegisterPlanGridClass(instance);
    RegisterToolTipWindowClass();
    RegisterProjectTemplateWindowClass();
    RegisterProjectTemplateFrameWindowClass(instance);
    RegisterDutyTemplateFrameWindowClass(instance);
    GetOptions();
    GetPlanProjectModeManager();
    GetDutyModeManager();
}

// "Get plan" alone over the row, into a plan of its own, once to warm the file and once timed.
double GetPlanAlone(PlanID& row)
{
    {
        ActualPlan plan(&row);
        PlanLoadGet(plan);
    }
    ActualPlan plan(&row);
    const auto start = std::chrono::steady_clock::now();
    PlanLoadGet(plan);
    return Seconds(start);
}

int Fail(const char* what)
{
    std::fprintf(stderr, "plan view bench: %s\n", what);
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    const fs::path folder = fs::temp_directory_path() / "oribast-bench-plan-view";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "config");
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    // One screen of 1920 by 1080 for the main window to fill.
    const fs::path screens = folder / "screens.json";
    std::ofstream(screens) << R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                           << R"("logicalDpi":96,"dpr":1}]})";
    const std::string platform = "offscreen:configfile=" + screens.string();
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    InstallProgramServices();
    QApplication qt(argc, argv);
    BenchApp app("Oribast bench");
    int boxes = 0;
    SetMessageBoxAnswerer([&boxes](HWND, LPCSTR text, LPCSTR, UINT) {
        std::fprintf(stderr, "message box: %s\n", text);
        ++boxes;
        return IDOK;
    });

    std::string failure;
    const auto writing = std::chrono::steady_clock::now();
    if (!WriteReferencePlan(failure)) return Fail(failure.c_str());
    std::fprintf(stderr, "reference plan written in %.1f s\n", Seconds(writing));
    if (!GetODBCConnection()->Open("", "", WorkingDataSourceName)) return Fail("the database does not open");
    if (!SequenceTableExists()) CreateSequenceTable();

    PrepareAsTheProgram(app.m_hInstance);
    auto* docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(Doc), RUNTIME_CLASS(MainFrame),
                                               RUNTIME_CLASS(ResourceSituationView));
    app.AddDocTemplate(docTemplate);
    auto* document = static_cast<Doc*>(docTemplate->OpenDocumentFile(nullptr));
    auto* frame = static_cast<MainFrame*>(app.m_pMainWnd);
    if (!document || !frame) return Fail("the main window does not open");
    RunPendingMessages();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    RunPendingMessages();
    if (GetPlanIDMap().empty()) return Fail("the example holds no plan");
    PlanID& row = *GetPlanIDMap().begin()->second;

    const double getPlan = GetPlanAlone(row);
    PlanViewDriver driver(*frame);
    const auto opening = std::chrono::steady_clock::now();
    if (!ReplaceOpenPlan(row) || !GetActualPlan()) return Fail("the plan does not open");
    driver.PaintNow(app);
    const double open = Seconds(opening);
    std::fprintf(stderr, "Get plan alone %.3f s, Open Plan to the first paint %.3f s\n", getPlan, open);
    // The project list opens with the plan over the panes; the gestures need them free.
    document->Projects().Close();
    RunPendingMessages();

    PlanViewFigures figures;
    const bool measured = driver.Measure(figures);
    if (measured) {
        std::printf("open-to-paint-ratio %.2f\n", open / getPlan);
        std::printf("repaint-ms %.2f\n", figures.repaint);
        std::printf("scroll-ms %.2f\n", figures.scroll);
        std::printf("drag-step-ms %.2f\n", figures.dragStep);
        std::printf("drop-undo-ms %.2f\n", figures.dropUndo);
    } else {
        Fail(driver.Failure().c_str());
    }

    ClosePlan();
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
    RunPendingMessages();
    GetODBCConnection()->Close();
    fs::remove_all(folder);
    return measured && boxes == 0 ? 0 : 1;
}
