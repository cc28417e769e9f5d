#pragma once

#include "platform/mfc/CPropertySheet.h"

#include <memory>
#include <vector>

class CDialog;

// A property sheet placed as a child window over a hidden placeholder control of an ordinary dialog;
// the dialog keeps its own buttons and reads the pages back itself. The sheet owns its pages.
class PropertyPageSheet : public CPropertySheet
{
public:
    PropertyPageSheet(CDialog* owner, int placeholderId);
    ~PropertyPageSheet() override;

    void AddDialogPage(CPropertyPage* page);
    // 1 when the sheet's window stands at the placeholder's top-left corner.
    int CreateInPlaceholder();

private:
    CDialog* owner_;
    int placeholderId_;
    std::vector<std::unique_ptr<CPropertyPage>> owned_;
};
