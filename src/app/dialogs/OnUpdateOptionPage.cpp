/*
 * Passes a page's change on to its dialog; a null update or missing context is ignored.
 */
#include "app/dialogs/OnUpdateOptionPage.h"

#include "app/dialogs/OnUpdateOptionPageContext.h"

void NotifyOptionPageChanged(OnUpdateOptionPage* update)
{
    if (!update || !update->IsInitialized()) return;
    if (OnUpdateOptionPageContext* context = update->GetContext()) context->OptionChanged();
}
