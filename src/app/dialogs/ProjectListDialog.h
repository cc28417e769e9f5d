#pragma once

#include "app/FloatingDialog.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/CommandSubscriber.h"
#include "core/framework/ModelForward.h"
#include "dialogs/ObjectComboBox.h"
#include "dialogs/ProjectHandlerOrder.h"
#include "dialogs/ProjectListBox.h"
#include "dialogs/ProjectListOwner.h"
#include "dialogs/ProjectSelector.h"
#include "platform/mfc/CDialog.h"

#include <memory>
#include <string>
#include <vector>

class ClosePlanEvent;
class CreateProjectEvent;
class DeleteProjectEvent;
class FloatingDialogServerBase;
class PlanActivityRequirementsChangedEvent;
class PlanAddTaskEvent;
class PlanDropAssignmentEvent;
class PlanRemoveTaskEvent;
class ProjectAttribChangedEvent;
class ProjectListChangedEvent;
class ProjectModeEvent;

// "Projects" (template 300): the floating list of the open plan's projects, where they are created,
// edited, deleted, found in the database, saved as templates, drawn with the pen, shown as a PERT
// network or with their progress, and printed. It follows the model through events, exists only
// while a plan is open, and deletes itself with its window.
class ProjectListDialog : public CDialog,
                          public FloatingDialog,
                          public EventSubscriber,
                          public CommandSubscriber,
                          public ProjectListOwner
{
public:
    static constexpr UINT TemplateId = 300;
    static constexpr int SelectLabelId = 1642;
    static constexpr int FilterId = 1641;
    static constexpr int MarkHeaderId = 1640;
    static constexpr int ShortHeaderId = 1618;
    static constexpr int TitleHeaderId = 1619;
    static constexpr int ColourHeaderId = 1362;
    static constexpr int WeekHeaderId = 1631;
    static constexpr int PlanHeaderId = 1610;
    static constexpr int RestHeaderId = 1639;
    static constexpr int ListId = ProjectListBox::ControlId;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int SearchId = 1609;
    static constexpr int TemplateButtonId = 1546;
    static constexpr int PenId = 1440;
    static constexpr int PertId = 1367;
    static constexpr int ProgressId = 1417;
    static constexpr int PrintId = 1339;
    static constexpr int PreviewId = 1338;
    static constexpr int HelpId = 57670;

    // Creates and shows the window.
    explicit ProjectListDialog(FloatingDialogServerBase* server);
    ~ProjectListDialog() override;

    void ActivateDialog(const FloatingDialogRequest& request) override;
    void CloseDialog() override;

    BOOL OnInitDialog() override;

    // The handlers of the buttons; those of the selected project do nothing without one.
    void New();
    void EditSelected() override;
    void DeleteSelected() override;
    void Search();
    void SaveSelectedAsTemplate() override;
    int CanChangeSelected() override;
    void SortByShortTitle();
    void SortByTitle();
    void SortByWeek();

    ProjectListBox& GetList() { return list_; }
    Project<Time>* GetSelectedProject();
    const ProjectHandlers& GetHandlers() const { return handlers_; }

    // A set period of the project lies within the open plan's period; an unset one always passes.
    static bool CanChangeProject(const Project<Time>& project);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override {}
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnSize(UINT type, int width, int height);
    LRESULT OnMoved(WPARAM, LPARAM);
    void OnFilterChanged();
    void OnSelectionChanged();
    void OnPen();
    void OnPert();
    void OnProgress();
    void OnPrint();
    void OnPreview();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

    void BeforeDo() override { touchedProject_ = nullptr; }
    void BeforeUndo() override { touchedProject_ = nullptr; }
    void BeforeRedo() override { touchedProject_ = nullptr; }
    void AfterDo() override { RepaintTouchedProject(); }
    void AfterUndo() override { RepaintTouchedProject(); }
    void AfterRedo() override { RepaintTouchedProject(); }

private:
    void OnProjectAttribChanged(ProjectAttribChangedEvent* event);
    void OnProjectMode(ProjectModeEvent* event);
    void OnClosePlan(ClosePlanEvent* event);
    void OnCreateProject(CreateProjectEvent* event);
    void OnDeleteProject(DeleteProjectEvent* event);
    void OnProjectListChanged(ProjectListChangedEvent* event);
    void OnPlanAddTask(PlanAddTaskEvent* event);
    void OnPlanRemoveTask(PlanRemoveTaskEvent* event);
    void OnPlanDropAssignment(PlanDropAssignmentEvent* event);
    void OnActivityRequirementsChanged(PlanActivityRequirementsChangedEvent* event);

    void FillList();
    void ClearList();
    void UpdateCaption();
    void UpdateButtons();
    void PublishSelection();
    void SyncModeButtons();
    void SelectProjectRow(Project<Time>* project);
    void RepaintTouchedProject();
    void Sort(const mygreater<ProjectHandler>& greater);
    // A new row for the project, whatever the filter.
    ProjectHandler* AddRow(Project<Time>* project);
    ProjectHandler* RowOf(const Project<Time>* project);
    void StorePlacement();
    void PostClose();
    int IsChecked(int id);
    void SetCheck(int id, int on);

    std::vector<std::unique_ptr<ProjectSelector>> selectors_;
    ProjectHandlers handlers_;
    ObjectComboBox<ProjectSelector> filter_;
    ProjectListBox list_;
    ProjectList<Time>* projectList_; // not owned
    std::string templateCaption_;
    int initialising_ = 1;
    Project<Time>* touchedProject_ = nullptr;
    int lastClientWidth_ = 0;
    int lastClientHeight_ = 0;
};

// The document's factory of the project list; 1 when its window was created.
int CreateProjectListDialog(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
