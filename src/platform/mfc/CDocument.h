#pragma once

#include "platform/mfc/CCmdTarget.h"
#include "platform/win/base/WinTypes.h"

#include <string>
#include <vector>

class CDocTemplate;
class CView;

// A document with its views: its title (shown in the captions of its frames), its modified flag, and
// the update of every view. Commands that its views do not take come to it, then to its template.
class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    ~CDocument() override;

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR title);
    BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE);

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return views_; }
    // Every view except the sender hears OnUpdate with the hint.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    // The frames of the views show the title again.
    void UpdateFrameCounts();

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL OnNewDocument();
    virtual void DeleteContents();
    // Asked before the document is closed; TRUE lets it close. An unmodified document always closes.
    virtual BOOL SaveModified();
    virtual void OnCloseDocument();
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;

    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    std::string m_strTitle;
    BOOL m_bModified = FALSE;

private:
    std::vector<CView*> views_;
};
