/*
 * Brings up the main frame on a fresh plan database for each test and takes it down again. SetUp
 * readies database, resources and window classes first, because opening the frame already creates
 * the panes. TearDown goes the other way: plan, frame, database.
 */
#include "MainFrameFixture.h"

#include "allocation/ui/ResourceSituationView.h"
#include "app/shell/AppResources.h"
#include "controls/PlanGrid.h"
#include "controls/ToolTipWindow.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "db/plan/PlanRegister.h"
#include "platform/win/messages/SimulatedInput.h"

void MainFrameTest::SetUp()
{
    PlanDatabaseTest::SetUp();
    RegisterAppResources();
    // The plan panes are plan grids with hover tooltips.
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    RegisterToolTipWindowClass();
    // This state outlasts a frame, so it is cleared here to let the first activation in each test
    // restore the placement.
    MainFrame::ForgetPlacementRestored();
    row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                   PlanID::UnchangedPeriod());
    ASSERT_EQ(InsertPlanRecord(*row), 0);
    OpenFrame();
}

void MainFrameTest::TearDown()
{
    ClosePlan();
    CloseFrame();
    PlanDatabaseTest::TearDown();
}

void MainFrameTest::OpenFrame()
{
    docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, documentClass, RUNTIME_CLASS(MainFrame),
                                         RUNTIME_CLASS(ResourceSituationView));
    app.AddDocTemplate(docTemplate);
    document = static_cast<Doc*>(docTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(document, nullptr);
    frame = static_cast<MainFrame*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    RunPendingMessages();
}

void MainFrameTest::CloseFrame()
{
    // TearDown also runs after a fatal failure in SetUp, when there may be no frame yet.
    if (!frame) return;
    // Not the main window any more, so its end does not end a message loop.
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
    frame = nullptr;
    RunPendingMessages();
}

void MainFrameTest::OpenTestPlan()
{
    OpenPlan(*row);
    RunPendingMessages();
}
