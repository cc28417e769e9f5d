#pragma once

#include "app/FloatingDialogServer.h"
#include "core/events/EventSubscriber.h"
#include "platform/mfc/CDocument.h"

#include <memory>
#include <string>

class ActivateCompetenceCataloqueEvent;
class ActivateEmployeeCataloqueEvent;
class ActivateVagtTypeDialogEvent;
class ActivateWorkHourCataloqueEvent;
class ActivateWorkTeamCataloqueEvent;
class AutoSave;
class CCmdUI;
class DeactivateVagtTypeDialogEvent;
class PlanOpenedEvent;

// The program's one document: the command target of the main menu and tool bar, the owner of the
// six floating catalogue windows, and the keeper of the window title. The open plan itself lives in
// the plan model and is opened and closed inside this document.
class Doc : public CDocument, public EventSubscriber
{
    DECLARE_DYNCREATE(Doc)
public:
    Doc();
    ~Doc() override;

    BOOL OnNewDocument() override;
    // Asks before the program ends while the plan or a template window has unsaved changes.
    BOOL SaveModified() override;

    // Set once the welcome dialog of the start has been dismissed.
    void SetWelcomeDone(int done) { welcomeDone_ = done; }
    int IsWelcomeDone() const { return welcomeDone_; }

    // The catalogue windows' servers.
    FloatingDialogServerBase& DutyTypes() { return dutyTypes_; }
    FloatingDialogServerBase& Competences() { return competences_; }
    FloatingDialogServerBase& WorkHours() { return workHours_; }
    FloatingDialogServerBase& WorkTeams() { return workTeams_; }
    FloatingDialogServerBase& Projects() { return projects_; }
    FloatingDialogServerBase& Employees() { return employees_; }

    // "Name (first day - last day)" of the open plan, in the user's short dates.
    static std::string FormatPlanTitle();

protected:
    // The factories of the catalogue windows: 1 when the window was created.
    virtual int CreateDutyTypeWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
    virtual int CreateCompetenceWindow(FloatingDialogServerBase& server,
                                       const FloatingDialogRequest& request);
    virtual int CreateWorkHourWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
    virtual int CreateWorkTeamWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
    virtual int CreateProjectWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
    virtual int CreateEmployeeWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request);

    void OnOpenPlan();
    void OnOpenProjectTemplate();
    void OnOpenDutyTemplates();
    void OnSavePlan();
    void OnClosePlan();
    void OnUndo();
    void OnRedo();
    void OnClearPlan();
    void OnAutomaticAllocation();
    void OnGenerateDuties();
    void OnDeleteAutoAssignments();
    void OnDeleteAllAssignments();
    void OnRegisterVacancies();
    void OnPrintJobDescriptions();
    void OnWorksheetEditing();
    void OnCustomize();
    void OnProjectList();
    void OnWorkTeams();
    void OnEmployees();
    void OnCompetences();
    void OnDutySchedules();
    void OnDutyTypes();
    void OnHelpContents();
    void OnGetStarted();
    void OnLicense();
    void OnCheckUpdates();
    void OnVisitWeb();
    void OnAbout();
    void OnRollBack();
    void OnRollForward();
    void OnScrollBack();
    void OnScrollForward();
    void OnRunSetup();

    void OnUpdateWelcome(CCmdUI* state);
    void OnUpdatePlan(CCmdUI* state);
    void OnUpdatePlanDirty(CCmdUI* state);
    void OnUpdateUndo(CCmdUI* state);
    void OnUpdateRedo(CCmdUI* state);
    void OnUpdateRegisterVacancies(CCmdUI* state);
    void OnUpdateProjectList(CCmdUI* state);
    void OnUpdateWorkTeams(CCmdUI* state);
    void OnUpdateEmployees(CCmdUI* state);
    void OnUpdateCompetences(CCmdUI* state);
    void OnUpdateDutySchedules(CCmdUI* state);
    void OnUpdateDutyTypes(CCmdUI* state);
    void OnUpdateCheckUpdates(CCmdUI* state);
    void OnUpdateScrollBack(CCmdUI* state);
    void OnUpdateScrollForward(CCmdUI* state);
    DECLARE_MESSAGE_MAP()

private:
    void OnPlanOpened(PlanOpenedEvent* event);
    void OnActivateVagtType(ActivateVagtTypeDialogEvent* event);
    void OnDeactivateVagtType(DeactivateVagtTypeDialogEvent* event);
    void OnActivateCompetences(ActivateCompetenceCataloqueEvent* event);
    void OnActivateWorkHours(ActivateWorkHourCataloqueEvent* event);
    void OnActivateEmployees(ActivateEmployeeCataloqueEvent* event);
    void OnActivateWorkTeams(ActivateWorkTeamCataloqueEvent* event);
    void ScrollFirstView(int code);

    FloatingDialogServer<Doc> dutyTypes_;
    FloatingDialogServer<Doc> competences_;
    FloatingDialogServer<Doc> workHours_;
    FloatingDialogServer<Doc> workTeams_;
    FloatingDialogServer<Doc> projects_;
    FloatingDialogServer<Doc> employees_;
    int welcomeDone_ = 0;
    std::unique_ptr<AutoSave> autoSave_;
};
