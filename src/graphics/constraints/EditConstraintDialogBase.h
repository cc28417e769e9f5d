#pragma once

#include "platform/mfc/CDialog.h"

// The dialog "Edit relative constraint" (template 303) with its Help button.
class EditConstraintDialogBase : public CDialog
{
public:
    static constexpr UINT TemplateId = 303;
    static constexpr int EarliestId = 1371;
    static constexpr int LatestId = 1373;
    static constexpr int HelpId = 57670;

    explicit EditConstraintDialogBase(CWnd* parent = nullptr);

protected:
    void OnHelp();
    DECLARE_MESSAGE_MAP()
};
