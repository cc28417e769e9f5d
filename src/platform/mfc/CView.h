#pragma once

#include "platform/mfc/CWnd.h"

class CDocument;

// A window that shows a document. It belongs to its window: the object deletes itself after the
// window's last message, so it is created with new and handed to the window by Create.
class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }
    // Once, after the view's window exists and before it is first shown with content.
    virtual void OnInitialUpdate();

protected:
    CView() = default;
    // The document changed; by default the whole view is repainted.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    void PostNcDestroy() override;

    CDocument* m_pDocument = nullptr;
};
