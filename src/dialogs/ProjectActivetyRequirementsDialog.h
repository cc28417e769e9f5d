#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/CommandSubscriber.h"
#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"
#include "dialogs/CompetenceListDropTarget.h"
#include "dialogs/ProjectActivityCompetenceListBox.h"
#include "dialogs/RequirementEditorBase.h"
#include "platform/mfc/CDialog.h"

#include <memory>

class ClosePlanEvent;
class CloseTemplatePlanEvent;
class DeleteProjectEvent;
class PlanChangedEvent;
class PlanRemoveProjectActivityEvent;
class Qualification;
class TemplateRemoveProjectActivityEvent;

// "Competence Requirements" (template 325), modeless: the requirements of one activity, where
// competences dragged from the catalogue are dropped and requirements removed. Nothing changes
// until OK applies the rows as one undo step. One dialog exists per activity; it closes without
// applying when its plan closes, its template window closes or its activity or project goes, told
// or quietly (by a command, its undo or its redo). It deletes itself with its window.
class ProjectActivetyRequirementsDialog : public CDialog, public EventSubscriber, public CommandSubscriber
{
public:
    static constexpr UINT TemplateId = 325;
    static constexpr int ListId = ProjectActivityCompetenceListBox::ControlId;
    static constexpr int CatalogueId = 1681;
    static constexpr int RemoveId = 1254;
    static constexpr int HelpId = 57670;

    // Owns the editor and the target; creates and shows the window.
    ProjectActivetyRequirementsDialog(const char* caption, RequirementEditorBase* editor,
                                      std::unique_ptr<CompetenceListDropTarget> target = nullptr);

    // The open dialog of the activity, or none.
    static ProjectActivetyRequirementsDialog* FindOpen(const void* activity);
    // Whether a row of an open dialog names the competence: until OK it is no use of it.
    static bool AnyHoldsCompetence(const Qualification* competence);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override { delete this; }

    void Dropped();
    void UpdateButtons();
    ProjectActivityCompetenceListBox& GetList() { return list_; }
    RequirementEditorBase& GetEditor() { return *editor_; }
    int IsModified() const { return modified_; }

    void OnClosePlan(ClosePlanEvent*);
    void OnCloseTemplatePlan(CloseTemplatePlanEvent* event);
    void OnPlanChanged(PlanChangedEvent* event);
    void OnDeleteProject(DeleteProjectEvent* event);
    void OnPlanRemoveActivity(PlanRemoveProjectActivityEvent* event);
    void OnTemplateRemoveActivity(TemplateRemoveProjectActivityEvent* event);

    void AfterDo() override { CloseIfGone(); }
    void AfterUndo() override { CloseIfGone(); }
    void AfterRedo() override { CloseIfGone(); }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSelectionChanged() { UpdateButtons(); }
    void OnOpenCatalogue();
    void OnRemove();
    void OnHelp();
    LRESULT OnKeyDown(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()

private:
    // The first open dialog whose editor matches.
    template <class Match> static ProjectActivetyRequirementsDialog* FindOpenWhere(Match match);
    void CloseFor(const void* activity);
    void CloseNow();
    // Some commands take activities out without a word, as the task tree's synchronisation does.
    void CloseIfGone();

    std::unique_ptr<RequirementEditorBase> editor_;
    ProjectActivityCompetenceListBox list_;
    SimpleString caption_;
    int modified_ = 0;
};

// Opens the requirements dialog of the activity, or brings forward the one already open.
void OpenRequirementsDialog(ProjectActivity<Time>* activity,
                            std::unique_ptr<CompetenceListDropTarget> target);
void OpenRequirementsDialog(ProjectActivity<TimeSpan>* activity,
                            std::unique_ptr<CompetenceListDropTarget> target);
