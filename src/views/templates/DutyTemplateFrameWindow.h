#pragma once

#include "app/DutyTemplateHandler.h"
#include "core/plan/DutyTemplatePlan.h"
#include "views/templates/TemplateFrameWindow.h"

class DutyTemplateWindow;

// The window in which one duty template is edited, with its own template plan and undo history,
// registered under that plan while it is open.
class DutyTemplateFrameWindow : public TemplateFrameWindow, public DutyTemplateHandler
{
public:
    // Builds the template plan from the record, registers the window and loads the template.
    explicit DutyTemplateFrameWindow(const DutyTemplateID& record);
    ~DutyTemplateFrameWindow() override;

    // Creates the window and its plan view and shows it; false when no window could be made, and
    // the object is gone then.
    bool Open();

    // DutyTemplateHandler
    bool SaveIfModified() override { return SaveWhenModified(); }
    int Close() override { return DestroyWindow(); }

    DutyTemplatePlan& GetPlan() { return plan_; }
    DutyTemplateWindow* GetView() const;

protected:
    PlanView<CPlanGridWnd>* NewChildView() override;
    Plan<TimeSpan>& GetTemplatePlan() override { return plan_; }
    UndoClient& GetTemplateHistory() override { return plan_; }
    bool SaveTemplate() override { return plan_.Save(); }

    void OnClear();
    void OnDutyTypes();

    DECLARE_MESSAGE_MAP()

private:
    DutyTemplatePlan plan_;
};

// Opens a window on the duty template of the record; the window ends itself. Null when no window
// could be made.
DutyTemplateFrameWindow* OpenDutyTemplateWindow(const DutyTemplateID& record);
