#pragma once

#include "controls/ObjectListBox.h"
#include "controls/TimeEditCtrl.h"
#include "dialogs/OverTimeAssignment.h"
#include "platform/mfc/CDialog.h"

#include <vector>

// "Assign overtime" (template 354): the hours, as times of day, that the overtime gesture gives
// the employees listed. The two fields at the top set From and To of every row; the fields under
// "Employee specific" set them for the selected row; a row's check box says whether that employee
// gets overtime. It changes only the caller's records, and keeps no record of its own.
class EditOverTimeDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 354;
    static constexpr int FromAllId = 1067;
    static constexpr int ToAllId = 1068;
    static constexpr int FromId = 1593;
    static constexpr int ToId = 1594;
    static constexpr int NameId = 1063;
    static constexpr int CheckId = 1103;
    static constexpr int ListId = 1017;
    static constexpr int HelpId = 57670;

    explicit EditOverTimeDialog(std::vector<OverTimeAssignment>& records, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    ObjectListBox<OverTimeAssignment>& GetList() { return list_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnFromForAll();
    void OnToForAll();
    void OnFromOfSelected();
    void OnToOfSelected();
    void OnSelectionChanged();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void EnableEmployeeFields();

    TimeEditCtrl fromAll_;
    TimeEditCtrl toAll_;
    TimeEditCtrl from_;
    TimeEditCtrl to_;
    ObjectListBox<OverTimeAssignment> list_;
    std::vector<OverTimeAssignment>* records_; // the caller's
};

// Runs the dialog on the records; 1 when it ended with OK. The records keep what was entered
// either way; the caller uses them only on 1.
int EditOverTime(std::vector<OverTimeAssignment>& records);
