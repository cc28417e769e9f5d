#include "dialogs/InternalPropertyPageHandler.h"

#include "platform/mfc/CPropertyPage.h"

InternalPropertyPageHandler::InternalPropertyPageHandler(CPropertyPage* page) : page_(page) {}

CPropertyPage* InternalPropertyPageHandler::CreatePage()
{
    return page_;
}

void InternalPropertyPageHandler::Apply()
{
    // A page whose tab was never opened has no controls to read.
    if (page_ && page_->GetSafeHwnd()) page_->UpdateData(TRUE);
}
