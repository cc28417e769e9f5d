#pragma once

#include "platform/mfc/CDialog.h"

// "Print options": which printout the print and preview commands make. "Print" stores the choice.
class PrintOptionDialog : public CDialog
{
public:
    explicit PrintOptionDialog(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

private:
    int print_;
};

// Shows the dialog modally; 1 when it was closed with "Print".
int RunPrintOptionDialog();
