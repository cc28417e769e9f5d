#pragma once

class CPropertyPage;

// Hands a page to a property sheet. The handler remembers the page it last handed out; the sheet
// owns that page.
class PropertyPageHandlerBase
{
public:
    PropertyPageHandlerBase() = default;
    PropertyPageHandlerBase(const PropertyPageHandlerBase&) = delete;
    PropertyPageHandlerBase& operator=(const PropertyPageHandlerBase&) = delete;
    virtual ~PropertyPageHandlerBase();

    virtual CPropertyPage* CreatePage() = 0;
    virtual void Apply();

    CPropertyPage* GetPage();
    // The page last handed out, none before the first GetPage.
    CPropertyPage* HandedOut() const { return page_; }

private:
    CPropertyPage* page_ = nullptr;
};
