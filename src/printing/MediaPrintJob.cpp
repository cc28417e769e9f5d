/*
 * Lays the whole printout out once in BeginPrinting, which gives the page count, then replays
 * single recorded pages until EndPrinting drops the recording.
 */
#include "printing/MediaPrintJob.h"

#include "platform/mfc/CDC.h"
#include "platform/mfc/CPrintInfo.h"
#include "printing/DefaultMedia.h"

MediaPrintJob::MediaPrintJob() = default;

MediaPrintJob::~MediaPrintJob() = default;

// The print option decides the orientation, whatever the print dialog said.
DEVMODE* MediaPrintJob::SetupDevMode(CPrintInfo* info)
{
    DEVMODE* mode = info && info->m_pPD ? info->m_pPD->GetDevMode() : nullptr;
    if (mode) mode->dmOrientation = IsLandscape() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    return mode;
}

void MediaPrintJob::BeginPrinting(CDC* dc, CPrintInfo* info)
{
    // The reset comes before the medium is built on the context, so that the layout works with the
    // orientation set in SetupDevMode.
    if (DEVMODE* mode = info && info->m_pPD ? info->m_pPD->GetDevMode() : nullptr) dc->ResetDC(mode);
    medium_ = std::make_unique<DefaultMedia>(dc);
    Layout(medium_.get());
    if (info) info->SetMaxPage(static_cast<UINT>(medium_->GetPageCount()));
}

void MediaPrintJob::PrintPage(CDC* dc, CPrintInfo* info)
{
    if (medium_ && info) medium_->PrintPage(dc, static_cast<int>(info->m_nCurPage));
}

void MediaPrintJob::EndPrinting(CDC*, CPrintInfo*)
{
    medium_.reset();
}
