#pragma once

#include "../PlanDatabase.h"
#include "HelpRecorder.h"

#include "app/shell/Doc.h"
#include "app/shell/MainFrame.h"
#include "core/plan/PlanID.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CWinApp.h"

#include <memory>

// The program's document template with its main frame on a fresh database, and a plan record over two
// weeks that a test may open.
class MainFrameTest : public PlanDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the frame as at start-up; the first activation of the run restores the stored placement.
    void OpenFrame();
    void CloseFrame();
    void OpenTestPlan();

    HelpRecorder app{"Oribast test"};
    // The document class the template creates; a fixture may set its own before SetUp.
    const CRuntimeClass* documentClass = RUNTIME_CLASS(Doc);
    CSingleDocTemplate* docTemplate = nullptr;
    Doc* document = nullptr;
    MainFrame* frame = nullptr;
    std::unique_ptr<PlanID> row;
};
