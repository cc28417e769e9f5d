/*
 * Builds a property sheet from handlers, either embedded in a dialog or stand-alone. Each handler
 * is asked once for its page, which is added to the sheet and deleted by it at the end. handlers_
 * lists all handlers in page order, while ownHandlers_ holds just those made here for ready-made
 * dialog pages.
 */
#include "dialogs/PropertyPageSheet.h"

#include "dialogs/InternalPropertyPageHandler.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

IMPLEMENT_DYNAMIC(PropertyPageSheet, CPropertySheet)

PropertyPageSheet::PropertyPageSheet(CDialog* owner, int placeholderId)
    : owner_(owner), placeholderId_(placeholderId)
{
}

PropertyPageSheet::PropertyPageSheet(LPCSTR caption, const std::vector<PropertyPageHandlerBase*>& handlers)
    : CPropertySheet(caption, nullptr, 0)
{
    for (PropertyPageHandlerBase* handler : handlers)
        AddHandlerPage(handler);
}

PropertyPageSheet::~PropertyPageSheet()
{
    // The window goes first, so no page object is deleted while its window is still in use.
    if (GetSafeHwnd()) DestroyWindow();
    // Every page handed out goes, also those whose tab was never opened; each unregisters from the
    // sheet as it goes.
    for (PropertyPageHandlerBase* handler : handlers_)
        delete handler->HandedOut();
    // Emptied before ownHandlers_, since some of its pointers lead to handlers deleted by the next
    // line.
    handlers_.clear();
    ownHandlers_.clear();
}

void PropertyPageSheet::AddHandlerPage(PropertyPageHandlerBase* handler)
{
    handlers_.push_back(handler);
    AddPage(handler->GetPage());
}

void PropertyPageSheet::AddDialogPage(CPropertyPage* page)
{
    ownHandlers_.push_back(std::make_unique<InternalPropertyPageHandler>(page));
    // The raw pointer stays valid when ownHandlers_ grows: the vector moves the unique_ptr, not
    // the handler.
    AddHandlerPage(ownHandlers_.back().get());
}

int PropertyPageSheet::CreateInPlaceholder()
{
    // The sheet becomes a child window, so the owner's window must exist first.
    if (!owner_ || !owner_->GetSafeHwnd()) return 0;
    if (!Create(owner_, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SYSMENU, 0)) return 0;
    if (const HWND placeholder = owner_->GetDlgItem(placeholderId_)) {
        RECT at;
        ::GetWindowRect(placeholder, &at);
        ::ScreenToClient(owner_->GetSafeHwnd(), reinterpret_cast<POINT*>(&at.left));
        ::SetWindowPos(GetSafeHwnd(), nullptr, at.left, at.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return 1;
}

void PropertyPageSheet::ApplyAll()
{
    for (PropertyPageHandlerBase* handler : handlers_)
        handler->Apply();
}

BOOL PropertyPageSheet::OnInitDialog()
{
    // Tab and the owner's dialog keys move on into the active page's controls.
    if (owner_) ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return CPropertySheet::OnInitDialog();
}

INT_PTR RunPropertySheetModal(LPCSTR caption, const std::vector<PropertyPageHandlerBase*>& handlers)
{
    // The handlers must outlive this local sheet, whose destructor asks them for their pages.
    PropertyPageSheet sheet(caption, handlers);
    return sheet.DoModal();
}
