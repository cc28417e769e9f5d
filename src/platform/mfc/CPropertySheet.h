#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/dialogs/DialogTemplate.h"

#include <memory>
#include <string>
#include <vector>

class CPropertyPage;

// A tabbed dialog of property pages. DoModal runs it with OK, Cancel and Apply; Create makes it modeless
// (a child when the style says WS_CHILD, as over a placeholder of a dialog), without buttons. The sheet
// takes its size from its largest page and makes a page's window when the page is first shown. The
// sheet does not own its pages.
class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(LPCSTR caption = nullptr, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }
    // Leaves the active page (which may refuse) and shows the other; before the window exists it only
    // chooses the first page.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    void SetTitle(LPCSTR title);
    HWND GetTabControl() const;

    virtual INT_PTR DoModal();
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);
    // As the user's click would: PSBTN_OK, PSBTN_CANCEL or PSBTN_APPLYNOW.
    BOOL PressButton(int button);
    virtual BOOL OnInitDialog();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertyPage;
    static INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void BuildTemplate(bool withButtons, DWORD style);
    // Sends a PSN_ notification to a page and answers its result.
    LRESULT Notify(CPropertyPage* page, UINT code);
    bool ShowPage(int index);
    bool LeaveActivePage();
    bool ApplyAll();
    void OnOK();
    void OnCancel();
    void OnApplyNow();
    void PageChanged();
    void Forget(CPropertyPage* page);
    void InsertTab(int index);

    std::string m_strCaption;
    CWnd* m_pParentWnd;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive;
    bool m_bModeless = false;
    DialogTemplate m_template{};
};
