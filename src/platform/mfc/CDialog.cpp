/*
 * Runs a dialog template's window through a CDialog object. Creation passes the object as the init
 * parameter, DialogProc ties it to the new window at WM_INITDIALOG, and from then on messages
 * reach WindowProc and its message map. UpdateData drives DoDataExchange in either direction and
 * turns a validation failure into FALSE, which keeps OnOK from ending the dialog.
 */
#include "platform/mfc/CDialog.h"

#include "platform/mfc/CWinApp.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpDialogTemplate(FindDialogTemplate(static_cast<int>(templateId))), m_pParentWnd(parent)
{
}

CDialog::CDialog(const DialogTemplate* dialogTemplate, CWnd* parent)
    : m_lpDialogTemplate(dialogTemplate), m_pParentWnd(parent)
{
}

INT_PTR CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG) return FALSE;
    // The object takes the dialog's messages from here on.
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    // Attach before OnInitDialog, whose UpdateData needs the window handle to find the controls.
    if (!dialog->GetSafeHwnd()) dialog->SubclassWindow(window);
    return dialog->OnInitDialog();
}

INT_PTR CDialog::DoModal()
{
    // One object serves one window at a time; -1 also stands for a missing template, so it can't
    // be taken for IDOK or IDCANCEL.
    if (!m_lpDialogTemplate || m_hWnd) return -1;
    const HWND owner = GetSafeOwner(m_pParentWnd, this);
    return DialogBoxIndirectParam(nullptr, m_lpDialogTemplate, owner, &CDialog::DialogProc,
                                  reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::Create(CWnd* parent)
{
    if (!m_lpDialogTemplate || m_hWnd) return FALSE;
    if (parent) m_pParentWnd = parent;
    // A modeless dialog without a parent belongs to the main window, not to the pop-up that happens
    // to be active: it lives on when that one closes (a catalogue opened from an editor's button).
    CWnd* main = AfxGetMainWnd();
    const HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd()
                       : main && main != this ? main->GetSafeHwnd()
                                              : nullptr;
    return CreateDialogIndirectParam(nullptr, m_lpDialogTemplate, owner, &CDialog::DialogProc,
                                     reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::EndDialog(int result)
{
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    // Only Fail's exception is caught; fields an override wrote before the failure keep their new
    // values.
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::GotoDlgCtrl(HWND control)
{
    // TRUE says that wParam is a control handle and not a next-or-previous direction.
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

HWND CDialog::GetDlgItem(int id) const
{
    return ::GetDlgItem(m_hWnd, id);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A map entry for IDOK or IDCANCEL takes the click before OnOK or OnCancel is tried.
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    if (LOWORD(wParam) == IDOK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The return value, not result, tells whether a handler ran, since 0 is a valid answer.
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    return DefWindowProc(message, wParam, lParam);
}
