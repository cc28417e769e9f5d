#pragma once

#include "platform/mfc/CDialog.h"

// "Print options" (template 287): which printout the print and preview commands make, the page
// grid of the graphical printouts, whether they show assignments, and each printout's orientation.
// "Print" stores all of it once every entry was taken; "Cancel" changes nothing. Asked for a
// preview, the button that confirms reads "Preview".
class PrintOptionDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 287;
    static constexpr int ProjectGraphicalId = 1544;
    static constexpr int ProjectNumericId = 1542;
    static constexpr int ResourcesGraphicalId = 1545;
    static constexpr int ResourcesNumericId = 1543;
    static constexpr int ProjectColsId = 1533;
    static constexpr int ProjectRowsId = 1532;
    static constexpr int ProjectToolTipsId = 1534;
    static constexpr int PgLandscapeId = 1604;
    static constexpr int PnLandscapeId = 1605;
    static constexpr int ResourceColsId = 1539;
    static constexpr int ResourceRowsId = 1538;
    static constexpr int ResourceToolTipsId = 1540;
    static constexpr int RgLandscapeId = 1606;
    static constexpr int RnLandscapeId = 1607;
    static constexpr int HelpId = 57670;
    // The most sheets a graphical printout spreads over, across and down alike.
    static constexpr int MaxSheets = 50;

    explicit PrintOptionDialog(CWnd* parent = nullptr, bool preview = false);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;
    void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    bool preview_;
    int print_;
    int projectCols_;
    int projectRows_;
    int projectToolTips_;
    int pgLandscape_;
    int pnLandscape_;
    int resourceCols_;
    int resourceRows_;
    int resourceToolTips_;
    int rgLandscape_;
    int rnLandscape_;
};

// Shows the dialog modally, for a preview or a printout; 1 when it was confirmed.
int RunPrintOptionDialog(bool preview = false);
