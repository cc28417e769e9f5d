/*
 * Runs one page as a child dialog of its sheet. The sheet calls CreatePage when it shows the page
 * and then sends PSN_ notifications, which WindowProc turns into the virtual On... methods and
 * their answers into result codes. In the other direction, SetModified, Enter and Escape go from
 * the page to the sheet.
 */
#include "platform/mfc/CPropertyPage.h"

#include "platform/mfc/CPropertySheet.h"
#include "platform/mfc/PropertySheetNotify.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_nCaptionId(captionId)
{
}

CPropertyPage::CPropertyPage(const DialogTemplate* dialogTemplate, UINT captionId)
    : CDialog(dialogTemplate), m_nCaptionId(captionId)
{
}

CPropertyPage::~CPropertyPage()
{
    // The sheet keeps plain pointers to its pages, so a page that dies first has its slot cleared.
    if (m_pSheet) m_pSheet->Forget(this);
}

std::string CPropertyPage::GetCaption() const
{
    return m_lpDialogTemplate && m_lpDialogTemplate->caption ? m_lpDialogTemplate->caption : "";
}

void CPropertyPage::SetModified(BOOL changed)
{
    m_bModified = changed;
    if (m_pSheet) m_pSheet->PageChanged();
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // A failed validation gives FALSE, which keeps the user on this page.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

// Empty on purpose: the CDialog versions would end the dialog, but a page is closed by its sheet.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::CreatePage(CPropertySheet* sheet)
{
    if (m_hWnd) return TRUE;
    if (!m_lpDialogTemplate) return FALSE;
    // The page's own template as a child without caption or frame.
    if (!m_childTemplate) {
        // The style and caption are changed on a copy, kept for later calls, so the caller's
        // template stays as it was.
        m_childTemplate = std::make_unique<DialogTemplate>(*m_lpDialogTemplate);
        m_childTemplate->style =
            (m_lpDialogTemplate->style & ~(WS_POPUP | WS_CAPTION | WS_VISIBLE)) | WS_CHILD;
        m_childTemplate->caption = "";
        m_childTemplate->x = m_childTemplate->y = 0;
    }
    // Create reads m_lpDialogTemplate, so the child copy stands in during the call. The original
    // must come back, because GetCaption and the sheet's size calculation read it and the copy has
    // an empty caption.
    const DialogTemplate* own = m_lpDialogTemplate;
    m_lpDialogTemplate = m_childTemplate.get();
    const BOOL created = Create(sheet);
    m_lpDialogTemplate = own;
    // The dialog keys of the sheet and of a dialog around it reach into the page's controls.
    if (created) ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return created;
}

BOOL CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Enter and Escape in a page press the sheet's buttons.
    if ((LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) && m_pSheet && m_pSheet->GetSafeHwnd()) {
        m_pSheet->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT CPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        const auto* notify = reinterpret_cast<const NMHDR*>(lParam);
        // Notifications from the page's own controls have another sender and go on to CDialog.
        if (m_pSheet && notify->hwndFrom == m_pSheet->GetSafeHwnd()) {
            switch (notify->code) {
            case PSN_SETACTIVE:
                return OnSetActive() ? 0 : -1;
            case PSN_KILLACTIVE:
                return OnKillActive() ? FALSE : TRUE;
            case PSN_APPLY:
                // This code tells the sheet to stop applying without switching to this page; the
                // modified flag stays set.
                if (!OnApply()) return PSNRET_INVALID_NOCHANGEPAGE;
                m_bModified = FALSE;
                return PSNRET_NOERROR;
            case PSN_RESET:
                OnReset();
                return 0;
            case PSN_QUERYCANCEL:
                return OnQueryCancel() ? FALSE : TRUE;
            default:
                break;
            }
        }
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
