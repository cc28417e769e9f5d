#pragma once

#include "core/framework/ModelForward.h"
#include "printing/NewProjectPlanPrintJob.h"
#include "printing/PrintJob.h"

#include <memory>

class ActualPlan;
class PlanID;
class ProjectPrintTemplateWindow;

// One project of the open plan as a graphical plan printout: a plan of only that project and the
// task rows its activities lie on, shown in a hidden window that the graphical plan printout prints.
// The plan refers to the real project, tasks and rows and never changes them; it and the window live
// as long as the job.
class ProjectPrintJob : public PrintJob
{
public:
    ProjectPrintJob(Project<Time>* project, PlanPrintSettings settings);
    ~ProjectPrintJob() override;

    DEVMODE* SetupDevMode(CPrintInfo* info) override { return inner_->SetupDevMode(info); }
    void BeginPrinting(CDC* dc, CPrintInfo* info) override { inner_->BeginPrinting(dc, info); }
    void PrintPage(CDC* dc, CPrintInfo* info) override { inner_->PrintPage(dc, info); }
    void EndPrinting(CDC* dc, CPrintInfo* info) override { inner_->EndPrinting(dc, info); }

    Project<Time>* GetProject() const { return project_; }
    const PlanPrintSettings& GetHeader() const { return inner_->GetHeader(); }
    ActualPlan* GetPlan() const { return plan_.get(); }
    ProjectPrintTemplateWindow* GetWindow() const { return window_; }

private:
    void BuildPlan();

    Project<Time>* project_;
    std::unique_ptr<PlanID> record_;
    std::unique_ptr<ActualPlan> plan_;
    ProjectPrintTemplateWindow* window_ = nullptr; // deletes itself with its window
    std::unique_ptr<NewProjectPlanPrintJob> inner_;
};
