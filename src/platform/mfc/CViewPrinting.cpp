// The print protocol of CView and the print loop that drives it.
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/CPrintPreview.h"
#include "platform/mfc/CView.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/WinMessages.h"

#include <string>

void CView::OnDraw(CDC*) {}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

// A maximum of 0xFFFF means the page count is unknown. The flag is then TRUE on page 1 and FALSE
// on page 2, which makes RunPrint leave its page loop. Painting passes no pInfo, so nothing
// happens there.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A run that does not know its pages prints one.
    if (pInfo && pInfo->GetMaxPage() == 0xFFFF) pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo) return FALSE;
    CPrintDialog& dialog = *pInfo->m_pPD;
    dialog.m_pd.hwndOwner = GetSafeHwnd();
    // Preview and direct printing take the default printer without a dialog. In both branches the
    // printer context is asked for only after the settings were obtained.
    if (pInfo->m_bPreview || pInfo->m_bDirect) return dialog.GetDefaults() && dialog.GetPrinterDC();
    return dialog.DoModal() == IDOK && dialog.GetPrinterDC();
}

void CView::OnFilePrint()
{
    RunPrint(FALSE);
}

void CView::OnFilePrintDirect()
{
    RunPrint(TRUE);
}

void CView::RunPrint(BOOL direct)
{
    CPrintInfo info;
    info.m_bDirect = direct;
    if (!OnPreparePrinting(&info)) return;
    CDC dc;
    // The context moves from the dialog to dc; clearing the dialog's field leaves a single holder
    // of the handle.
    dc.Attach(info.m_pPD->m_pd.hDC);
    info.m_pPD->m_pd.hDC = nullptr;
    dc.m_bPrinting = TRUE;
    OnBeginPrinting(&dc, &info);
    std::string title = GetWindowText();
    if (title.empty()) title = "Document";
    // OnEndPrinting runs on this path too, so that whatever OnBeginPrinting set up is released. No
    // document was started, so there is none to abort.
    if (dc.StartDoc(title.c_str()) <= 0) {
        OnEndPrinting(&dc, &info);
        ::MessageBox(GetSafeHwnd(), "The document could not be printed.", nullptr,
                     MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // This layer's printer makes no copies itself: the pages run once per copy, collated.
    const int copies = info.m_pPD->GetCopies();
    bool failed = false;
    for (int copy = 0; copy < copies && !failed; ++copy) {
        // The previous copy may have ended by clearing the flag. Two copies of a run with unknown
        // length print page 1, stop at page 2, and start again at page 1.
        info.m_bContinuePrinting = TRUE;
        for (UINT page = info.GetFromPage(); page <= info.GetToPage() && !failed; ++page) {
            info.m_nCurPage = page;
            OnPrepareDC(&dc, &info);
            // Tested between OnPrepareDC and StartPage, so a run that ends here does not put out a
            // blank page.
            if (!info.m_bContinuePrinting) break;
            if (dc.StartPage() <= 0) {
                failed = true;
                break;
            }
            // The full printable area in device units, set afresh for each page. The conversion
            // must follow OnPrepareDC, which may have changed the mapping mode.
            info.m_rectDraw = RECT{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
            dc.DPtoLP(&info.m_rectDraw);
            OnPrint(&dc, &info);
            if (dc.EndPage() <= 0) failed = true;
        }
    }
    if (failed)
        dc.AbortDoc();
    else
        dc.EndDoc();
    OnEndPrinting(&dc, &info);
    if (failed)
        ::MessageBox(GetSafeHwnd(), "The document could not be printed.", nullptr,
                     MB_OK | MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview()
{
    if (m_pPreview) {
        m_pPreview->BringToTop();
        return;
    }
    // The preview draws pages after this call has returned, so it takes ownership of the print
    // info.
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get())) return;
    auto* preview = new CPrintPreview(this, std::move(info));
    if (preview->Open()) m_pPreview = preview;
}
