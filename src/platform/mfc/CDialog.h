#pragma once

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/dialogs/DialogTemplate.h"

// A dialog window object over a dialog template (given or registered by number). DoModal runs it
// modally; Create makes it modeless. OnInitDialog moves the data into the controls, OnOK takes them
// back with validation and ends the dialog with IDOK, OnCancel ends it with IDCANCEL.
class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(const DialogTemplate* dialogTemplate, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    BOOL Create(CWnd* parent = nullptr);
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void GotoDlgCtrl(HWND control);
    HWND GetDlgItem(int id) const;

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    // WM_COMMAND: the map's command entries first, then IDOK and IDCANCEL clicks call OnOK and OnCancel;
    // TRUE when handled.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const DialogTemplate* m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

private:
    static INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
