#pragma once

#include "app/dialogs/PlanListBox.h"
#include "platform/mfc/CDialog.h"

// "Plans": every plan record in ascending id order, with New, Edit, Delete and Open. The open
// plan's own row can be neither edited, deleted nor opened again, from the buttons or the rows'
// menu; opening another plan while one is open first lets the open one go (save prompt, close).
class OpenPlanDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 204;
    static constexpr int NewId = 1008;
    static constexpr int EditId = 1016;
    static constexpr int DeleteId = 1009;
    static constexpr int OpenId = 1231;
    static constexpr int HelpId = 57670;

    explicit OpenPlanDialog(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // A row is selected and it is not the open plan's.
    bool CanActOnSelection();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnOpen();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSelectionChange();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateButtons();

    PlanListBox list_;
};

// Runs the dialog; 1 when it ended with a plan opened, else 0.
int ShowOpenPlanDialog();
