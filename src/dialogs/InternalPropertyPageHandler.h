#pragma once

#include "dialogs/PropertyPageHandlerBase.h"

// Hands out a page that already exists; Apply reads the page's controls back into its variables.
class InternalPropertyPageHandler : public PropertyPageHandlerBase
{
public:
    explicit InternalPropertyPageHandler(CPropertyPage* page);

    CPropertyPage* CreatePage() override;
    void Apply() override;

private:
    CPropertyPage* page_;
};
