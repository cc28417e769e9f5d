#pragma once

#include "platform/mfc/CDialog.h"

#include <memory>
#include <string>

class CPropertySheet;

// One page of a property sheet: a child dialog over its template that the sheet makes when the page is
// first shown. The sheet asks it, through PSN_ notifications, whether it may be left (OnKillActive,
// which takes the controls back with validation), to apply (OnApply) and to reset (OnReset); the page
// tells the sheet of unsaved changes with SetModified, which enables Apply.
class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    explicit CPropertyPage(const DialogTemplate* dialogTemplate, UINT captionId = 0);
    ~CPropertyPage() override;

    void SetModified(BOOL changed = TRUE);
    BOOL IsModified() const { return m_bModified; }
    // The tab's text: the template's caption.
    std::string GetCaption() const;
    CPropertySheet* GetSheet() const { return m_pSheet; }

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // By default OnOK, and success.
    virtual BOOL OnApply();
    // By default OnCancel.
    virtual void OnReset();
    // TRUE lets the sheet be cancelled.
    virtual BOOL OnQueryCancel();
    // A page does not end a dialog: OK and Cancel belong to the sheet.
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CPropertySheet;
    // Makes the page's window inside the sheet.
    BOOL CreatePage(CPropertySheet* sheet);

    CPropertySheet* m_pSheet = nullptr;
    UINT m_nCaptionId;
    BOOL m_bModified = FALSE;
    std::unique_ptr<DialogTemplate> m_childTemplate;
};
