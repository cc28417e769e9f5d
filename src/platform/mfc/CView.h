#pragma once

#include "platform/mfc/CWnd.h"

class CDC;
class CDocument;

// A window that shows a document. It belongs to its window: the object deletes itself after the
// window's last message, so it is created with new and handed to the window by Create. Created with a
// creation context it joins the context's document; commands it does not take go on to the document.
class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
    friend class CDocument;

public:
    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }
    // Once, after the view's window exists and before it is first shown with content.
    virtual void OnInitialUpdate();
    // The document changed; by default the whole view is repainted.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    // A press in the view makes it the active view of its frame.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    CView() = default;
    // Draws the view's content; WM_PAINT calls it with the paint's device context.
    virtual void OnDraw(CDC* dc);
    void OnPaint();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;
};
