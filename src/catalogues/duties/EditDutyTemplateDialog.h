#pragma once

#include "core/time/Time.h"
#include "dialogs/DateSelector.h"
#include "dialogs/DialogAnswerer.h"
#include "platform/mfc/CDialog.h"

#include <string>

struct DutyTemplateID;

// "Edit duty template" (template 362): the title, the length in weeks and the days of validity of
// one duty template header. OK starts grey and comes alive with the first change; it writes the
// record in memory only, after the title, the weeks and the days are checked. The To field shows
// the last day of validity, the day before the record's end.
class EditDutyTemplateDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 362;
    static constexpr int TitleId = 1587;
    static constexpr int WeeksId = 1069;
    static constexpr int FromId = 1067;
    static constexpr int ToId = 1068;
    static constexpr int HelpId = 57670;
    static constexpr int HelpTopic = 235;

    explicit EditDutyTemplateDialog(DutyTemplateID& record, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDateChanged(CYMDSelector*) { OnChange(); }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    DutyTemplateID& record_; // not owned
    std::string title_;
    int weeks_;
    Time from_;
    Time to_;
    DateSelector<EditDutyTemplateDialog> fromField_;
    DateSelector<EditDutyTemplateDialog> toField_;
};

// A test's answer in place of the window: while one is installed it runs instead of the dialog.
using EditDutyTemplateAnswer = DialogAnswerer<struct EditDutyTemplateDialogTag, DutyTemplateID& /*record*/>;

// Runs the dialog on the record; 1 when it ended with OK (the record then holds the edit), else 0
// with the record unchanged.
int RunEditDutyTemplateDialog(DutyTemplateID& record);
