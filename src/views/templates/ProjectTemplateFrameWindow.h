#pragma once

#include "app/TemplateProjectHandler.h"
#include "core/plan/TemplatePlan.h"
#include "views/templates/TemplateFrameWindow.h"

class ProjectTemplateWindow;

// The window in which one project template is edited, with its own template plan and undo
// history, registered under that plan while it is open.
class ProjectTemplateFrameWindow : public TemplateFrameWindow, public TemplateProjectHandler
{
public:
    // Builds the template plan from the record, registers the window and loads the template.
    explicit ProjectTemplateFrameWindow(const ProjectTemplateID& record);
    ~ProjectTemplateFrameWindow() override;

    // Creates the window and its plan view and shows it; false when no window could be made, and
    // the object is gone then.
    bool Open();

    // TemplateProjectHandler
    int IsEditable() override { return editing_; }
    int IsPertMode() override { return editing_ && pert_; }
    int IsPenMode() override { return editing_ && pen_; }
    bool SaveIfModified() override { return SaveWhenModified(); }
    int Close() override { return DestroyWindow(); }

    TemplatePlan& GetPlan() { return plan_; }
    ProjectTemplateWindow* GetView() const;

protected:
    PlanView<CPlanGridWnd>* NewChildView() override;
    Plan<TimeSpan>& GetTemplatePlan() override { return plan_; }
    UndoClient& GetTemplateHistory() override { return plan_; }
    bool SaveTemplate() override { return plan_.Save(); }
    void OnInitOtherMenuPopup(CMenu* popup, UINT index) override;

    void OnSaveAs();
    void OnClear();
    void OnPen();
    void OnPert();
    void OnPrint();
    void OnPreview();
    void OnUpdatePert(CCmdUI* state);
    void OnUpdatePen(CCmdUI* state);

    DECLARE_MESSAGE_MAP()

private:
    TemplatePlan plan_;
    int editing_ = 1;
    int pert_ = 0;
    int pen_ = 0;
};

// Opens a window on the project template of the record; the window ends itself. Null when no
// window could be made.
ProjectTemplateFrameWindow* OpenProjectTemplateWindow(const ProjectTemplateID& record);
