#pragma once

#include "catalogues/employees/ApplyVacancyChanges.h"
#include "catalogues/employees/PersonComboBox.h"
#include "controls/ObjectListBox.h"
#include "core/time/Time.h"
#include "dialogs/DateSelector.h"
#include "platform/mfc/CDialog.h"

class Person;

// "Register vacancies" (template 228): the employees' absence periods. Every change waits in the
// handles until OK, which writes them all and reports the period they cover; Cancel drops them.
class VacanciesDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 228;
    static constexpr int EmployeeId = 1043;
    static constexpr int ListId = 1005;
    static constexpr int FromId = 1056;
    static constexpr int ToId = 1057;
    static constexpr int NewId = 1008;
    static constexpr int DeleteId = 1009;
    static constexpr int HelpId = 57670;

    explicit VacanciesDialog(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDateChanged(CYMDSelector* field);

    // The employee's rows, made empty on first use; employees keep the order they came in.
    VacanceHandleList& EntriesOf(Person& employee);
    // Writes every pending change and publishes the period they cover, when any was written.
    int CommitVacancies() { return ApplyVacancyChanges(handles_); }

    ObjectListBox<VacanceHandle>& GetList() { return list_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnEmployeeChanged();
    void OnVacancyChanged();
    void OnNew();
    void OnDelete();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshButtons();
    void ShowDates();
    // The first vacancy kept whose last day lies before its first, or null.
    VacanceHandle* FindReversedPeriod(Person*& employee);

    PersonComboBox employees_;
    ObjectListBox<VacanceHandle> list_;
    DateSelector<VacanciesDialog> fromField_;
    DateSelector<VacanciesDialog> toField_;
    Time from_;
    Time to_; // the last day of absence, not the stored end
    int toFollows_ = 0;
    VacanceHandleMap handles_;
};
