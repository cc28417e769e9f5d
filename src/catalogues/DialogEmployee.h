#pragma once

#include "core/EventSubscriber.h"
#include "platform/mfc/CDialog.h"

#include <memory>
#include <string>

class EmployeeCompetencePage;
class EmployeeDataExchange;
class EmployeeDirtyEvent;
class Person;
class Qualification;
class PropertyPageSheet;

// "Employee": the name and initials of one employee, with its competences and its schedule on the
// pages "Competences" and "Schedule". Apply and OK write the employee to the database at once; a
// write that fails, or a page that refuses, leaves the employee object as it was and the dialog
// with the edits.
class DialogEmployee : public CDialog, public EventSubscriber
{
public:
    static constexpr UINT TemplateId = 371;
    static constexpr int NameId = 1018;
    static constexpr int InitialsId = 1019;
    static constexpr int PlaceholderId = 1021;
    static constexpr int ApplyId = 1121;
    static constexpr int HelpId = 57670;

    DialogEmployee();
    ~DialogEmployee() override;

    BOOL OnInitDialog() override;
    void LoadEmployee();
    // 1 when the employee was checked and stored.
    int Apply();
    void UpdateButtons();

    void OnOK() override;
    void OnCancel() override;
    void OnEmployeeDirty(EmployeeDirtyEvent*);

    Person* GetEmployee() const { return employee_; }
    int IsModified() const { return modified_; }
    int IsSaved() const { return saved_; }
    PropertyPageSheet& GetSheet() { return *sheet_; }
    EmployeeDataExchange& GetCompetencePage() { return *competencePage_; }
    EmployeeDataExchange& GetSchedulePage() { return *schedulePage_; }
    // 1 when the competence page lists the competence, applied or not.
    int ListsCompetence(const Qualification* competence) const;
    // The help topic of the active page.
    int HelpTopic() const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnEdited();
    void OnApply();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

    void Close();

    Person* employee_ = nullptr; // not owned
    int modified_ = 0;
    int saved_ = 0;

private:
    std::unique_ptr<PropertyPageSheet> sheet_;
    EmployeeCompetencePage* competences_;  // the sheet's
    EmployeeDataExchange* competencePage_; // competences_
    EmployeeDataExchange* schedulePage_;   // the sheet's
    std::string name_;
    std::string initials_;
    int valid_ = 1;
    int exchanging_ = 0;
};
