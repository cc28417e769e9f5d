/*
 * Creates the run's own dialog and reads the page range from it, falling back to the page limits
 * without PD_PAGENUMS.
 */
#include "platform/mfc/CPrintInfo.h"

CPrintInfo::CPrintInfo()
    : m_pPDOwner(std::make_unique<CPrintDialog>(FALSE, PD_ALLPAGES | PD_NOSELECTION)), m_pPD(m_pPDOwner.get())
{
}

UINT CPrintInfo::GetFromPage() const
{
    return m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : GetMaxPage();
}
