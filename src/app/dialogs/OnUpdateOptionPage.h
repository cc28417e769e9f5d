#pragma once

class CPropertyPage;
class OnUpdateOptionPageContext;

// The apply object of one options page: OK asks each page's object in turn to check and store its
// values. A page that was never shown is not initialised and stores nothing.
class OnUpdateOptionPage
{
public:
    explicit OnUpdateOptionPage(CPropertyPage* page) : page_(page) {}
    virtual ~OnUpdateOptionPage() = default;
    OnUpdateOptionPage(const OnUpdateOptionPage&) = delete;
    OnUpdateOptionPage& operator=(const OnUpdateOptionPage&) = delete;

    // 1 accepts, 0 refuses (the dialog stays open).
    virtual int Apply() = 0;

    void SetInitialized() { initialized_ = 1; }
    int IsInitialized() const { return initialized_; }
    void SetContext(OnUpdateOptionPageContext* context) { context_ = context; }
    OnUpdateOptionPageContext* GetContext() const { return context_; }
    CPropertyPage* GetPage() const { return page_; }

private:
    int initialized_ = 0;
    CPropertyPage* page_; // not owned
    OnUpdateOptionPageContext* context_ = nullptr;
};

// Tells the page's dialog of a change. Notifications before the page is initialised come from the
// controls being filled, not from the user, and are dropped.
void NotifyOptionPageChanged(OnUpdateOptionPage* update);
