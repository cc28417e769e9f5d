#pragma once

#include "platform/mfc/CPrintDialog.h"
#include "platform/win/base/WinTypes.h"

#include <memory>

// What one print or preview run knows: its print dialog, the pages and the page being drawn.
class CPrintInfo
{
public:
    CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    std::unique_ptr<CPrintDialog> m_pPDOwner;
    CPrintDialog* m_pPD;
    // A run without the print dialog: print preview, or the direct print command.
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;
    // Cleared by OnPrepareDC to end the run before the current page.
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    // The pages preview shows side by side (1 or 2).
    UINT m_nNumPreviewPages = 1;
    void* m_lpUserData = nullptr;
    // The printable area of the page, in logical units, for OnPrint.
    RECT m_rectDraw{};

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = static_cast<WORD>(page); }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    // 0xFFFF while the number of pages is not known.
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const;
    UINT GetToPage() const;
};
