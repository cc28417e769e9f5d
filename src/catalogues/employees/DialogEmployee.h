#pragma once

#include "catalogues/CatalogueEditorDialog.h"

class EmployeeCompetencePage;
class EmployeeDataExchange;
class EmployeeDirtyEvent;
class Person;
class Qualification;

// "Employee": the name and initials of one employee, with its competences and its schedule on the
// pages "Competences" and "Schedule". Apply and OK write the employee to the database at once; a
// write that fails, or a page that refuses, leaves the employee object as it was and the dialog
// with the edits.
class DialogEmployee : public CatalogueEditorDialog
{
public:
    static constexpr UINT TemplateId = 371;
    static constexpr int InitialsId = ShortNameId;

    DialogEmployee();
    ~DialogEmployee() override;

    void LoadEmployee();
    // 1 when the employee was checked and stored.
    int Apply();

    void OnEmployeeDirty(EmployeeDirtyEvent*);

    Person* GetEmployee() const { return employee_; }
    int IsModified() const { return modified_; }
    int IsSaved() const { return saved_; }
    EmployeeDataExchange& GetCompetencePage() { return *competencePage_; }
    EmployeeDataExchange& GetSchedulePage() { return *schedulePage_; }
    // 1 when the competence page lists the competence, applied or not.
    int ListsCompetence(const Qualification* competence) const;

protected:
    bool HasEntry() const override { return employee_ != nullptr; }
    void LoadEntry() override { LoadEmployee(); }
    int StoreEntry() override { return Apply(); }

    Person* employee_ = nullptr; // not owned

private:
    EmployeeCompetencePage* competences_;  // the sheet's
    EmployeeDataExchange* competencePage_; // competences_
    EmployeeDataExchange* schedulePage_;   // the sheet's
};
