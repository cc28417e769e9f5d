#pragma once

#include "app/FloatingDialogRequest.h"
#include "catalogues/workteams/TaskListBox.h"
#include "core/events/EventSubscriber.h"
#include "platform/mfc/CDialog.h"

#include <memory>
#include <vector>

class ClosePlanEvent;
class DialogWorkTeamClosed;
class OpenPlanEvent;
class TaskAppliedEvent;
class TaskAttributesChangedEvent;
class TaskReleasedEvent;
class TaskType;
class TaskTypeEditingEvent;

// "Work Team Catalogue" (template 231): the work teams, with New, Edit and Delete. The editor
// changes a work team; the catalogue writes only when it removes one, by storing it hidden, and
// only while no loaded task uses it. A hidden work team stays listed while the open plan uses it.
class TaskTypeDialog : public CDialog, public EventSubscriber
{
public:
    static constexpr UINT TemplateId = 231;
    static constexpr int ListId = TaskListBox::ControlId;
    static constexpr int HeaderId = TaskListBox::TitleHeaderId;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int HelpId = 57670;

    ~TaskTypeDialog() override;

    BOOL OnInitDialog() override;

    void RebuildRows();
    void UpdateButtons();
    void New();
    void Edit();
    void Delete();

    TaskListBox& GetList() { return list_; }
    int IsCreating() const { return creating_; }
    TaskType* GetNewTaskType() const { return newTeam_.get(); }

protected:
    TaskTypeDialog();

    void OnOK() override {}
    void OnCancel() override;
    // WM_DESTROY closes the catalogue down, whether its Cancel or a window that owns it destroys it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSelectionChanged();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

    void OnEditorClosed(DialogWorkTeamClosed* event);
    void OnAttributesChanged(TaskAttributesChangedEvent* event);
    void OnOpenPlan(OpenPlanEvent*) { RebuildRows(); }
    void OnClosePlan(ClosePlanEvent*) { RebuildRows(); }
    void OnTaskReleased(TaskReleasedEvent* event);
    void OnTaskApplied(TaskAppliedEvent* event);
    void OnEditing(TaskTypeEditingEvent* event);

private:
    // A row shows the work team: the list is drawn again.
    void RepaintFor(const TaskType* team);
    int RowOf(const TaskType* team);
    // The new work team leaves the editor: listed and entered in the catalogue when it was
    // stored, else deleted.
    void SettleNewTaskType();
    // The editors this window opened close, and so does one that shows the new work team whoever
    // opened it, while the catalogue still owns that work team; then the new work team is settled.
    void CloseDown();
    FloatingDialogRequest Beside();

    TaskListBox list_;
    std::vector<std::unique_ptr<TaskHandler>> handlers_;
    int creating_ = 0;
    std::unique_ptr<TaskType> newTeam_;
};
