#pragma once

#include "platform/mfc/CPropertySheet.h"

#include <memory>
#include <vector>

class CDialog;
class PropertyPageHandlerBase;

// A property sheet placed as a child window over a hidden placeholder control of an ordinary dialog;
// the dialog keeps its own buttons and reads the pages back itself. The sheet owns the pages its
// handlers hand out, and the handlers AddDialogPage makes.
class PropertyPageSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(PropertyPageSheet)
public:
    PropertyPageSheet(CDialog* owner, int placeholderId);
    // The stand-alone form: a sheet of its own with that caption, the handlers' pages in list order,
    // the first active. The handlers stay the caller's.
    PropertyPageSheet(LPCSTR caption, const std::vector<PropertyPageHandlerBase*>& handlers);
    ~PropertyPageSheet() override;

    // Owners call it in their constructor, before any window exists.
    void AddDialogPage(CPropertyPage* page);
    // 1 when the sheet's window stands at the placeholder's top-left corner, 0 when it could not be
    // made.
    int CreateInPlaceholder();
    // Every handler's Apply, in page order.
    void ApplyAll();

    BOOL OnInitDialog() override;

private:
    void AddHandlerPage(PropertyPageHandlerBase* handler);

    std::vector<PropertyPageHandlerBase*> handlers_;
    CDialog* owner_ = nullptr;
    int placeholderId_ = 0;
    std::vector<std::unique_ptr<PropertyPageHandlerBase>> ownHandlers_;
};

// Runs a stand-alone sheet of the handlers' pages modally; its result is DoModal's.
INT_PTR RunPropertySheetModal(LPCSTR caption, const std::vector<PropertyPageHandlerBase*>& handlers);
