#pragma once

#include "core/events/EventSubscriber.h"
#include "platform/mfc/CDialog.h"

class OpenPlanEvent;

// The first steps of a new user: opens the competence, work-hour profile, employee and work-team
// catalogues, and the "Plans" dialog. It stays open while the user works in the catalogues, and
// goes when a plan has been opened.
class DialogSetupWizard : public CDialog, public EventSubscriber
{
public:
    static constexpr UINT TemplateId = 374;
    static constexpr int CompetencesId = 3511;
    static constexpr int WorkHoursId = 1732;
    static constexpr int EmployeesId = 1680;
    static constexpr int WorkTeamsId = 1674;
    static constexpr int PlansId = 1675;
    static constexpr int HelpId = 57670;

    explicit DialogSetupWizard(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnCompetences();
    void OnWorkHours();
    void OnEmployees();
    void OnWorkTeams();
    void OnPlans();
    void OnHelp() {}
    void OnOpenPlan(OpenPlanEvent* event);
    DECLARE_MESSAGE_MAP()
};

// Runs the wizard modally.
void ShowSetupWizard();
