/*
 * Writes a job's orientation into the print dialog's device mode and resets the device context
 * from it. Without a device mode, both steps do nothing.
 */
#include "printing/PrintJob.h"

#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintInfo.h"

DEVMODE* PrintJob::SetOrientation(CPrintInfo* info, bool landscape)
{
    DEVMODE* mode = info && info->m_pPD ? info->m_pPD->GetDevMode() : nullptr;
    if (mode) mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    return mode;
}

void PrintJob::ResetToDevMode(CDC* dc, CPrintInfo* info)
{
    DEVMODE* mode = info && info->m_pPD ? info->m_pPD->GetDevMode() : nullptr;
    if (mode) dc->ResetDC(mode);
}
