#pragma once

#include "app/FloatingDialogRequest.h"
#include "catalogues/employees/PersonListBox.h"
#include "core/events/EventSubscriber.h"
#include "dialogs/mygreater.h"
#include "platform/mfc/CDialog.h"

#include <memory>
#include <set>
#include <vector>

class DialogEmployeeClosed;
class Person;

// "Employee Catalogue" (template 264): the employees, with New, Edit, Delete and sorting by the
// column headers. The employee editor stores an employee; the catalogue writes only when it
// removes one, by storing it hidden, and only while no loaded resource stands for it.
class PersonDialog : public CDialog, public EventSubscriber
{
public:
    static constexpr UINT TemplateId = 264;
    static constexpr int ListId = PersonListBox::ControlId;
    static constexpr int InitialsId = PersonListBox::InitialsHeaderId;
    static constexpr int CompetenceId = PersonListBox::CompetenceHeaderId;
    static constexpr int NameId = PersonListBox::NameHeaderId;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int HelpId = 57670;

    ~PersonDialog() override;

    BOOL OnInitDialog() override;

    // Rows in ascending id: the employees that are not hidden, and those the open plan has when
    // with the plan.
    void RebuildRows(bool withPlan);
    void UpdateButtons();
    void New();
    void Edit();
    void Delete();
    void Sort(const mygreater<PersonHandler>& greater);

    PersonListBox& GetList() { return list_; }
    int IsCreating() const { return creating_; }
    Person* GetNewPerson() const { return newPerson_.get(); }

protected:
    PersonDialog();

    void OnOK() override {}
    void OnCancel() override;
    // WM_DESTROY closes the catalogue down, whether its Cancel or a window that owns it destroys it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSelectionChanged();
    void OnHelp();
    void OnSortInitials();
    void OnSortCompetence();
    void OnSortName();
    DECLARE_MESSAGE_MAP()

    void OnEditorClosed(DialogEmployeeClosed* event);
    // The row of the employee, or null.
    PersonHandler* HandlerOf(const Person* person);
    // The employees the open plan's duty side has, or none without a plan.
    static std::set<const Person*> PlanEmployees();

private:
    // The new employee leaves the editor: listed and entered in the catalogue when it was stored,
    // else deleted.
    void SettleNewPerson();
    // The editors this window opened close, and so does one that shows the new employee whoever
    // opened it, while the catalogue still owns that employee; then the new employee is settled.
    void CloseDown();
    void ShowHandlers();

    PersonListBox list_;
    std::vector<std::unique_ptr<PersonHandler>> handlers_;
    int creating_ = 0;
    std::unique_ptr<Person> newPerson_;
};
