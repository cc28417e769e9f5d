/*
 * Collects pages first, then creates the sheet as a child of the owner dialog and moves it onto
 * the placeholder. The owner's window must already exist when CreateInPlaceholder runs.
 */
#include "app/dialogs/PropertyPageSheet.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"
#include "platform/win/WindowPos.h"

PropertyPageSheet::PropertyPageSheet(CDialog* owner, int placeholderId)
    : owner_(owner), placeholderId_(placeholderId)
{
}

PropertyPageSheet::~PropertyPageSheet()
{
    if (GetSafeHwnd()) DestroyWindow();
    // The pages unregister from the sheet as they go, so they go first.
    owned_.clear();
}

void PropertyPageSheet::AddDialogPage(CPropertyPage* page)
{
    // Ownership is taken here, so the caller must not delete the page.
    owned_.emplace_back(page);
    AddPage(page);
}

int PropertyPageSheet::CreateInPlaceholder()
{
    const HWND placeholder = owner_->GetDlgItem(placeholderId_);
    if (!placeholder) return 0;
    if (!Create(owner_, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0)) return 0;
    // Only the corner is converted, as SWP_NOSIZE keeps the sheet's own size. Inserting it behind
    // the placeholder also sets its place in the tab order.
    RECT at;
    ::GetWindowRect(placeholder, &at);
    ::ScreenToClient(owner_->GetSafeHwnd(), reinterpret_cast<POINT*>(&at.left));
    ::SetWindowPos(GetSafeHwnd(), placeholder, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    return 1;
}
