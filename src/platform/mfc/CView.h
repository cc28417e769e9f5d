#pragma once

#include "platform/mfc/CWnd.h"

class CDC;
class CDocument;
class CPrintInfo;
class CPrintPreview;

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
    // Draws the view's content; WM_PAINT calls it with the paint's device context, printing with
    // the printer's.
    virtual void OnDraw(CDC* pDC);

    // Printing. A print run (OnFilePrint) prepares (OnPreparePrinting, which shows the print dialog
    // through DoPreparePrinting), begins (OnBeginPrinting), then for every page prepares the context
    // (OnPrepareDC) and prints it (OnPrint, by default OnDraw), and ends (OnEndPrinting). Print preview
    // runs the same steps on a preview window that draws the pages it shows, when it shows them.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The print dialog, or the default printer for preview and direct printing; FALSE when cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The open print preview of this view, or null.
    CPrintPreview* GetPrintPreview() const { return m_pPreview; }

protected:
    CView() = default;
    void OnPaint();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;

private:
    friend class CPrintPreview;
    void RunPrint(BOOL direct);
    CPrintPreview* m_pPreview = nullptr;
};
